// The odds of the next attack: the play screen's strip, kept in the view-state file, and the
// full table a tap on the strip opens.
#include "app/brevask.h"
#include "app/view_state.h"
#include "model/deck_odds.h"
#include "model/two_attack_odds.h"
#include "perks/ui/perks_window.h"
#include "ui/deck_names.h"
#include "ui/editor/edit_window.h"
#include "ui/play/odds_table_window.h"
#include "ui/play/play_window.h"

void Brevask::connect_odds_flows() {
  connect(play_window_, &PlayWindow::odds_switched, this, &Brevask::odds_switched);
  connect(play_window_, &PlayWindow::odds_attack_changed, this, &Brevask::odds_attack_changed);
  connect(play_window_, &PlayWindow::show_odds_table, this, &Brevask::show_odds_table);
  connect(odds_table_window_, &OddsTableWindow::odds_table_done, this, &Brevask::odds_table_done);
}

void Brevask::load_odds_view() {
  const auto path = ViewState::path();
  if (!path) return;
  const ViewState view = ViewState::load(*path);
  play_window_->set_odds_attack(view.odds_attack);
  play_window_->set_odds_shown(view.odds_shown);
}

void Brevask::odds_switched(bool shown) {
  play_window_->set_odds_shown(shown);
  ViewState::change([shown](ViewState& view) { view.odds_shown = shown; });
}

void Brevask::odds_attack_changed(int attack) {
  ViewState::change([attack](ViewState& view) { view.odds_attack = attack; });
}

void Brevask::show_odds_table() {
  if (!active_deck_) return;
  const QString title = display_name_of(*active_deck_);
  odds_table_window_->set_odds(title, DeckOdds::of(deck_), TwoAttackOdds::of(deck_));
  switch_screen(play_window_, odds_table_window_);
}

void Brevask::odds_table_done() {
  switch_screen(odds_table_window_, play_window_);
}

// The perk list compares with the deck in play; applying perks keeps the editor's curse and
// bless counts, so the rebuilt deck's odds count those.
void Brevask::compare_perk_odds() {
  const Deck* copy = edit_window_->working_copy();
  const auto count_of = [copy](int card_id) {
    const CardRecord* card = copy != nullptr ? copy->get_card(card_id) : nullptr;
    return card != nullptr ? card->count : 0;
  };
  perks_window_->compare_with(&deck_, count_of(DeckData::NULL_CURSE),
                              count_of(DeckData::DOUBLE_BLESS), play_window_->odds_attack());
}
