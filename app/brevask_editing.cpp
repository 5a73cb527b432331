// The deck editor, the custom card builder and the reset to the default deck.
#include "app/brevask.h"
#include "ui/dialogs/reset_window.h"
#include "ui/dialogs/top_menu.h"
#include "ui/editor/add_card_window.h"
#include "ui/editor/edit_window.h"
#include "ui/play/play_window.h"

void Brevask::connect_editing_flows() {
  connect(top_menu, &TopMenu::edit_deck, this, &Brevask::edit_deck);
  connect(edit_window, &EditWindow::add_card, this, &Brevask::add_card);
  connect(add_card_window, &AddCardWindow::cancel_add, this, &Brevask::cancel_add);
  connect(add_card_window, &AddCardWindow::do_add, this, &Brevask::do_add);
  connect(edit_window, &EditWindow::reset, this, &Brevask::reset);
  connect(reset_window, &ResetWindow::reset_yes, this, &Brevask::reset_yes);
  connect(reset_window, &ResetWindow::reset_no, this, &Brevask::reset_no);
  connect(edit_window, &EditWindow::edit_done, this, &Brevask::edit_done);
}

void Brevask::put_up_edit_deck() {
  edit_window->init_edit_deck(deck, deck_data, active_icon());
  edit_window->show();
}

void Brevask::edit_deck() {
  if (!active_deck) return;
  top_menu->hide();
  put_up_edit_deck();
}

void Brevask::add_card() {
  add_card_window->set_deck(deck_data, active_icon());
  switch_screen(edit_window, add_card_window);
}

void Brevask::cancel_add() {
  switch_screen(add_card_window, edit_window);
}

void Brevask::do_add(int left, int main, int right) {
  edit_window->add_new_card(left, main, right);
  switch_screen(add_card_window, edit_window);
}

void Brevask::reset() {
  edit_window->hide();
  reset_window->set_reset_deck(active_deck.value_or(QString()), char_data);
  reset_window->show();
}

void Brevask::reset_yes() {
  deck.reset_to_default();
  save_deck_change();
  play_window->set_decks(0);
  perks.reset_perks();
  record_step(StepKind::DECK_RESET);
  reset_window->hide();
  put_up_edit_deck();
}

void Brevask::reset_no() {
  switch_screen(reset_window, edit_window);
}

void Brevask::edit_done(const Deck& new_deck) {
  deck.reconcile_decks(new_deck);
  save_and_show(0);
  record_step(StepKind::DECK_EDITED);
  switch_screen(edit_window, play_window);
}
