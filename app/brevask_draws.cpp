// Every draw, whatever asked for it: the play screen's gesture, tap, key and deck pile action
// (which the exercise driver and the soak press too) and the command line's --draw.
#include "app/brevask.h"
#include "model/draw_log.h"
#include "ui/play/play_window.h"

void Brevask::connect_draw_flows() {
  connect(play_window_, &PlayWindow::draw_card, this, &Brevask::draw_and_flip);
}

// The card reaches its file before the flip shows it; the screen refreshes as the flip ends.
void Brevask::draw_and_flip() {
  play_window_->hide_two_attacks();
  if (next_draw_) {
    draw_two_attacks(*next_draw_);
    return;
  }
  if (draw_and_save(1)) play_window_->flip_drawn_card();
}

void Brevask::draw_cards(int count) {
  if (draw_and_save(count)) play_window_->set_decks(0);
}

// Each card is saved as soon as it is drawn, so a draw of several cards in a row keeps every
// card drawn so far, whatever stops it. False when no deck is active to draw from.
bool Brevask::draw_and_save(int count) {
  if (!active_deck_) return false;
  for (int i = 0; i < count; ++i) {
    // The chances of the card to come, for the draw log's expectation.
    const DrawOdds odds = DrawLog::next_card_odds(deck_);
    deck_.draw_card();
    save_deck_change();
    const CardRecord* drawn = deck_.get_discard_card(deck_.get_discard_count());
    record_step(StepKind::DRAW, drawn ? std::optional<CardRecord>(*drawn) : std::nullopt, 0, odds);
  }
  return true;
}

// Every change of the shared deck is saved here, one change at a time, before any screen shows
// it; what must follow each change (a step of its history) follows it here.
void Brevask::save_deck_change() {
  deck_.save_config();
}
