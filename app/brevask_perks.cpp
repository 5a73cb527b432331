// The perk list reached from the editor: applying ticked perks and the failure dialog.
#include "app/brevask.h"
#include "perks/ui/perks_window.h"
#include "ui/dialogs/perks_fail_window.h"
#include "ui/editor/edit_window.h"
#include "ui/play/play_window.h"

void Brevask::connect_perk_flows() {
  connect(edit_window_, &EditWindow::perks_list, this, &Brevask::perks_list);
  connect(perks_window_, &PerksWindow::perks_cancel, this, &Brevask::perks_cancel);
  connect(perks_window_, &PerksWindow::perks_done, this, &Brevask::perks_done);
  connect(perks_fail_window_, &PerksFailWindow::fail_done, this, &Brevask::fail_done);
}

void Brevask::perks_list() {
  if (!active_deck_ || *active_deck_ == QStringLiteral("monsters")) return;
  edit_window_->hide();
  compare_perk_odds();
  perks_window_->init_perks(*active_deck_, active_icon());
  perks_window_->show();
}

void Brevask::perks_cancel() {
  switch_screen(perks_window_, edit_window_);
}

void Brevask::perks_done(Deck& perks_deck) {
  perks_window_->hide();
  const platform::Texture icon = active_icon();
  // The whole deck is checked before anything is saved or copied. A count of -1 stops at the
  // failure dialog, with deck_ and the perk file left as they were.
  for (int id = 0; id < perks_deck.get_card_data_count(); ++id) {
    const CardRecord* card = perks_deck.get_card(id);
    if (card->count < 0) {
      perks_fail_window_->set_card(*card, deck_data_, icon);
      perks_fail_window_->show();
      return;
    }
  }
  perks_.save_config();
  // Must come before copy_deck(), which hands perks_deck over to the shared deck: the editor's
  // curse and bless counts would otherwise not reach it.
  edit_window_->copy_curse_bless(&perks_deck);
  deck_.copy_deck(perks_deck);
  deck_.shuffle(0);
  save_and_show(0);
  record_step(StepKind::PERKS_APPLIED);
  // The editor is filled again from deck_ after the shuffle, so that it goes on from the deck just
  // saved and not from the copy it held before the perks.
  edit_window_->init_edit_deck(deck_, deck_data_, icon);
  edit_window_->show();
}

void Brevask::fail_done() {
  perks_fail_window_->hide();
  perks_.reset_deck();
  perks_window_->show();
}
