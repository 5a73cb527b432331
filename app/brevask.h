#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/frame_clock.h"
#include "app/pending_shuffle.h"
#include "app/screen_registry.h"
#include "model/attack_choice.h"
#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "model/history.h"
#include "perks/perks.h"
#include "perks/perks_data.h"

class ActiveWindow;
class AssetNotice;
class AddCardWindow;
class BlessWindow;
class ChooseWindow;
class CurseWindow;
class EditWindow;
class EndRoundWindow;
class DrawLogWindow;
class HelpWindow;
class HistoryWindow;
class KeptFileNotice;
class NoneEndWindow;
class OddsTableWindow;
class PerksFailWindow;
class PerksWindow;
class PlayWindow;
class PrefsWindow;
class PressGuard;
class QTimer;
class ResetWindow;
class ShuffleMenu;
class TestWindow;
class TopMenu;
struct AppSettings;
namespace platform {
class Random;
}

// The application window and its only controller: it owns the models and every screen, shows
// one screen at a time, and answers every event the screens raise. Its flows live in separate
// files by subject: start-up and settings, pile commands, menus, editing, perks and the
// exercise driver.
class Brevask : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize DEFAULT_SIZE{1280, 800};
  static constexpr QSize MINIMUM_SIZE{640, 400};

  explicit Brevask(QWidget* parent = nullptr);
  ~Brevask() override;

  // One frame of every per-frame update with a chosen elapsed time (tests, headless soak).
  void advance_frame(double elapsed_seconds);
  // Draws as a tap on the deck pile would, without the flip, saving after each card.
  void draw_cards(int count);
  // The screen shown now; exactly one is visible once start-up has run.
  QWidget* visible_screen() const;
  int visible_screen_count() const;

  Deck& shared_deck() { return deck_; }
  const QStringList& get_deck_list() const { return deck_list_; }
  const std::optional<QString>& get_active_deck() const { return active_deck_; }
  Perks& perk_model() { return perks_; }
  TestWindow& driver() { return *test_window_; }
  PressGuard& press_guard() { return *guard_; }
  // The deck editor's working copy, or null before the editor first opened.
  const Deck* editor_copy() const;
  // Starts the exercise driver in tap-to-draw mode with every random choice of the run drawn
  // from `seed`.
  void start_exercise(std::uint64_t seed);
  // The help, shown by itself on the very first start only; a scripted run never calls this.
  void greet_newcomer();
  // Takes the window's last size, place and full-screen state, kept within the screen, and
  // keeps them again when the window closes. A scripted run never calls this.
  void remember_window();
  HelpWindow* help() const { return help_window_; }
  // Sets the tap-to-draw preference as its toggle would, unsaved: the headless soak's turns.
  void use_tap_to_draw(bool do_tap);
  // The history of the table; null without a data folder.
  History* table_history() { return history_.get(); }
  // The newest `steps` steps taken back or redone, as the Take back button and the redo key
  // do for one; false when nothing moved.
  bool take_back(int steps = 1);
  bool redo(int steps = 1);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Start-up and settings (brevask.cpp)
  void create_screens();
  QRect screen_area() const;
  void place_screens();
  void start_up();
  void load_config();
  void save_config();
  void update_decks();
  void update_active_deck();
  void change_active_deck(const QString& in_name);
  void switch_screen(QWidget* from, QWidget* to);
  platform::Texture active_icon() const;
  AppSettings current_settings() const;
  bool apply_preferences(const AppSettings& wanted);

  // Draws (brevask_draws.cpp)
  void connect_draw_flows();
  void draw_and_flip();
  bool draw_and_save(int count);
  void save_deck_change();

  // Advantage and disadvantage (brevask_two_attacks.cpp)
  void connect_two_attack_flows();
  void next_draw_cycled();
  void next_draw_asked(TwoAttacks mode);
  void set_next_draw(std::optional<TwoAttacks> mode);
  void draw_two_attacks(TwoAttacks mode);
  // One attack as a single attack is drawn, each card drawn and saved; its cards in order.
  CardList draw_attack();

  // Pile commands (brevask_piles.cpp)
  void connect_pile_flows();
  void drop_on_deck();
  // True when the shuffle waits for the active-card dialog.
  bool shuffle_action();
  void shuffle();
  void shuffle_partial();
  void undo_discard();
  void put_on_top();
  void put_on_bottom();
  void put_back(void (Deck::*put)(int));
  void cancel_shuffle();
  void show_curse();
  void curse_yes();
  void curse_sixth();
  void curse_no();
  void show_bless();
  void bless_yes();
  void bless_no();
  void show_active(int count, int max_count);
  void active_done(int count);
  void shuffle_handler();
  void open_active_window(int shuffle_at);
  void finish_shuffle();
  void save_and_show(int index);

  // Menus (brevask_menus.cpp)
  void connect_menu_flows();
  void show_menu();
  void cancel_top();
  void choose_decks();
  void open_chooser();
  void choose_done(const QStringList& new_list);
  void end_of_round();
  void none_end();
  void end_round(const QStringList& to_do);
  void cancel_round();
  void preferences();
  void prefs_done();

  // Editing (brevask_editing.cpp)
  void connect_editing_flows();
  void edit_deck();
  void put_up_edit_deck();
  void add_card();
  void cancel_add();
  void do_add(int left, int main, int right);
  void reset();
  void reset_yes();
  void reset_no();
  void edit_done(const Deck& new_deck);

  // Perks (brevask_perks.cpp)
  void connect_perk_flows();
  void init_perks_for_active_deck();
  void perks_list();
  void perks_cancel();
  void perks_done(Deck& perks_deck);
  void fail_done();

  // Odds of the next attack (brevask_odds.cpp)
  void connect_odds_flows();
  void load_odds_view();
  void odds_switched(bool shown);
  void odds_attack_changed(int attack);
  void show_odds_table();
  void odds_table_done();
  void compare_perk_odds();
  // Guidance for a newcomer and the remembered window (brevask_guidance.cpp)
  void connect_guidance_flows();
  void choose_first_decks();
  void show_help();
  void help_done();
  void load_motion_view();
  void load_theme_view();
  void reduce_motion_switched(bool reduce);
  void high_contrast_switched(bool high);
  void keep_window();
  void window_changed();

  // History of the table, take back and the draw log (brevask_history.cpp)
  void open_history();
  void connect_history_flows();
  // The one place where a change of the table becomes a step of the history.
  void record_step(StepKind kind, std::optional<CardRecord> card = std::nullopt, int number = 0,
                   std::optional<DrawOdds> odds = std::nullopt);
  void record_step(const StepFacts& facts);
  void moved(History::Move move, const StepFacts& facts, int steps, bool back,
             const std::optional<ShownPlace>& place);
  // Everything the files of the table hold, read again as at start-up: the chosen and active
  // decks, the preferences, the shared deck and the perk ticks.
  void reload_from_files(const std::optional<ShownPlace>& place);
  void tell_set_aside_history();
  void show_history();
  void fill_history_window();
  void history_back_to(int position);
  void history_redo();
  void history_done();
  void show_draw_log();
  void new_scenario();
  void draw_log_done();

  // Exercise driver (brevask_driver.cpp)
  void connect_driver();
  void test_tick(platform::Random& rando_in);

  // Models, created once and in this order.
  CharData char_data_;
  DeckData deck_data_;
  Deck deck_;
  PerksData perks_data_;
  Perks perks_;

  QStringList deck_list_;
  std::optional<QString> active_deck_;
  // False while "brevask.cfg" could not be read: it still holds the player's choices.
  bool settings_may_save_ = true;
  // Only while a shuffle is under way.
  std::optional<PendingShuffle> pending_shuffle_;
  // Set until the next draw, which then draws two attacks.
  std::optional<TwoAttacks> next_draw_;

  // Every screen of the window, once, in the order the exercise driver looks for the shown one.
  ScreenRegistry registry_;
  PlayWindow* play_window_ = nullptr;
  ChooseWindow* choose_window_ = nullptr;
  EditWindow* edit_window_ = nullptr;
  AddCardWindow* add_card_window_ = nullptr;
  TopMenu* top_menu_ = nullptr;
  ShuffleMenu* shuffle_menu_ = nullptr;
  CurseWindow* curse_window_ = nullptr;
  BlessWindow* bless_window_ = nullptr;
  ResetWindow* reset_window_ = nullptr;
  PrefsWindow* prefs_window_ = nullptr;
  ActiveWindow* active_window_ = nullptr;
  NoneEndWindow* none_end_window_ = nullptr;
  EndRoundWindow* end_round_window_ = nullptr;
  PerksWindow* perks_window_ = nullptr;
  PerksFailWindow* perks_fail_window_ = nullptr;
  OddsTableWindow* odds_table_window_ = nullptr;
  TestWindow* test_window_ = nullptr;
  HelpWindow* help_window_ = nullptr;
  bool remembers_window_ = false;
  // The place of a first window maximised to fit its screen: its moves into that state are not
  // the player's, and nothing is kept for them until the window leaves both.
  std::optional<QRect> placed_maximised_;
  // Keeps the window's size and place once they stop changing, so that a session that ends
  // without a close keeps them too.
  QTimer* keep_window_timer_ = nullptr;
  AssetNotice* asset_notice_ = nullptr;
  KeptFileNotice* kept_file_notice_ = nullptr;
  PressGuard* guard_ = nullptr;
  HistoryWindow* history_window_ = nullptr;
  DrawLogWindow* draw_log_window_ = nullptr;
  std::unique_ptr<History> history_;
  // What the shuffle flow that is waiting for the active-card dialog will be as a step.
  StepKind pending_shuffle_kind_ = StepKind::SHUFFLE;
  QStringList round_decks_;
  FrameClock frame_clock_;
};
