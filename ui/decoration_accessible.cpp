#include "ui/decoration_accessible.h"

DecorationAccessible::DecorationAccessible(QWidget* picture)
    : QAccessibleWidget(picture, QAccessible::Graphic) {}

QAccessible::State DecorationAccessible::state() const {
  QAccessible::State shown = QAccessibleWidget::state();
  shown.invisible = true;
  return shown;
}
