#include "app/first_frame_quit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "platform/first_frame_moment.h"

namespace {

void say_when_and_quit() {
  platform::say_first_frame_moment();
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
