// The pile commands: the shuffle menu, curse and bless, the active-card count and the
// end-of-round shuffle queue.
#include "app/brevask.h"
#include "ui/dialogs/active_window.h"
#include "ui/dialogs/bless_window.h"
#include "ui/dialogs/curse_window.h"
#include "ui/dialogs/shuffle_menu.h"
#include "ui/play/play_window.h"

void Brevask::connect_pile_flows() {
  connect(play_window_, &PlayWindow::drop_on_deck, this, &Brevask::drop_on_deck);
  connect(shuffle_menu_, &ShuffleMenu::shuffle, this, &Brevask::shuffle);
  connect(shuffle_menu_, &ShuffleMenu::shuffle_partial, this, &Brevask::shuffle_partial);
  connect(shuffle_menu_, &ShuffleMenu::undo_discard, this, &Brevask::undo_discard);
  connect(play_window_, &PlayWindow::undo_draw, this, &Brevask::undo_discard);
  connect(shuffle_menu_, &ShuffleMenu::put_on_top, this, &Brevask::put_on_top);
  connect(shuffle_menu_, &ShuffleMenu::put_on_bottom, this, &Brevask::put_on_bottom);
  connect(shuffle_menu_, &ShuffleMenu::cancel_shuffle, this, &Brevask::cancel_shuffle);
  connect(play_window_, &PlayWindow::show_curse, this, &Brevask::show_curse);
  connect(curse_window_, &CurseWindow::curse_yes, this, &Brevask::curse_yes);
  connect(curse_window_, &CurseWindow::curse_sixth, this, &Brevask::curse_sixth);
  connect(curse_window_, &CurseWindow::curse_no, this, &Brevask::curse_no);
  connect(play_window_, &PlayWindow::show_bless, this, &Brevask::show_bless);
  connect(bless_window_, &BlessWindow::bless_yes, this, &Brevask::bless_yes);
  connect(bless_window_, &BlessWindow::bless_no, this, &Brevask::bless_no);
  connect(play_window_, &PlayWindow::show_active, this, &Brevask::show_active);
  connect(active_window_, &ActiveWindow::active_done, this, &Brevask::active_done);
}

// Every change of the shared deck reaches its file before the display follows it.
void Brevask::save_and_show(int index) {
  save_deck_change();
  play_window_->set_decks(index);
}

// Places in the discard pile count from 1, the oldest card, up to get_discard_count(), the newest.
// With five discards and the third one dragged, the menu is given 3 and 5.
void Brevask::drop_on_deck() {
  const int index = play_window_->get_drag_index();
  if (const CardRecord* card = deck_.get_discard_card(index))
    shuffle_menu_->set_card(*card, deck_data_, active_icon(), index, deck_.get_discard_count());
  switch_screen(play_window_, shuffle_menu_);
}

// Needs a pending shuffle, which it marks as waiting: active_done() reads the mark to tell this
// dialog from one the player opened to change the count, and then shuffles with shuffle_at. The
// callers have hidden their own window already.
void Brevask::open_active_window(int shuffle_at) {
  active_window_->init_active_window(deck_.get_active_count(), deck_.get_max_active(), deck_data_);
  active_window_->set_deck(active_deck_.value_or(QString()), active_icon());
  active_window_->show();
  pending_shuffle_->active_shuffle = true;
  pending_shuffle_->shuffle_index = shuffle_at;
}

// A shuffle may wait for the active-card dialog, and an end of round for each deck's: it is one
// step of the history once it is done.
void Brevask::finish_shuffle() {
  pending_shuffle_.reset();
  if (pending_shuffle_kind_ == StepKind::END_OF_ROUND) {
    // The facts are built here because the short form of record_step() has no room for the list of
    // decks.
    StepFacts facts{StepKind::END_OF_ROUND, active_deck_.value_or(QString()).toStdString(),
                    std::nullopt, static_cast<int>(round_decks_.size()), std::nullopt};
    for (const QString& name : round_decks_) facts.decks.push_back(name.toStdString());
    record_step(facts);
  } else {
    record_step(pending_shuffle_kind_, std::nullopt, deck_.get_draw_count());
  }
  play_window_->show();
}

// True means that the dialog is open and the shuffle waits for it, so the caller must stop there.
// False covers both a finished shuffle and an empty discard pile with nothing to shuffle; the
// caller then goes on. The 0 given to has_active() and shuffle() stands for the whole pile rather
// than a place in it.
bool Brevask::shuffle_action() {
  if (deck_.get_discard_count() == 0) return false;
  if (deck_.has_active(0)) {
    open_active_window(0);
    return true;
  }
  // May still be true from an earlier deck of the same end of round that waited for the dialog.
  pending_shuffle_->active_shuffle = false;
  deck_.shuffle(0);
  save_and_show(0);
  return false;
}

void Brevask::shuffle() {
  shuffle_menu_->hide();
  // No decks are queued here. If the dialog comes up, active_done() does the shuffle, and
  // shuffle_handler() then finds an empty queue and goes straight to finish_shuffle().
  pending_shuffle_.emplace(active_deck_);
  pending_shuffle_kind_ = StepKind::SHUFFLE;
  if (!shuffle_action()) finish_shuffle();
}

void Brevask::shuffle_partial() {
  shuffle_menu_->hide();
  pending_shuffle_.emplace(active_deck_);
  pending_shuffle_kind_ = StepKind::SHUFFLE_PARTIAL;
  if (deck_.get_discard_count() > 0) {
    // The dragged card's place takes the position of the 0 in a full shuffle. It is handed to the
    // dialog too, so the shuffle after it uses the same place.
    const int index = play_window_->get_drag_index();
    if (deck_.has_active(index)) {
      open_active_window(index);
      return;
    }
    deck_.shuffle(index);
    save_and_show(0);
  }
  finish_shuffle();
}

void Brevask::undo_discard() {
  if (deck_.get_discard_count() > 0) {
    // Copied before the undo takes the card off the pile, since the history step names it. The
    // place equal to the discard count is the newest card.
    const CardRecord card = *deck_.get_discard_card(deck_.get_discard_count());
    deck_.undo_discard();
    save_and_show(0);
    record_step(StepKind::UNDO_DRAW, card);
  }
  switch_screen(shuffle_menu_, play_window_);
}

// Both put commands share this path and differ in the Deck method passed in, which also decides
// the kind of step recorded. The card is copied before the move, while its place still refers to
// it. With an empty discard pile there is no change and no step.
void Brevask::put_back(void (Deck::*put)(int)) {
  if (deck_.get_discard_count() > 0) {
    int index = play_window_->get_drag_index();
    const CardRecord* card = deck_.get_discard_card(index);
    const std::optional<CardRecord> moved_card =
        card ? std::optional<CardRecord>(*card) : std::nullopt;
    (deck_.*put)(index);
    save_deck_change();
    // What the drag left in view: the card just older than the one that left.
    if (index > 1) --index;
    // A card that left place 3 leaves place 2 in view; one that left place 1 had no older card, so
    // the place stays 1.
    play_window_->set_decks(index);
    record_step(put == &Deck::put_on_top ? StepKind::PUT_ON_TOP : StepKind::PUT_ON_BOTTOM,
                moved_card);
  }
  switch_screen(shuffle_menu_, play_window_);
}

void Brevask::put_on_top() {
  put_back(&Deck::put_on_top);
}

void Brevask::put_on_bottom() {
  put_back(&Deck::put_on_bottom);
}

void Brevask::cancel_shuffle() {
  switch_screen(shuffle_menu_, play_window_);
}

void Brevask::show_curse() {
  if (!active_deck_) return;
  curse_window_->set_deck(*active_deck_);
  switch_screen(play_window_, curse_window_);
}

void Brevask::curse_yes() {
  deck_.add_card(DeckData::NULL_CURSE);
  save_and_show(0);
  record_step(StepKind::CURSE);
  switch_screen(curse_window_, play_window_);
}

void Brevask::curse_sixth() {
  deck_.add_card_top_sixth(DeckData::NULL_CURSE);
  save_and_show(0);
  record_step(StepKind::CURSE_SIXTH);
  switch_screen(curse_window_, play_window_);
}

void Brevask::curse_no() {
  switch_screen(curse_window_, play_window_);
}

void Brevask::show_bless() {
  if (!active_deck_) return;
  bless_window_->set_deck(*active_deck_);
  switch_screen(play_window_, bless_window_);
}

void Brevask::bless_yes() {
  deck_.add_card(DeckData::DOUBLE_BLESS);
  save_and_show(0);
  record_step(StepKind::BLESS);
  switch_screen(bless_window_, play_window_);
}

void Brevask::bless_no() {
  switch_screen(bless_window_, play_window_);
}

void Brevask::show_active(int count, int max_count) {
  active_window_->init_active_window(count, max_count, deck_data_);
  active_window_->set_deck(active_deck_.value_or(QString()), active_icon());
  switch_screen(play_window_, active_window_);
  // With no shuffle pending, active_done() takes the answer as a plain change of the count and
  // records it as a step of its own.
  pending_shuffle_.reset();
}

void Brevask::active_done(int count) {
  active_window_->hide();
  // The new count is saved before the shuffle below, which is a change with a save of its own.
  if (play_window_->set_active_count(count)) save_deck_change();
  if (!pending_shuffle_ || !pending_shuffle_->active_shuffle) {
    record_step(StepKind::ACTIVE_COUNT, std::nullopt, deck_.get_active_count());
    play_window_->show();
    return;
  }
  // The deck that waited is still the active one, and is already off the queue, so
  // shuffle_handler() goes on with the next.
  deck_.shuffle(pending_shuffle_->shuffle_index);
  save_and_show(0);
  shuffle_handler();
}

// Drained from its end, so decks are shuffled in the reverse of their chosen order; a deck
// whose active cards are in play suspends the queue until its dialog is done.
void Brevask::shuffle_handler() {
  while (!pending_shuffle_->shuffle_to_do.isEmpty()) {
    // Chosen as A, B, C, the decks are shuffled as C, B, A. Each becomes the active deck first,
    // because shuffle_action() works on deck_ and the dialog shows the active deck's name.
    active_deck_ = pending_shuffle_->shuffle_to_do.takeLast();
    update_active_deck();
    if (shuffle_action()) return;
  }
  // Put back before finish_shuffle(), which records the step under the active deck and shows the
  // play screen.
  active_deck_ = pending_shuffle_->hold_active_deck;
  update_active_deck();
  finish_shuffle();
}
