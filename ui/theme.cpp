#include "ui/theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "ui/control_keys.h"
#include "ui/screen_scale.h"

namespace theme {

namespace {

struct Follower {
  QPointer<QWidget> widget;
  std::function<void()> apply;
};

const ThemeColours* in_use = &NORMAL_COLOURS;

std::vector<Follower>& followers() {
  static std::vector<Follower> all;
  return all;
}

}  // namespace

const ThemeColours& colours() {
  return *in_use;
}

bool high_contrast() {
  return in_use == &HIGH_CONTRAST_COLOURS;
}

void set_high_contrast(bool high) {
  const ThemeColours* wanted = high ? &HIGH_CONTRAST_COLOURS : &NORMAL_COLOURS;
  if (wanted == in_use) return;
  in_use = wanted;
  // By index: a widget may start following while another applies the new look.
  for (std::size_t i = 0; i < followers().size(); ++i) {
    if (!followers()[i].widget.isNull()) followers()[i].apply();
  }
  for (QWidget* window : QApplication::topLevelWidgets()) window->update();
}

void follow(QWidget* widget, std::function<void()> apply) {
  apply();
  // Rows and tiles come and go with the decks; the gone are dropped whenever the list would grow.
  std::vector<Follower>& all = followers();
  if (all.size() == all.capacity()) {
    std::erase_if(all, [](const Follower& follower) { return follower.widget.isNull(); });
  }
  all.push_back({widget, std::move(apply)});
}

QColor table_colour() {
  return QColor(colours().table);
}
QColor panel_colour() {
  return QColor(colours().panel);
}
QColor accent_colour() {
  return QColor(colours().accent);
}
QColor text_colour() {
  return QColor(colours().text);
}
QColor focus_colour() {
  return QColor(colours().focus);
}
QColor muted_line_colour() {
  return QColor(colours().muted_line);
}
QColor muted_text_colour() {
  return QColor(colours().muted_text);
}
QColor hint_text_colour() {
  return QColor(colours().hint_text);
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
  follow(screen, [screen] {
    QPalette palette = screen->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(role, text_colour());
    screen->setPalette(palette);
  });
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
  follow(screen, [screen] {
    QPalette palette = screen->palette();
    palette.setColor(QPalette::Window, table_colour());
    screen->setPalette(palette);
  });
}

}  // namespace theme
