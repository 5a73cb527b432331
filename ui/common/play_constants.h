#pragma once

#include <QSize>

#include "ui/screen_scale.h"

// Speeds, durations and sizes of the play screen and its card views, kept together so the feel
// of the table can be tuned in one place.
namespace play {

// Window coordinates per second at which a released card travels to its end point.
inline constexpr double MOVE_SPEED = 1600.0;
// The flip of a drawn card: the back folds for the first half, the face unfolds for the second.
inline constexpr double FLIP_SECONDS = 0.5;
inline constexpr double FLIP_MIDDLE = FLIP_SECONDS / 2.0;
// A frame's time with reduced motion: longer than any flip or any card's flight across the
// largest window, so each ends at the first frame.
inline constexpr double REDUCED_MOTION_SECONDS = 60.0;

// The layout is designed at this size and scales with the window as every screen does.
inline constexpr QSize DESIGN_SIZE = ScreenScale::DESIGN_SIZE;
inline constexpr QSize MIN_SIZE{640, 400};

// A card's width over its height, shared with the generated artwork (280 by 400).
inline constexpr double CARD_ASPECT = 0.7;
// Card face: side icons and class symbol as fractions of the card's width, and where they sit.
inline constexpr double SIDE_ICON_WIDTH = 0.26;
inline constexpr double SIDE_ICON_TOP = 0.70;  // fraction of the card's height
inline constexpr double SIDE_ICON_INSET = 0.06;
inline constexpr double SYMBOL_WIDTH = 0.17;
inline constexpr double SYMBOL_INSET = 0.05;
// Card back: the deck icon as a fraction of the card's width.
inline constexpr double BACK_ICON_WIDTH = 0.55;
inline constexpr double BACK_RIM_WIDTH = 0.04;
inline constexpr double CARD_RADIUS = 0.06;  // corner radius, fraction of the card's width
// Deck button: the icon leaves this fraction of the button free around it.
inline constexpr double BUTTON_ICON_MARGIN = 0.08;
// The active deck's button: how far its plate stands raised and how thick its lit frame is,
// as fractions of the button's side.
inline constexpr double BUTTON_RAISE = 0.09;
inline constexpr double BUTTON_ACTIVE_FRAME = 0.07;

// Design-size lengths of the play screen, scaled with the window.
inline constexpr int MARGIN = 12;
inline constexpr int MENU_BAR_HEIGHT = 168;
// Wide enough that the row under the menu button holds the help's square, the take-back square
// and the odds switch, each at a finger's size with its caption whole, down to the smallest
// window.
inline constexpr int MENU_BUTTON_WIDTH = 200;
// The deck icon bar never takes more columns than this, in its two rows.
inline constexpr int MOST_ICON_COLUMNS = 5;
inline constexpr int STATS_BAR_HEIGHT = 64;
// The share of its cell's height the number of cards left takes above its caption.
inline constexpr double REMAINING_NUMBER_SHARE = 0.64;
inline constexpr int PILE_GAP = 48;
// The column beside the deck pile that holds the next draw's switch (single, advantage,
// disadvantage), wide enough for its longest caption in every language.
inline constexpr int NEXT_DRAW_WIDTH = 150;
// Where the side card stands right of the shown discard, as a fraction of the card width: clear
// of it, so a press on the shown card never lifts the side card.
inline constexpr double SIDE_OFFSET = 1.06;
inline constexpr int COUNTER_POINT_SIZE = 18;
// The curse, bless and active-card icons as a share of their counter's height.
inline constexpr double COUNTER_ICON_SHARE = 0.6;
inline constexpr int HELP_BUTTON_SIDE = 56;
// How strongly the back of an empty draw pile shows.
inline constexpr double EMPTY_PILE_OPACITY = 0.35;
inline constexpr int NOTICE_HEIGHT = 28;
// The line on the table after a change that is not a draw: how long it stays in all, and the
// last part of that in which it fades.
inline constexpr double SIGN_SECONDS = 2.5;
inline constexpr double SIGN_FADE_SECONDS = 0.6;
inline constexpr int SIGN_SMALLEST_PIXELS = 8;
inline constexpr int NOTICE_WIDTH = 320;

}  // namespace play
