#include "app/first_frame_quit.h"

#include <QCoreApplication>
#include <QEvent>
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

}  // namespace

FirstFrameQuit::FirstFrameQuit(QWidget& screen) : QObject(&screen) {
  screen.installEventFilter(this);
}

bool FirstFrameQuit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !quitting_) {
    quitting_ = true;
    // Queued, so the screen's children paint and the frame reaches the display first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &say_when_and_quit,
                              Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}
