#include "ui/theme.h"

#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "ui/control_keys.h"
#include "ui/screen_scale.h"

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

QColor muted_line_colour() {
  return QColor(0x55, 0x67, 0x5b);
}
QColor muted_text_colour() {
  return QColor(0x7d, 0x8a, 0x80);
}
QColor hint_text_colour() {
  return QColor(0xb8, 0xc4, 0xb0);
}

namespace {

// Every rule names its colour, so that it also holds without the sheet's rule for every widget:
// a widget a rule matches takes the application's colours, not its parent's.
QString control_rules() {
  return QStringLiteral(
             "QPushButton { color: %1; background: %2; border: 2px solid %3; border-radius: 10px;"
             "  min-height: %4px; padding: 4px 16px; }"
             // The focus ring stands around the focused control instead.
             "QPushButton, QCheckBox { outline: none; }"
             "QPushButton:pressed { background: %3; color: %5; }"
             "QPushButton:checked { background: %3; color: %5; }"
             "QPushButton:disabled { color: %8; border-color: %9; }"
             "QLabel#Title { color: %1; font-size: %6pt; font-weight: bold; }"
             // One rule rather than a sheet of each line's own, which costs a style apiece.
             "QLabel#Explanation { color: %1; font-size: %7pt; }"
             "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }")
      .arg(text_colour().name())
      .arg(panel_colour().name())
      .arg(accent_colour().name())
      .arg(TOUCH_TARGET)
      .arg(table_colour().name())
      .arg(TITLE_POINT_SIZE)
      .arg(EXPLANATION_POINT_SIZE)
      .arg(muted_text_colour().name(), muted_line_colour().name());
}

}  // namespace

QString style_sheet() {
  return QStringLiteral("QWidget { color: %1; font-size: %2pt; }")
             .arg(text_colour().name())
             .arg(BODY_POINT_SIZE) +
         control_rules();
}

QString compact_control_rules() {
  return control_rules() + QStringLiteral("QPushButton { min-height: 0px; padding: 0px; }");
}

void give_text_look(QWidget* screen) {
  QPalette palette = screen->palette();
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, text_colour());
  screen->setPalette(palette);
  QFont font = screen->font();
  font.setPointSize(BODY_POINT_SIZE);
  screen->setFont(font);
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
  ScreenScale::keep_minimum_height(button, TOUCH_TARGET);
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
