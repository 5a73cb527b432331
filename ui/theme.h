#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "ui/theme_colours.h"

class QPushButton;
class QWidget;

// The one visual language of every screen: a dark felt table, warm parchment cards and large
// touch targets. Screens take their colours and sizes from here rather than inventing their own.
namespace theme {

inline constexpr int TOUCH_TARGET = 56;  // smallest height of anything a finger presses
// Smallest width and height of any control however small the window: a pointer's target.
inline constexpr int SMALLEST_TARGET = 24;
inline constexpr int SPACING = 12;
inline constexpr int TITLE_POINT_SIZE = 20;
inline constexpr int BODY_POINT_SIZE = 14;
// The line under a command that says what it does.
inline constexpr int EXPLANATION_POINT_SIZE = 11;
// The keyboard focus ring: a light line around the focused control, clear of its edge.
inline constexpr int FOCUS_RING_WIDTH = 3;
inline constexpr int FOCUS_RING_GAP = 2;
inline constexpr int FOCUS_RING_RADIUS = 10;

// The look in use: the normal one, or the high-contrast one. Switching applies the new look at
// once to every widget that follows the theme and repaints every window.
const ThemeColours& colours();
bool high_contrast();
void set_high_contrast(bool high);
// Runs `apply` now and again after every switch of the look, for as long as `widget` lives: how
// a widget that bakes colours into a sheet, a palette or a picture keeps up with the theme.
void follow(QWidget* widget, std::function<void()> apply);

QColor table_colour();
QColor panel_colour();
QColor accent_colour();
QColor text_colour();
QColor focus_colour();
// The rim of a control that cannot be used, and the line round an empty place.
QColor muted_line_colour();
// The caption of a control that cannot be used.
QColor muted_text_colour();
// A hint that stands where nothing is yet.
QColor hint_text_colour();

// The application's style sheet, which each screen takes when it is first shown.
QString style_sheet();
// The sheet's rules for controls alone, with buttons as tight as their captions, for the few
// parts of the play screen that carry a sheet of their own. The play screen itself draws its
// controls without one: polishing its many widgets under a sheet cost much of the start-up.
QString compact_control_rules();
// The text colour and size a screen without the application's sheet gives its widgets.
void give_text_look(QWidget* screen);
// A slim vertical scroll bar in the accent colour, for the lists that scroll.
QString scroll_bar_style();

// A button a finger can hit, named for tests and accessibility tools; Tab reaches it and
// Space or Enter presses it.
QPushButton* make_touch_button(const QString& name, const QString& caption, QWidget* parent);

// Gives a screen the opaque table background (screens are full-window children of one window).
void paint_as_screen(QWidget* screen);

}  // namespace theme
