#include "ui/accessible_factory.h"

#include <QHash>
#include <QString>

namespace {

using Make = QAccessibleInterface* (*)(QObject*);

QHash<QString, Make>& kinds() {
  static QHash<QString, Make> registered;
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
