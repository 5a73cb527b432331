// The perk list reached from the editor: applying ticked perks and the failure dialog.
#include "app/brevask.h"
#include "perks/ui/perks_window.h"
#include "ui/dialogs/perks_fail_window.h"
#include "ui/editor/edit_window.h"
#include "ui/play/play_window.h"

void Brevask::connect_perk_flows() {
  connect(edit_window, &EditWindow::perks_list, this, &Brevask::perks_list);
  connect(perks_window, &PerksWindow::perks_cancel, this, &Brevask::perks_cancel);
  connect(perks_window, &PerksWindow::perks_done, this, &Brevask::perks_done);
  connect(perks_fail_window, &PerksFailWindow::fail_done, this, &Brevask::fail_done);
}

void Brevask::perks_list() {
  if (!active_deck || *active_deck == QStringLiteral("monsters")) return;
  edit_window->hide();
  compare_perk_odds();
  perks_window->init_perks(*active_deck, active_icon());
  perks_window->show();
}

void Brevask::perks_cancel() {
  switch_screen(perks_window, edit_window);
}

void Brevask::perks_done(Deck& perks_deck) {
  perks_window->hide();
  const platform::Texture icon = active_icon();
  for (int id = 0; id < perks_deck.get_card_data_count(); ++id) {
    const CardRecord* card = perks_deck.get_card(id);
    if (card->count < 0) {
      perks_fail_window->set_card(*card, deck_data, icon);
      perks_fail_window->show();
      return;
    }
  }
  perks.save_config();
  edit_window->copy_curse_bless(&perks_deck);
  deck.copy_deck(perks_deck);
  deck.shuffle(0);
  save_and_show(0);
  record_step(StepKind::PERKS_APPLIED);
  edit_window->init_edit_deck(deck, deck_data, icon);
  edit_window->show();
}

void Brevask::fail_done() {
  perks_fail_window->hide();
  perks.reset_deck();
  perks_window->show();
}
