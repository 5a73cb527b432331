// The pile commands: the shuffle menu, curse and bless, the active-card count and the
// end-of-round shuffle queue.
#include "app/brevask.h"
#include "ui/dialogs/active_window.h"
#include "ui/dialogs/bless_window.h"
#include "ui/dialogs/curse_window.h"
#include "ui/dialogs/shuffle_menu.h"
#include "ui/play/play_window.h"

void Brevask::connect_pile_flows() {
  connect(play_window, &PlayWindow::drop_on_deck, this, &Brevask::drop_on_deck);
  connect(shuffle_menu, &ShuffleMenu::shuffle, this, &Brevask::shuffle);
  connect(shuffle_menu, &ShuffleMenu::shuffle_partial, this, &Brevask::shuffle_partial);
  connect(shuffle_menu, &ShuffleMenu::undo_discard, this, &Brevask::undo_discard);
  connect(play_window, &PlayWindow::undo_draw, this, &Brevask::undo_discard);
  connect(shuffle_menu, &ShuffleMenu::put_on_top, this, &Brevask::put_on_top);
  connect(shuffle_menu, &ShuffleMenu::put_on_bottom, this, &Brevask::put_on_bottom);
  connect(shuffle_menu, &ShuffleMenu::cancel_shuffle, this, &Brevask::cancel_shuffle);
  connect(play_window, &PlayWindow::show_curse, this, &Brevask::show_curse);
  connect(curse_window, &CurseWindow::curse_yes, this, &Brevask::curse_yes);
  connect(curse_window, &CurseWindow::curse_sixth, this, &Brevask::curse_sixth);
  connect(curse_window, &CurseWindow::curse_no, this, &Brevask::curse_no);
  connect(play_window, &PlayWindow::show_bless, this, &Brevask::show_bless);
  connect(bless_window, &BlessWindow::bless_yes, this, &Brevask::bless_yes);
  connect(bless_window, &BlessWindow::bless_no, this, &Brevask::bless_no);
  connect(play_window, &PlayWindow::show_active, this, &Brevask::show_active);
  connect(active_window, &ActiveWindow::active_done, this, &Brevask::active_done);
}

// Every change of the shared deck reaches its file before the display follows it.
void Brevask::save_and_show(int index) {
  save_deck_change();
  play_window->set_decks(index);
}

void Brevask::drop_on_deck() {
  const int index = play_window->get_drag_index();
  if (const CardRecord* card = deck.get_discard_card(index))
    shuffle_menu->set_card(*card, deck_data, active_icon(), index, deck.get_discard_count());
  switch_screen(play_window, shuffle_menu);
}

void Brevask::open_active_window(int shuffle_at) {
  active_window->init_active_window(deck.get_active_count(), deck.get_max_active(), deck_data);
  active_window->set_deck(active_deck.value_or(QString()), active_icon());
  active_window->show();
  pending_shuffle->active_shuffle = true;
  pending_shuffle->shuffle_index = shuffle_at;
}

// A shuffle may wait for the active-card dialog, and an end of round for each deck's: it is one
// step of the history once it is done.
void Brevask::finish_shuffle() {
  pending_shuffle.reset();
  record_step(
      pending_shuffle_kind, std::nullopt,
      pending_shuffle_kind == StepKind::END_OF_ROUND ? round_deck_count : deck.get_draw_count());
  play_window->show();
}

bool Brevask::shuffle_action() {
  if (deck.get_discard_count() == 0) return false;
  if (deck.has_active(0)) {
    open_active_window(0);
    return true;
  }
  pending_shuffle->active_shuffle = false;
  deck.shuffle(0);
  save_and_show(0);
  return false;
}

void Brevask::shuffle() {
  shuffle_menu->hide();
  pending_shuffle.emplace(active_deck);
  pending_shuffle_kind = StepKind::SHUFFLE;
  if (!shuffle_action()) finish_shuffle();
}

void Brevask::shuffle_partial() {
  shuffle_menu->hide();
  pending_shuffle.emplace(active_deck);
  pending_shuffle_kind = StepKind::SHUFFLE_PARTIAL;
  if (deck.get_discard_count() > 0) {
    const int index = play_window->get_drag_index();
    if (deck.has_active(index)) {
      open_active_window(index);
      return;
    }
    deck.shuffle(index);
    save_and_show(0);
  }
  finish_shuffle();
}

void Brevask::undo_discard() {
  if (deck.get_discard_count() > 0) {
    const CardRecord card = *deck.get_discard_card(deck.get_discard_count());
    deck.undo_discard();
    save_and_show(0);
    record_step(StepKind::UNDO_DRAW, card);
  }
  switch_screen(shuffle_menu, play_window);
}

void Brevask::put_back(void (Deck::*put)(int)) {
  if (deck.get_discard_count() > 0) {
    int index = play_window->get_drag_index();
    const CardRecord* card = deck.get_discard_card(index);
    const std::optional<CardRecord> moved_card =
        card ? std::optional<CardRecord>(*card) : std::nullopt;
    (deck.*put)(index);
    save_deck_change();
    // What the drag left in view: the card just older than the one that left.
    if (index > 1) --index;
    play_window->set_decks(index);
    record_step(put == &Deck::put_on_top ? StepKind::PUT_ON_TOP : StepKind::PUT_ON_BOTTOM,
                moved_card);
  }
  switch_screen(shuffle_menu, play_window);
}

void Brevask::put_on_top() {
  put_back(&Deck::put_on_top);
}

void Brevask::put_on_bottom() {
  put_back(&Deck::put_on_bottom);
}

void Brevask::cancel_shuffle() {
  switch_screen(shuffle_menu, play_window);
}

void Brevask::show_curse() {
  if (!active_deck) return;
  curse_window->set_deck(*active_deck);
  switch_screen(play_window, curse_window);
}

void Brevask::curse_yes() {
  deck.add_card(DeckData::NULL_CURSE);
  save_and_show(0);
  record_step(StepKind::CURSE);
  switch_screen(curse_window, play_window);
}

void Brevask::curse_sixth() {
  deck.add_card_top_sixth(DeckData::NULL_CURSE);
  save_and_show(0);
  record_step(StepKind::CURSE_SIXTH);
  switch_screen(curse_window, play_window);
}

void Brevask::curse_no() {
  switch_screen(curse_window, play_window);
}

void Brevask::show_bless() {
  if (!active_deck) return;
  bless_window->set_deck(*active_deck);
  switch_screen(play_window, bless_window);
}

void Brevask::bless_yes() {
  deck.add_card(DeckData::DOUBLE_BLESS);
  save_and_show(0);
  record_step(StepKind::BLESS);
  switch_screen(bless_window, play_window);
}

void Brevask::bless_no() {
  switch_screen(bless_window, play_window);
}

void Brevask::show_active(int count, int max_count) {
  active_window->init_active_window(count, max_count, deck_data);
  active_window->set_deck(active_deck.value_or(QString()), active_icon());
  switch_screen(play_window, active_window);
  pending_shuffle.reset();
}

void Brevask::active_done(int count) {
  active_window->hide();
  if (play_window->set_active_count(count)) save_deck_change();
  if (!pending_shuffle || !pending_shuffle->active_shuffle) {
    record_step(StepKind::ACTIVE_COUNT, std::nullopt, deck.get_active_count());
    play_window->show();
    return;
  }
  deck.shuffle(pending_shuffle->shuffle_index);
  save_and_show(0);
  shuffle_handler();
}

// Drained from its end, so decks are shuffled in the reverse of their chosen order; a deck
// whose active cards are in play suspends the queue until its dialog is done.
void Brevask::shuffle_handler() {
  while (!pending_shuffle->shuffle_to_do.isEmpty()) {
    active_deck = pending_shuffle->shuffle_to_do.takeLast();
    update_active_deck();
    if (shuffle_action()) return;
  }
  active_deck = pending_shuffle->hold_active_deck;
  update_active_deck();
  finish_shuffle();
}
