#include "ui/theme.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "ui/control_keys.h"

namespace theme {

QColor table_colour() {
  return QColor(0x1f, 0x3b, 0x2d);
}
QColor panel_colour() {
  return QColor(0x2b, 0x4d, 0x3b);
}
QColor accent_colour() {
  return QColor(0xe0, 0xb0, 0x4a);
}
QColor text_colour() {
  return QColor(0xf4, 0xec, 0xd8);
}

// Light sky blue: unlike the accent gold of pressed and checked buttons, and bright on the felt.
QColor focus_colour() {
  return QColor(0x8c, 0xdc, 0xff);
}

QString style_sheet() {
  return QStringLiteral(
             "QWidget { color: %1; font-size: %2pt; }"
             "QPushButton { background: %3; border: 2px solid %4; border-radius: 10px;"
             "  min-height: %5px; padding: 4px 16px; }"
             // The focus ring stands around the focused control instead.
             "QPushButton, QCheckBox { outline: none; }"
             "QPushButton:pressed { background: %4; color: %6; }"
             "QPushButton:checked { background: %4; color: %6; }"
             "QPushButton:disabled { color: #7d8a80; border-color: #55675b; }"
             "QLabel#Title { font-size: %7pt; font-weight: bold; }"
             // One rule rather than a sheet of each line's own, which costs a style apiece.
             "QLabel#Explanation { font-size: %8pt; }"
             "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }")
      .arg(text_colour().name())
      .arg(BODY_POINT_SIZE)
      .arg(panel_colour().name())
      .arg(accent_colour().name())
      .arg(TOUCH_TARGET)
      .arg(table_colour().name())
      .arg(TITLE_POINT_SIZE)
      .arg(EXPLANATION_POINT_SIZE);
}

QString scroll_bar_style() {
  return QStringLiteral(
             "QScrollBar:vertical { background: transparent; width: 10px; }"
             "QScrollBar::handle:vertical { background: %1; border-radius: 5px; min-height: 40px; }"
             "QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }")
      .arg(accent_colour().name());
}

QPushButton* make_touch_button(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setMinimumHeight(TOUCH_TARGET);
  ControlKeys::attach(button);
  return button;
}

void paint_as_screen(QWidget* screen) {
  screen->setAutoFillBackground(true);
  QPalette palette = screen->palette();
  palette.setColor(QPalette::Window, table_colour());
  screen->setPalette(palette);
}

}  // namespace theme
