// The yardstick for the application's start-up: a bare window of the application's size that
// says when its first paint was done and quits, as `brevask --quit-after-first-frame` does after
// the play screen's. Both are timed from their launch to that moment. With --with-text the window
// also draws one line of text, so that it pays for the font system's set-up as any window with
// words does: a second yardstick, which tells that set-up apart from what the application adds.

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstring>

#include "platform/first_frame_moment.h"

namespace {

void say_when_and_quit() {
  platform::say_first_frame_moment();
  QCoreApplication::quit();
}

class BareWindow : public QWidget {
 public:
  explicit BareWindow(bool with_text) : with_text_(with_text) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (with_text_) QPainter(this).drawText(rect(), Qt::AlignCenter, QStringLiteral("Menu"));
    if (quitting_) return;
    quitting_ = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &say_when_and_quit,
                              Qt::QueuedConnection);
  }

 private:
  bool with_text_;
  bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window(argc > 1 && std::strcmp(argv[1], "--with-text") == 0);
  window.resize(1280, 800);
  window.show();
  return QApplication::exec();
}
