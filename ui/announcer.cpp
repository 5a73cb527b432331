#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>

#include "ui/accessible_factory.h"
#include "ui/screen_reading.h"

namespace {

// Watches a screen's Show events; owned by the screen.
class ShowWatcher : public QObject {
 public:
  explicit ShowWatcher(QWidget* screen) : QObject(screen) { screen->installEventFilter(this); }

 protected:
  // Read once the showing is done, so that what the screen was just told (the deck, the card)
  // and what it builds on its first showing are in it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* screen = static_cast<QWidget*>(watched);
      QMetaObject::invokeMethod(
          this,
          [screen] {
            if (screen->isVisible()) Announcer::say(screen, screen_reading(screen));
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

// Orca speaks a notification each time it is shown, whatever has the focus; an alert's showing
// it drops unless the alert has the focus.
QAccessibleInterface* make_notification(QObject* object) {
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

Announcer* Announcer::of(QWidget* anchor) {
  QWidget* window = anchor->window();
  auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
  return announcer != nullptr ? announcer : new Announcer(window);
}

void Announcer::say_when_shown(QWidget* screen) {
  new ShowWatcher(screen);
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
  install_accessible_factory("Announcer", make_notification);
  setObjectName(QStringLiteral("Announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  // Shown, so tools list it, but a single pixel that paints nothing.
  setGeometry(0, 0, 1, 1);
  show();
}

void Announcer::rename(QWidget* control, const QString& name) {
  if (control->accessibleName() == name) return;
  control->setAccessibleName(name);
  if (control->hasFocus() && control->isVisible()) of(control)->announce_by_the_way(name);
}

void Announcer::announce(const QString& line) {
  pending_ = line;
  pending_on_purpose_ = true;
  send_later();
}

void Announcer::announce_by_the_way(const QString& line) {
  if (pending_on_purpose_) return;
  pending_ = line;
  send_later();
}

void Announcer::send_later() {
  if (sending_) return;
  sending_ = true;
  QMetaObject::invokeMethod(this, &Announcer::send, Qt::QueuedConnection);
}

// The same line twice must be heard twice, so it shows anew even when the name stays. Hiding
// it first is not needed: the showing event alone is what is spoken.
void Announcer::send() {
  sending_ = false;
  if (pending_.isEmpty()) return;
  last_line_ = pending_;
  pending_.clear();
  pending_on_purpose_ = false;
  setAccessibleName(last_line_);
  if (!QAccessible::isActive()) return;
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}
