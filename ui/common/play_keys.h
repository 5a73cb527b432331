#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <array>
#include <optional>

class QKeyEvent;

// The play screen's keys: each stands for a press a pointer makes there and raises the same
// event. Kept as data so the keys and their help are read in one place.
enum class PlayAction {
  DRAW,          // a tap on the deck pile in tap-to-draw mode: draw, with the flip
  DRAW_ALWAYS,   // the same, whatever control has the focus
  OLDER,         // the shown discard slides aside: one older card comes into view
  NEWER,         // the side card slides back: one newer card
  UNDO_DRAW,     // the shuffle menu's Undo Draw
  TAKE_BACK,     // the Take back button: the newest change of the table taken back
  REDO,          // what was taken back done again
  SHUFFLE_MENU,  // the shown discard dropped on the deck pile
  CURSE,         // the curse counter
  BLESS,         // the bless counter
  ACTIVE,        // the active-card counter, while it is shown
  DECK_AT,       // the deck bar button at `place`
  MENU,          // the menu button
  HELP,          // the help screen, where the window has one
  ADVANTAGE,     // the next draw switch set to advantage, or back to a single draw
  DISADVANTAGE,  // the same for disadvantage
};

struct PlayKey {
  QKeyCombination key;
  PlayAction action;
  int place = 0;  // DECK_AT: the place on the deck bar, 0 for the first
  // Held down, the key acts again: only browsing, which changes no file.
  bool repeats = false;
};

inline constexpr std::array<PlayKey, 30> PLAY_KEYS = {{
    {Qt::Key_Space, PlayAction::DRAW},
    {Qt::ShiftModifier | Qt::Key_Space, PlayAction::ADVANTAGE},
    {Qt::ControlModifier | Qt::Key_Space, PlayAction::DISADVANTAGE},
    {Qt::Key_Return, PlayAction::DRAW},
    {Qt::Key_Enter, PlayAction::DRAW},
    {Qt::Key_D, PlayAction::DRAW_ALWAYS},
    {Qt::Key_Left, PlayAction::OLDER, 0, true},
    {Qt::Key_Right, PlayAction::NEWER, 0, true},
    {Qt::Key_U, PlayAction::UNDO_DRAW},
    {Qt::ControlModifier | Qt::Key_Z, PlayAction::TAKE_BACK},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, PlayAction::REDO},
    {Qt::ControlModifier | Qt::Key_Y, PlayAction::REDO},
    {Qt::Key_S, PlayAction::SHUFFLE_MENU},
    {Qt::Key_C, PlayAction::CURSE},
    {Qt::Key_B, PlayAction::BLESS},
    {Qt::Key_A, PlayAction::ACTIVE},
    {Qt::Key_1, PlayAction::DECK_AT, 0},
    {Qt::Key_2, PlayAction::DECK_AT, 1},
    {Qt::Key_3, PlayAction::DECK_AT, 2},
    {Qt::Key_4, PlayAction::DECK_AT, 3},
    {Qt::Key_5, PlayAction::DECK_AT, 4},
    {Qt::Key_6, PlayAction::DECK_AT, 5},
    {Qt::Key_7, PlayAction::DECK_AT, 6},
    {Qt::Key_8, PlayAction::DECK_AT, 7},
    {Qt::Key_9, PlayAction::DECK_AT, 8},
    {Qt::Key_0, PlayAction::DECK_AT, 9},
    {Qt::Key_M, PlayAction::MENU},
    {Qt::Key_Escape, PlayAction::MENU},
    {Qt::Key_F1, PlayAction::HELP},
    // '?' is typed with Shift on most layouts, so it is matched whatever Shift says.
    {Qt::Key_Question, PlayAction::HELP},
}};

// The key of an event on the play screen, or none. The keypad counts as the main keys.
std::optional<PlayKey> find_play_key(const QKeyEvent& event);

// Keys the whole window answers, whatever screen is shown; the controller binds them.
enum class WindowAction {
  FULL_SCREEN,
  QUIT,
};

struct WindowKey {
  QKeyCombination key;
  WindowAction action;
};

inline constexpr std::array<WindowKey, 2> WINDOW_KEYS = {{
    {Qt::Key_F11, WindowAction::FULL_SCREEN},
    {Qt::ControlModifier | Qt::Key_Q, WindowAction::QUIT},
}};

QKeyCombination window_key(WindowAction action);

// One line of the key help, translated: the keys in words and what they do.
struct KeyHelpLine {
  QString keys;
  QString does;
};

// A key in the words of its caps ("Ctrl+Shift+Z", "Space"), translated.
QString key_words(QKeyCombination key);

// The key help, read from the key tables: a line for each action of the play screen and of the
// window, its keys in table order, then the keys every screen answers.
QList<KeyHelpLine> key_help();
