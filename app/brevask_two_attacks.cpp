// Advantage and disadvantage: the next draw's switch and keys set the mode; the usual draw then
// draws two attacks, card by card as single draws are, and shows them side by side.
#include "app/brevask.h"
#include "model/card_modifier.h"
#include "ui/play/play_window.h"

void Brevask::connect_two_attack_flows() {
  connect(play_window_, &PlayWindow::next_draw_cycled, this, &Brevask::next_draw_cycled);
  connect(play_window_, &PlayWindow::next_draw_asked, this, &Brevask::next_draw_asked);
}

// Single, advantage, disadvantage, single again.
void Brevask::next_draw_cycled() {
  if (!next_draw_) {
    set_next_draw(TwoAttacks::ADVANTAGE);
  } else if (*next_draw_ == TwoAttacks::ADVANTAGE) {
    set_next_draw(TwoAttacks::DISADVANTAGE);
  } else {
    set_next_draw(std::nullopt);
  }
  play_window_->say_next_draw();
}

void Brevask::next_draw_asked(TwoAttacks mode) {
  set_next_draw(next_draw_ == mode ? std::nullopt : std::optional<TwoAttacks>(mode));
  play_window_->say_next_draw();
}

void Brevask::set_next_draw(std::optional<TwoAttacks> mode) {
  next_draw_ = mode;
  play_window_->set_next_draw(mode);
}

CardList Brevask::draw_attack() {
  CardList cards;
  while (deck_.get_draw_count() > 0) {
    const int discards = deck_.get_discard_count();
    deck_.draw_card();
    save_deck_change();
    if (deck_.get_discard_count() == discards) break;
    const CardRecord* card = deck_.get_discard_card(deck_.get_discard_count());
    if (card == nullptr) break;
    cards.push_back(*card);
    if (!AttackChoice::goes_on_after(card_modifier(*card))) break;
  }
  return cards;
}

// The mode is spent on this draw, whatever it finds: the next draw is single again.
void Brevask::draw_two_attacks(TwoAttacks mode) {
  set_next_draw(std::nullopt);
  if (!active_deck_) return;
  const CardList first = draw_attack();
  const CardList second = draw_attack();
  if (first.empty()) return;
  play_window_->flip_drawn_card();
  play_window_->show_two_attacks(mode, first, second);
}
