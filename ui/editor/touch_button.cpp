/*
 * Sets the touch height as a minimum only, so a caption in a larger font can make the button
 * taller.
 */
#include "ui/editor/touch_button.h"

#include <QPushButton>

#include "ui/theme.h"

QPushButton* make_touch_button(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setMinimumHeight(theme::TOUCH_TARGET);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}
