#include "ui/accessible_factory.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QString>
#include <QWidget>

namespace {

using Make = QAccessibleInterface* (*)(QObject*);

// Qt calls a plain frame a border, which the desktop bus reports as a frame: a window, to Orca,
// which then drops every focus event inside it as coming from a window not active.
QAccessibleInterface* make_group(QObject* object) {
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
}

QHash<QString, Make>& kinds() {
  static QHash<QString, Make> registered = {{QStringLiteral("QFrame"), make_group}};
  return registered;
}

QAccessibleInterface* make_interface(const QString& class_name, QObject* object) {
  const Make make = kinds().value(class_name);
  return make != nullptr ? make(object) : nullptr;
}

}  // namespace

void install_accessible_factory(const char* class_name, Make make) {
  static const bool installed = [] {
    QAccessible::installFactory(make_interface);
    return true;
  }();
  (void)installed;
  kinds().insert(QString::fromLatin1(class_name), make);
}
