// The yardstick for the application's start-up: a bare window of the application's size that
// quits after its first paint, as `brevask --quit-after-first-frame` does after the play
// screen's. Both are timed as whole processes, so the difference is what the application adds.

#include <QApplication>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (quitting_) return;
    quitting_ = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
  }

 private:
  bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.resize(1280, 800);
  window.show();
  return QApplication::exec();
}
