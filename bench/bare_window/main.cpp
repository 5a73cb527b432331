// The yardstick for the application's start-up: a bare window of the application's size that
// says when its first paint was done and quits, as `brevask --quit-after-first-frame` does after
// the play screen's. Both are timed from their launch to that moment.

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

void say_when_and_quit() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf(
      "first frame: %lld\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
  std::fflush(stdout);
  QCoreApplication::quit();
}

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (quitting_) return;
    quitting_ = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &say_when_and_quit,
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
