#include "app/first_frame_quit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

FirstFrameQuit::FirstFrameQuit(QWidget& screen) : QObject(&screen) {
  screen.installEventFilter(this);
}

bool FirstFrameQuit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !quitting_) {
    quitting_ = true;
    // Queued, so the screen's children paint and the frame reaches the display before the
    // event loop ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}
