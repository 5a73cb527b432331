#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>

#include "ui/accessible_factory.h"

namespace {

// Watches a screen's Show events; owned by the screen.
class ShowWatcher : public QObject {
 public:
  ShowWatcher(QWidget* screen, QString line) : QObject(screen), line_(std::move(line)) {
    screen->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) Announcer::say(static_cast<QWidget*>(watched), line_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QString line_;
};

// Screen readers speak an alert as it appears, whatever has the focus.
QAccessibleInterface* make_alert(QObject* object) {
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
}

}  // namespace

Announcer* Announcer::of(QWidget* anchor) {
  QWidget* window = anchor->window();
  auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
  return announcer != nullptr ? announcer : new Announcer(window);
}

void Announcer::say_when_shown(QWidget* screen, const QString& line) {
  new ShowWatcher(screen, line);
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
  install_accessible_factory("Announcer", make_alert);
  setObjectName(QStringLiteral("Announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  // Shown, so tools list it, but a single pixel that paints nothing.
  setGeometry(0, 0, 1, 1);
  show();
}

// The same line twice must be heard twice, so the events go out even when the name stays.
void Announcer::announce(const QString& line) {
  last_line_ = line;
  setAccessibleName(line);
  if (!QAccessible::isActive()) return;
  QAccessibleEvent name_changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name_changed);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}
