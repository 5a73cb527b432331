#pragma once

#include <QSize>
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Sizes and building blocks shared by the menus and dialogs, so that they read as one family
// with the play screen and stay usable down to the smallest window.
namespace dialog_layout {

// Card faces keep the proportions of the card images.
inline constexpr QSize CARD_SIZE{126, 180};
// Deck icons that only show which decks a dialog is about.
inline constexpr int SLOT_SIZE = 72;
inline constexpr int CHOSEN_SLOT_SIZE = 48;
// The chooser's roster icons shrink to fit the window, never below a comfortable press.
inline constexpr int ROSTER_MIN = 40;
inline constexpr int ROSTER_MAX = 96;
// The deck names under them, in pixels: as large as the column allows every name.
inline constexpr int ROSTER_NAME_MIN = 9;
inline constexpr int ROSTER_NAME_MAX = 17;
// The names already part the roster's rows.
inline constexpr int ROSTER_ROW_SPACING = 2;
inline constexpr int ICON_SPACING = 6;
inline constexpr int ANSWER_WIDTH = 160;

// Names the screen, gives it the table background and returns its column layout.
QVBoxLayout* make_screen(QWidget* screen, const char* object_name);
// A question dialog: the title and prompt centred in the screen, and said to screen readers
// when it is shown; the caller adds what follows them and closes the column with
// add_closing_space.
QVBoxLayout* make_question_screen(QWidget* screen, const char* object_name, const QString& title,
                                  const QString& prompt);
// Tells a question screen the deck it is about, for what a screen reader says as it opens;
// the screen's own texts stay as they are.
void concern_deck(QWidget* screen, const QString& deck_name);
void add_closing_space(QVBoxLayout* column);
QLabel* make_title(const QString& text, QWidget* parent);
// Body text that wraps, for prompts a player reads mid-game.
QLabel* make_prompt(const QString& text, QWidget* parent);
// Smaller text under a command that says what it does to the cards.
QLabel* make_explanation(const QString& text, QWidget* parent);
// Menus show their controls two to a row, each with a line under it saying what it does to the
// cards.
QGridLayout* make_cell_grid();
void add_cell(QGridLayout* grid, int index, QWidget* control, const QString& explanation);
QPushButton* make_button(const char* object_name, const QString& caption, QWidget* parent);

}  // namespace dialog_layout
