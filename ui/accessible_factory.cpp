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
  if (class_name == QLatin1String("CardImage")) {
    return new DecorationAccessible(static_cast<QWidget*>(object));
  }
  if (class_name == QLatin1String("Announcer")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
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
