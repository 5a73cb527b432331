#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

// The one visual language of every screen: a dark felt table, warm parchment cards and large
// touch targets. Screens take their colours and sizes from here rather than inventing their own.
namespace theme {

inline constexpr int TOUCH_TARGET = 56;  // smallest height of anything a finger presses
inline constexpr int SPACING = 12;
inline constexpr int TITLE_POINT_SIZE = 20;
inline constexpr int BODY_POINT_SIZE = 14;
// The line under a command that says what it does.
inline constexpr int EXPLANATION_POINT_SIZE = 11;
// The keyboard focus ring: a light line around the focused control, clear of its edge.
inline constexpr int FOCUS_RING_WIDTH = 3;
inline constexpr int FOCUS_RING_GAP = 2;
inline constexpr int FOCUS_RING_RADIUS = 10;

QColor table_colour();
QColor panel_colour();
QColor accent_colour();
QColor text_colour();
QColor focus_colour();

// The application's style sheet, which each screen takes when it is first shown.
QString style_sheet();
// The sheet without its rule for every widget, for a screen that takes its text colour and size
// from give_text_look() instead: a rule that matches every widget costs each of them a palette
// and a font of its own when it is polished, which is a large part of the play screen's start.
QString control_rules();
void give_text_look(QWidget* screen);
// A slim vertical scroll bar in the accent colour, for the lists that scroll.
QString scroll_bar_style();

// A button a finger can hit, named for tests and accessibility tools; Tab reaches it and
// Space or Enter presses it.
QPushButton* make_touch_button(const QString& name, const QString& caption, QWidget* parent);

// Gives a screen the opaque table background (screens are full-window children of one window).
void paint_as_screen(QWidget* screen);

}  // namespace theme
