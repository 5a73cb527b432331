// The top menu and what it leads to: the deck chooser, the end of round and the preferences.
#include "app/app_settings.h"
#include "app/brevask.h"
#include "ui/dialogs/choose_window.h"
#include "ui/dialogs/end_round_window.h"
#include "ui/dialogs/none_end_window.h"
#include "ui/dialogs/prefs_window.h"
#include "ui/dialogs/top_menu.h"
#include "ui/play/play_window.h"

void Brevask::connect_menu_flows() {
  connect(play_window_, &PlayWindow::show_menu, this, &Brevask::show_menu);
  connect(play_window_, &PlayWindow::change_active_deck, this, &Brevask::change_active_deck);
  connect(top_menu_, &TopMenu::cancel_top, this, &Brevask::cancel_top);
  connect(top_menu_, &TopMenu::choose_decks, this, &Brevask::choose_decks);
  connect(choose_window_, &ChooseWindow::choose_done, this, &Brevask::choose_done);
  connect(top_menu_, &TopMenu::end_of_round, this, &Brevask::end_of_round);
  connect(none_end_window_, &NoneEndWindow::none_end, this, &Brevask::none_end);
  connect(end_round_window_, &EndRoundWindow::end_round, this, &Brevask::end_round);
  connect(end_round_window_, &EndRoundWindow::cancel_round, this, &Brevask::cancel_round);
  connect(top_menu_, &TopMenu::preferences, this, &Brevask::preferences);
  connect(prefs_window_, &PrefsWindow::prefs_done, this, &Brevask::prefs_done);
}

void Brevask::show_menu() {
  switch_screen(play_window_, top_menu_);
}

void Brevask::cancel_top() {
  switch_screen(top_menu_, play_window_);
}

void Brevask::choose_decks() {
  top_menu_->hide();
  open_chooser();
}

// Hides nothing itself, so the caller first hides the screen it comes from, as choose_decks() does
// with the top menu.
void Brevask::open_chooser() {
  choose_window_->set_char_list(char_data_);
  choose_window_->set_deck_list(deck_list_, deck_data_);
  choose_window_->show();
}

// The chosen list replaces deck_list_ whole and is saved before the decks and the play screen
// follow it. The step is recorded once that is done; its number is the count of chosen decks, so
// three names give 3 and an empty list gives 0.
void Brevask::choose_done(const QStringList& new_list) {
  choose_window_->hide();
  deck_list_ = new_list;
  save_config();
  update_decks();
  play_window_->check_active();
  record_step(StepKind::DECKS_CHOSEN, std::nullopt, static_cast<int>(deck_list_.size()));
  play_window_->show();
}

void Brevask::end_of_round() {
  top_menu_->hide();
  // Decks that need no shuffle are left out. With three decks of which one needs it, the dialog
  // lists one; with none, another window opens instead of an empty list.
  QStringList to_do;
  for (const QString& name : deck_list_) {
    if (deck_.needs_shuffle_file(name.toStdString())) to_do.append(name);
  }
  if (to_do.isEmpty()) {
    none_end_window_->show();
    return;
  }
  end_round_window_->init_decks(to_do, char_data_);
  end_round_window_->show();
}

void Brevask::none_end() {
  switch_screen(none_end_window_, play_window_);
}

void Brevask::end_round(const QStringList& to_do) {
  end_round_window_->hide();
  // The deck now in play is kept with the queue, because shuffle_handler() makes each queued deck
  // the active one in turn and has to put this one back at the end.
  pending_shuffle_.emplace(active_deck_, to_do);
  pending_shuffle_kind_ = StepKind::END_OF_ROUND;
  // A copy of its own: the queue is empty by the time finish_shuffle() needs the number and names
  // of the decks for the history.
  round_decks_ = to_do;
  shuffle_handler();
}

void Brevask::cancel_round() {
  switch_screen(end_round_window_, play_window_);
}

void Brevask::preferences() {
  const AppSettings settings = current_settings();
  prefs_window_->set_swap(settings.swap);
  prefs_window_->set_tap_to_draw(settings.tap_to_draw);
  prefs_window_->set_qv_icons(settings.qv_icons);
  prefs_window_->set_qv_perks(settings.qv_perks);
  switch_screen(top_menu_, prefs_window_);
}

void Brevask::prefs_done() {
  // Starting from the current settings keeps what the dialog does not show, such as the deck list
  // and the active deck.
  AppSettings wanted = current_settings();
  wanted.swap = prefs_window_->get_swap();
  wanted.tap_to_draw = prefs_window_->get_tap_to_draw();
  wanted.qv_icons = prefs_window_->get_qv_icons();
  wanted.qv_perks = prefs_window_->get_qv_perks();
  if (apply_preferences(wanted)) save_config();
  record_step(StepKind::PREFERENCES);
  switch_screen(prefs_window_, play_window_);
}
