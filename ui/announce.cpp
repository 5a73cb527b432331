/*
 * Hands Qt's accessibility an alert event for the given widget.
 */
#include "ui/announce.h"

#include <QAccessible>
#include <QWidget>

void announce(QWidget* line) {
  QAccessibleEvent alert(line, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}
