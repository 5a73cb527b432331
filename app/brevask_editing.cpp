// The deck editor, the custom card builder and the reset to the default deck.
#include "app/brevask.h"
#include "ui/dialogs/reset_window.h"
#include "ui/dialogs/top_menu.h"
#include "ui/editor/add_card_window.h"
#include "ui/editor/edit_window.h"
#include "ui/play/play_window.h"

void Brevask::connect_editing_flows() {
  connect(top_menu_, &TopMenu::edit_deck, this, &Brevask::edit_deck);
  connect(edit_window_, &EditWindow::add_card, this, &Brevask::add_card);
  connect(add_card_window_, &AddCardWindow::cancel_add, this, &Brevask::cancel_add);
  connect(add_card_window_, &AddCardWindow::do_add, this, &Brevask::do_add);
  connect(edit_window_, &EditWindow::reset, this, &Brevask::reset);
  connect(reset_window_, &ResetWindow::reset_yes, this, &Brevask::reset_yes);
  connect(reset_window_, &ResetWindow::reset_no, this, &Brevask::reset_no);
  connect(edit_window_, &EditWindow::edit_done, this, &Brevask::edit_done);
}

// Refills the editor from the shared deck each time, so edits not yet handed over by edit_done are
// replaced. After a reset this is what brings the default deck into the editor.
void Brevask::put_up_edit_deck() {
  edit_window_->init_edit_deck(deck_, deck_data_, active_icon());
  edit_window_->show();
}

void Brevask::edit_deck() {
  // Leaves before the menu is hidden, so without an active deck the menu stays up.
  if (!active_deck_) return;
  top_menu_->hide();
  put_up_edit_deck();
}

void Brevask::add_card() {
  add_card_window_->set_deck(deck_data_, active_icon());
  switch_screen(edit_window_, add_card_window_);
}

void Brevask::cancel_add() {
  switch_screen(add_card_window_, edit_window_);
}

// The new card goes to the editor only; the shared deck and its file stay as they are until
// edit_done.
void Brevask::do_add(int left, int main, int right) {
  edit_window_->add_new_card(left, main, right);
  switch_screen(add_card_window_, edit_window_);
}

void Brevask::reset() {
  edit_window_->hide();
  reset_window_->set_reset_deck(active_deck_.value_or(QString()), char_data_);
  reset_window_->show();
}

// The step is recorded only after both the deck and its perks are reset, so it stands for the two
// together.
void Brevask::reset_yes() {
  deck_.reset_to_default();
  save_deck_change();
  play_window_->set_decks(0);
  perks_.reset_perks();
  record_step(StepKind::DECK_RESET);
  reset_window_->hide();
  put_up_edit_deck();
}

// Shows the editor again without refilling it, unlike reset_yes, so unfinished edits survive a
// declined reset.
void Brevask::reset_no() {
  switch_screen(reset_window_, edit_window_);
}

// The one way the editor's cards reach the shared deck: they are merged in and saved before the
// step is recorded.
void Brevask::edit_done(const Deck& new_deck) {
  deck_.reconcile_decks(new_deck);
  save_and_show(0);
  record_step(StepKind::DECK_EDITED);
  switch_screen(edit_window_, play_window_);
}
