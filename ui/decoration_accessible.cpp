/*
 * Presents a widget as a graphic with the invisible flag added to its usual state.
 */
#include "ui/decoration_accessible.h"

#include <QWidget>

DecorationAccessible::DecorationAccessible(QWidget* picture)
    : QAccessibleWidget(picture, QAccessible::Graphic) {}

QAccessibleInterface* DecorationAccessible::make(QObject* picture) {
  // The cast is unchecked, so picture must be a QWidget.
  return new DecorationAccessible(static_cast<QWidget*>(picture));
}

QAccessible::State DecorationAccessible::state() const {
  QAccessible::State shown = QAccessibleWidget::state();
  shown.invisible = true;
  return shown;
}
