#include "ui/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/decoration_accessible.h"
#include "ui/play/pile_accessible.h"
#include "ui/play/pile_area.h"

namespace {

QAccessibleInterface* make_interface(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("PileArea")) {
    return new PileAccessible(static_cast<PileArea*>(object));
  }
  if (class_name == QLatin1String("CardImage") ||
      class_name == QLatin1String("CommandExplanation")) {
    return new DecorationAccessible(static_cast<QWidget*>(object));
  }
  if (class_name == QLatin1String("Announcer")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  // Qt calls a plain frame a border, which the desktop bus reports as a frame: a window, to
  // Orca, which then drops every focus event inside it as coming from a window not active.
  if (class_name == QLatin1String("QFrame")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  }
  return nullptr;
}

}  // namespace

void install_accessible_factory() {
  static const bool installed = [] {
    QAccessible::installFactory(make_interface);
    return true;
  }();
  (void)installed;
}
