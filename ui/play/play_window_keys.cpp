// The keys of PlayWindow: each makes the press it stands for, so files and screens change
// exactly as for a pointer. The table of keys is in play_keys.h.

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

#include "model/deck.h"
#include "ui/common/deck_button.h"
#include "ui/control_keys.h"
#include "ui/focus_ring.h"
#include "ui/play/odds_strip.h"
#include "ui/play/pile_area.h"
#include "ui/play/play_window.h"
#include "ui/play/two_attack_panel.h"
#include "ui/screen_focus.h"

// The two piles are controls of their own: Space or Enter on the deck pile draws, on the
// discard pile it opens the shuffle menu, as taps do. The deck pile comes first, since drawing
// is what the screen is for; the deck bar and the menu come last. Made before the pointer
// watch, whose filter, installed later, so sees each key before a control's own keys do.
void PlayWindow::make_keyboard_controls() {
  ControlKeys::attach(deck_pile_);
  ControlKeys::attach(discard_pile_);
  for (DeckButton* button : buttons_) ControlKeys::attach(button);
  QList<QWidget*> order{deck_pile_,    deck_curses_,  deck_blesses_, discard_pile_,
                        discard_push_, discard_pull_, active_count_};
  for (DeckButton* button : buttons_) order.append(button);
  order.append(menu_button_);
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  ScreenFocus::set_first_control(this, deck_pile_);
}

// True when the key is taken. A button or the odds strip the ring stood around keeps Space
// and Enter, which press it; with no ring in sight they draw, as D always does. Every other key of
// the table is the screen's, the arrows included, which would otherwise move the focus. While the
// pointer holds a card, the keys wait for it.
bool PlayWindow::handle_key(QObject* watched, QKeyEvent* key) {
  const std::optional<PlayKey> found = find_play_key(*key);
  if (!found) return false;
  auto* control = qobject_cast<QWidget*>(watched);
  const bool presses_itself = qobject_cast<QAbstractButton*>(watched) != nullptr ||
                              (control != nullptr && watched == odds_strip_);
  if (found->action == PlayAction::DRAW && presses_itself &&
      FocusRing::was_around_before_key(control)) {
    return false;
  }
  if (gesture_.is_held() || (key->isAutoRepeat() && !found->repeats)) return true;
  if (closes_two_attacks(*found)) {
    hide_two_attacks();
    return true;
  }
  perform(*found);
  return true;
}

// While the two attacks show, Enter is their Done, as on every screen that has one, and
// Escape puts them away too: neither may draw a card or leave the table behind them. Space
// still presses the control with the ring, so the deck pile's next draw stays one key away.
bool PlayWindow::closes_two_attacks(const PlayKey& key) const {
  if (!two_attack_panel_->isVisible()) return false;
  const Qt::Key pressed = key.key.key();
  return pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Escape;
}

void PlayWindow::perform(const PlayKey& key) {
  switch (key.action) {
    case PlayAction::DRAW:
    case PlayAction::DRAW_ALWAYS:
      if (active_deck_ && deck_ && deck_->get_draw_count() > 0) {
        tap_deck_pile(element_rect(deck_pile_).center());
      }
      break;
    case PlayAction::OLDER:
    case PlayAction::NEWER:
      browse(key.action);
      break;
    case PlayAction::UNDO_DRAW:
      if (active_deck_ && deck_ && deck_->get_discard_count() > 0) {
        end_animation();
        emit undo_draw();
      }
      break;
    case PlayAction::TAKE_BACK:
      emit take_back();
      break;
    case PlayAction::REDO:
      emit redo();
      break;
    case PlayAction::SHUFFLE_MENU:
      if (active_deck_ && deck_ && discard_index_ > 0) {
        tap_discard_pile(element_rect(discard_pile_).center());
      }
      break;
    case PlayAction::CURSE:
      deck_curses_->click();
      break;
    case PlayAction::BLESS:
      deck_blesses_->click();
      break;
    case PlayAction::ACTIVE:
      if (!active_count_->isHidden()) active_count_->click();
      break;
    case PlayAction::DECK_AT: {
      DeckButton* button = buttons_[static_cast<std::size_t>(key.place)];
      if (!button->isHidden()) button->click();
      break;
    }
    case PlayAction::MENU:
      menu_button_->click();
      break;
    case PlayAction::HELP:
      emit show_help();
      break;
    case PlayAction::ADVANTAGE:
      emit next_draw_asked(TwoAttacks::ADVANTAGE);
      break;
    case PlayAction::DISADVANTAGE:
      emit next_draw_asked(TwoAttacks::DISADVANTAGE);
      break;
  }
}

// As the push and pull buttons slide the cards; the running slide ends first, so that its
// change of the shown position counts before the next one is judged.
void PlayWindow::browse(PlayAction action) {
  if (!active_deck_ || !deck_) return;
  end_animation();
  if (action == PlayAction::OLDER && discard_index_ > 1) discard_push_pressed();
  if (action == PlayAction::NEWER && discard_index_ > 0 &&
      discard_index_ < deck_->get_discard_count()) {
    discard_pull_pressed();
  }
}
