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
  connect(play_window, &PlayWindow::show_menu, this, &Brevask::show_menu);
  connect(play_window, &PlayWindow::change_active_deck, this, &Brevask::change_active_deck);
  connect(top_menu, &TopMenu::cancel_top, this, &Brevask::cancel_top);
  connect(top_menu, &TopMenu::choose_decks, this, &Brevask::choose_decks);
  connect(choose_window, &ChooseWindow::choose_done, this, &Brevask::choose_done);
  connect(top_menu, &TopMenu::end_of_round, this, &Brevask::end_of_round);
  connect(none_end_window, &NoneEndWindow::none_end, this, &Brevask::none_end);
  connect(end_round_window, &EndRoundWindow::end_round, this, &Brevask::end_round);
  connect(end_round_window, &EndRoundWindow::cancel_round, this, &Brevask::cancel_round);
  connect(top_menu, &TopMenu::preferences, this, &Brevask::preferences);
  connect(prefs_window, &PrefsWindow::prefs_done, this, &Brevask::prefs_done);
}

void Brevask::show_menu() {
  switch_screen(play_window, top_menu);
}

void Brevask::cancel_top() {
  switch_screen(top_menu, play_window);
}

void Brevask::choose_decks() {
  top_menu->hide();
  open_chooser();
}

void Brevask::open_chooser() {
  choose_window->set_char_list(char_data);
  choose_window->set_deck_list(deck_list, deck_data);
  choose_window->show();
}

void Brevask::choose_done(const QStringList& new_list) {
  choose_window->hide();
  deck_list = new_list;
  save_config();
  update_decks();
  play_window->check_active();
  record_step(StepKind::DECKS_CHOSEN, std::nullopt, static_cast<int>(deck_list.size()));
  play_window->show();
}

void Brevask::end_of_round() {
  top_menu->hide();
  QStringList to_do;
  for (const QString& name : deck_list) {
    if (deck.needs_shuffle_file(name.toStdString())) to_do.append(name);
  }
  if (to_do.isEmpty()) {
    none_end_window->show();
    return;
  }
  end_round_window->init_decks(to_do, char_data);
  end_round_window->show();
}

void Brevask::none_end() {
  switch_screen(none_end_window, play_window);
}

void Brevask::end_round(const QStringList& to_do) {
  end_round_window->hide();
  pending_shuffle.emplace(active_deck, to_do);
  pending_shuffle_kind = StepKind::END_OF_ROUND;
  round_decks = to_do;
  shuffle_handler();
}

void Brevask::cancel_round() {
  switch_screen(end_round_window, play_window);
}

void Brevask::preferences() {
  const AppSettings settings = current_settings();
  prefs_window->set_swap(settings.swap);
  prefs_window->set_tap_to_draw(settings.tap_to_draw);
  prefs_window->set_qv_icons(settings.qv_icons);
  prefs_window->set_qv_perks(settings.qv_perks);
  switch_screen(top_menu, prefs_window);
}

void Brevask::prefs_done() {
  AppSettings wanted = current_settings();
  wanted.swap = prefs_window->get_swap();
  wanted.tap_to_draw = prefs_window->get_tap_to_draw();
  wanted.qv_icons = prefs_window->get_qv_icons();
  wanted.qv_perks = prefs_window->get_qv_perks();
  if (apply_preferences(wanted)) save_config();
  record_step(StepKind::PREFERENCES);
  switch_screen(prefs_window, play_window);
}
