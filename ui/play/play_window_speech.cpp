// What the play screen says to assistive tools: the names and descriptions of its elements,
// kept in step with the display, the announcement of each draw, and the piles' actions.

#include <QLabel>
#include <QPushButton>

#include "model/deck.h"
#include "ui/announcer.h"
#include "ui/common/card_face.h"
#include "ui/common/deck_button.h"
#include "ui/play/card_back.h"
#include "ui/play/deck_icon_grid.h"
#include "ui/play/faint_icon.h"
#include "ui/play/pile_area.h"
#include "ui/play/play_window.h"
#include "ui/spoken_words.h"

namespace {

// Gives the elements of the play screen their names and descriptions, words the spoken lines and
// carries out the piles' actions for assistive tools. Fixed texts are set once, while the names of
// the piles and counters are worked out again from the deck and the labels. The actions take the
// same lift and release functions as the pointer, so a draw or a slide looks and counts the same.
// Names must be renewed before anything is announced from them.
const QString DRAW_ACTION = QStringLiteral("draw");
// These ids are not translated; the words a user hears are the tr texts given beside them.
const QString SHUFFLE_MENU_ACTION = QStringLiteral("shuffle menu");
const QString OLDER_ACTION = QStringLiteral("older");
const QString NEWER_ACTION = QStringLiteral("newer");

}  // namespace

void PlayWindow::describe_elements() {
  //: The play screen to a screen reader: the game table with the piles
  setAccessibleName(tr("Table"));
  menu_bar_->setAccessibleName(tr("Decks and menu"));
  icon_grid_->setAccessibleName(tr("Decks at the table"));
  menu_button_->setAccessibleDescription(
      tr("M: choose decks, end the round, edit the deck and set preferences"));
  deck_pile_->setAccessibleDescription(
      tr("Space or D to draw, or drag its top card onto the discards; drop a discard here for "
         "the shuffle commands"));
  top_deck_->setAccessibleName(tr("Top card of the draw pile, face down"));
  deck_stats_bar_->setAccessibleName(tr("Draw pile counters"));
  deck_curses_->setAccessibleDescription(tr("C to add a curse to this deck"));
  deck_blesses_->setAccessibleDescription(tr("B to add a bless to this deck"));
  discard_pile_->setAccessibleDescription(
      tr("Left and Right to look back and forth, S for the shuffle commands; or slide the shown "
         "discard aside, and drop it on the deck"));
  side_discard_->setAccessibleDescription(tr("The next newer discard"));
  discard_stats_bar_->setAccessibleName(tr("Discard pile counters"));
  discard_push_->setAccessibleDescription(tr("Show the next older discard"));
  discard_pull_->setAccessibleDescription(tr("Show the next newer discard"));
  active_count_->setAccessibleDescription(
      tr("A to say how many drawn active cards are still in play"));
  unused_active_->setAccessibleName(tr("No active cards in play"));
  drag_card_->setAccessibleName(tr("Moving card"));
  drag_back_->setAccessibleName(tr("Card back"));
  for (DeckButton* button : buttons_) {
    button->setAccessibleDescription(tr("Make this deck active; 1 to 9 and 0 by its place"));
  }

  // The actions are set once and stay on offer whatever the deck holds, so each function checks
  // for itself that it can act. The lambdas capture this window, so they must not be called after
  // it is gone.
  deck_pile_->set_actions({{DRAW_ACTION, tr("Draw the top card"), [this] { draw_from_pile(); }}});
  discard_pile_->set_actions({
      {SHUFFLE_MENU_ACTION, tr("The shuffle commands for the shown discard"),
       [this] { open_discard_commands(); }},
      {OLDER_ACTION, tr("Show the next older discard"), [this] { show_older_discard(); }},
      {NEWER_ACTION, tr("Show the next newer discard"), [this] { show_newer_discard(); }},
  });
}

void PlayWindow::name_deck_pile() {
  // A chosen deck without its data counts as 0 cards and is named empty; only a missing choice
  // gets the wording about no deck.
  const int left = active_deck_ && deck_ ? deck_->get_draw_count() : 0;
  QString name;
  if (!active_deck_) {
    name = tr("Draw pile, no deck chosen");
  } else if (left == 0) {
    name = tr("Draw pile, empty");
  } else {
    // tr puts the number in for %n and lets a translation choose the plural form that goes with
    // it.
    name = tr("Draw pile, %n cards", nullptr, left);
  }
  // Its count changes by a draw, which says the count itself.
  deck_pile_->setAccessibleName(name);
}

void PlayWindow::name_discard_pile() {
  const int size = active_deck_ && deck_ ? deck_->get_discard_count() : 0;
  // The lookup is skipped for an empty pile, and a null card from it is treated as empty too.
  const CardRecord* shown = size > 0 ? deck_->get_discard_card(discard_index_) : nullptr;
  if (shown == nullptr) {
    Announcer::rename(discard_pile_, tr("Discard pile, empty"));
    // Cleared so that the words of the last shown card do not linger over an empty pile.
    discard_pile_->setToolTip(QString());
    return;
  }
  const QString words = spoken_words::card(*shown);
  // The card's words go in last, so a percent sign in them cannot be taken for a place to fill.
  // Position 3 of 5 reads as Discard 3 of 5, then the card.
  Announcer::rename(discard_pile_,
                    tr("Discard %1 of %2: %3").arg(discard_index_).arg(size).arg(words));
  discard_pile_->setToolTip(words);
}

// The numbers are read back from the labels, so this must run after the labels have been updated.
void PlayWindow::name_counters() {
  Announcer::rename(deck_curses_, tr("Curses in the draw pile: %1").arg(deck_curses_->text()));
  Announcer::rename(deck_blesses_, tr("Blesses in the draw pile: %1").arg(deck_blesses_->text()));
  Announcer::rename(deck_remaining_, tr("Cards left to draw: %1").arg(deck_remaining_->text()));
  Announcer::rename(active_count_, tr("Active cards in play: %1").arg(active_count_->text()));
}

// Said at the draw itself, not at the end of the flip, so the words come with the gesture.
void PlayWindow::announce_draw() {
  // Called after the draw, when the new card is the last discard and the draw count is already one
  // lower. With 7 cards left the line ends in that 7, not in the 8 from before.
  const int size = deck_->get_discard_count();
  const CardRecord* drawn = deck_->get_discard_card(size);
  if (drawn == nullptr) return;
  const QString words = spoken_words::card(*drawn);
  const int left = deck_->get_draw_count();
  QString line;
  if (left == 0) {
    line = tr("Drew %1. No cards left.").arg(words);
  } else {
    //: %1 names the card drawn
    line = tr("Drew %1. %n cards left.", nullptr, left).arg(words);
  }
  Announcer::say(this, line);
}

// Browsing moves no focus, so the card that came into view is said, wherever the focus is.
void PlayWindow::announce_shown_discard() {
  // Speaks the name as it stands, so name_discard_pile must have run for the new position first.
  Announcer::say(this, discard_pile_->accessibleName());
}

void PlayWindow::draw_from_pile() {
  // A card held by the pointer is left alone, since a second lift would take over the one moving
  // card.
  if (!active_deck_ || !deck_ || gesture_.is_held() || deck_->get_draw_count() == 0) return;
  const QRect pile = element_rect(deck_pile_);
  if (!start_drag(DragKind::DRAG_DECK, pile, pile.topLeft())) return;
  // Passed as a tap, so the release point is not tested against the discards, and the card is
  // drawn whether or not tap-to-draw is on. deck_release also clears the drag that start_drag set.
  deck_release(pile.topLeft(), true);
}

void PlayWindow::open_discard_commands() {
  if (!active_deck_ || !deck_ || gesture_.is_held()) return;
  // Comes before the range check, because ending a slide moves discard_index_. The second ending,
  // inside start_drag, then has no slide left to apply.
  end_animation();
  if (discard_index_ < 1 || discard_index_ > deck_->get_discard_count()) return;
  const QRect pile = element_rect(discard_pile_);
  start_drag(DragKind::DRAG_DISCARD, pile, pile.topLeft());
  discard_release(pile.topLeft(), true);
}

void PlayWindow::show_older_discard() {
  if (!active_deck_ || !deck_ || gesture_.is_held()) return;
  end_animation();
  // Judged after the running slide has counted: two quick calls from position 3 go to 2 and then
  // to 1, and a third does nothing.
  if (discard_index_ > 1) discard_push_pressed();
}

void PlayWindow::show_newer_discard() {
  if (!active_deck_ || !deck_ || gesture_.is_held()) return;
  end_animation();
  // At the newest discard, or with an empty pile where both numbers are 0, the action does
  // nothing.
  if (discard_index_ < deck_->get_discard_count()) discard_pull_pressed();
}
