#include "app/brevask.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "app/app_settings.h"
#include "app/press_guard.h"
#include "perks/ui/perks_window.h"
#include "platform/assets.h"
#include "platform/data_dir.h"
#include "platform/file_guard.h"
#include "platform/save_monitor.h"
#include "platform/settings_file.h"
#include "ui/asset_notice.h"
#include "ui/common/play_keys.h"
#include "ui/deck_names.h"
#include "ui/dialogs/active_window.h"
#include "ui/dialogs/bless_window.h"
#include "ui/dialogs/choose_window.h"
#include "ui/dialogs/curse_window.h"
#include "ui/dialogs/end_round_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/none_end_window.h"
#include "ui/dialogs/perks_fail_window.h"
#include "ui/dialogs/prefs_window.h"
#include "ui/dialogs/reset_window.h"
#include "ui/dialogs/shuffle_menu.h"
#include "ui/dialogs/test_window.h"
#include "ui/dialogs/top_menu.h"
#include "ui/editor/add_card_window.h"
#include "ui/editor/edit_window.h"
#include "ui/focus_ring.h"
#include "ui/history/draw_log_window.h"
#include "ui/history/history_window.h"
#include "ui/play/kept_file_notice.h"
#include "ui/play/odds_table_window.h"
#include "ui/play/play_window.h"
#include "ui/screen.h"
#include "ui/screen_focus.h"
#include "ui/theme.h"

namespace {

std::optional<std::string> to_std(const std::optional<QString>& name) {
  if (!name) return std::nullopt;
  return name->toStdString();
}

std::optional<QString> to_qt(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  return QString::fromStdString(*name);
}

// A screen whose short responses (a shake, a highlight, a held button) run on the frame update.
template <typename Screen>
void drive_by_frames(FrameClock& clock, Screen* screen) {
  clock.add_client({[screen](double elapsed) { screen->update_frame(elapsed); },
                    [screen] { return screen->is_animating(); }});
  QObject::connect(screen, &Screen::animation_started, &clock, &FrameClock::wake);
}

// A note that a file was kept aside reaches whoever started the program from a terminal too.
void say_on_console(const QString& note) {
  std::fprintf(stderr, "brevask: %s\n", qPrintable(note));
}

}  // namespace

Brevask::Brevask(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Brevask"));
  setWindowTitle(QStringLiteral("Brevask"));
  theme::paint_as_screen(this);
  setMinimumSize(MINIMUM_SIZE);
  resize(DEFAULT_SIZE);
  create_screens();
  connect_draw_flows();
  connect_two_attack_flows();
  connect_pile_flows();
  connect_menu_flows();
  connect_editing_flows();
  connect_perk_flows();
  connect_odds_flows();
  connect_guidance_flows();
  connect_driver();
  start_up();
  connect_history_flows();
  // Every press and key passes here before any screen sees it.
  guard_ = new PressGuard([this] { return visible_screen(); }, this);
  QCoreApplication::instance()->installEventFilter(guard_);
}

Brevask::~Brevask() {
  platform::SaveMonitor::set_listener({});
  platform::FileGuard::set_listener({});
}

void Brevask::create_screens() {
  // A hidden screen builds its widgets when it is first shown or filled in.
  const Screen::DeferredBuilds deferred;
  // At the window's size before anything polishes its widgets: its fonts follow its size, and
  // setting them over polished widgets polishes them all again.
  play_window_ = registry_.add(new PlayWindow(this, screen_area().size()));
  choose_window_ = registry_.add(new ChooseWindow(this));
  edit_window_ = registry_.add(new EditWindow(this));
  add_card_window_ = registry_.add(new AddCardWindow(this));
  top_menu_ = registry_.add(new TopMenu(this));
  shuffle_menu_ = registry_.add(new ShuffleMenu(this));
  curse_window_ = registry_.add(new CurseWindow(this));
  bless_window_ = registry_.add(new BlessWindow(this));
  reset_window_ = registry_.add(new ResetWindow(this));
  prefs_window_ = registry_.add(new PrefsWindow(this));
  active_window_ = registry_.add(new ActiveWindow(this));
  none_end_window_ = registry_.add(new NoneEndWindow(this));
  end_round_window_ = registry_.add(new EndRoundWindow(this));
  perks_window_ = registry_.add(new PerksWindow(this));
  perks_fail_window_ = registry_.add(new PerksFailWindow(this));
  odds_table_window_ = registry_.add(new OddsTableWindow(this));
  history_window_ = registry_.add(new HistoryWindow(this));
  draw_log_window_ = registry_.add(new DrawLogWindow(this));
  registry_.show_only(play_window_);
  new ScreenFocus(registry_.screens(), this);
  new FocusRing(this);
  test_window_ = new TestWindow(this);
  test_window_->raise();
  help_window_ = new HelpWindow(this);

  frame_clock_.add_client({[this](double elapsed) { play_window_->update_frame(elapsed); },
                           [this] { return play_window_->wants_frames(); }});
  frame_clock_.add_client({[this](double elapsed) { test_window_->update_frame(elapsed); },
                           [this] { return test_window_->wants_frames(); }});
  connect(play_window_, &PlayWindow::animation_started, &frame_clock_, &FrameClock::wake);
  drive_by_frames(frame_clock_, choose_window_);
  drive_by_frames(frame_clock_, edit_window_);
  drive_by_frames(frame_clock_, add_card_window_);
  platform::SaveMonitor::set_listener(
      [this](bool saving_works) { play_window_->set_save_notice(!saving_works); });
  // Without a data folder nothing can be saved, from the first change on.
  play_window_->set_save_notice(!platform::SaveMonitor::saving_works() || !platform::data_dir());
  asset_notice_ = new AssetNotice(this);
  asset_notice_->set_search(platform::Assets::search());
  kept_file_notice_ = new KeptFileNotice(play_window_);
  deck_.set_kept_copy_listener([this](const Deck::KeptCopy& kept) {
    say_on_console(kept_file_notice_->tell(display_name_of(QString::fromStdString(kept.deck_name)),
                                           QString::fromStdString(kept.file_name),
                                           kept.composition_kept));
  });
  platform::FileGuard::set_listener([this](const platform::FileGuard::KeptCopy& kept) {
    say_on_console(
        kept_file_notice_->tell_file(QString::fromStdString(kept.file.filename().string()),
                                     QString::fromStdString(kept.copy.filename().string())));
  });
}

void Brevask::start_up() {
  // Before any file of the table is read, and before the temporary files of a take-back that a
  // kill cut short could go: opening the history finishes that take-back.
  open_history();
  // A save cut short by a crash or power cut leaves its temporary file beside the real one.
  if (const auto folder = platform::data_dir()) {
    platform::SettingsFile::remove_stale_temporary_files(*folder);
    platform::SettingsFile::remove_stale_temporary_files(*folder / DeckKnowledge::FOLDER);
  }
  const std::unordered_set<std::string> images = platform::Assets::listing();
  char_data_.fill_in_textures(images);
  deck_data_.fill_in_decks();
  deck_data_.fill_in_textures(images);
  deck_.set_data(&deck_data_);
  // Until a deck is active the shared deck holds the nameless common deck, never an empty one.
  deck_.load_empty_deck();
  play_window_->set_deck(deck_);
  perks_.set_data(&perks_data_);
  perks_.set_deck_data(&deck_data_);
  perks_window_->set_perks(&perks_);
  load_config();
  update_decks();
  load_odds_view();
  // What start-up itself wrote (a deck dealt for the first time) is where the history starts.
  if (history_) history_->listen();
  load_motion_view();
  load_theme_view();
}

void Brevask::load_config() {
  const auto path = AppSettings::path();
  const std::optional<AppSettings> stored =
      path ? AppSettings::load_guarded(*path, settings_may_save_) : std::nullopt;
  if (!stored) {
    deck_list_.clear();
    active_deck_.reset();
    return;
  }
  deck_list_.clear();
  for (const std::string& name : stored->deck_list) deck_list_.append(QString::fromStdString(name));
  active_deck_ = to_qt(stored->active_deck);
  apply_preferences(*stored);
}

AppSettings Brevask::current_settings() const {
  AppSettings settings;
  for (const QString& name : deck_list_) settings.deck_list.push_back(name.toStdString());
  settings.active_deck = to_std(active_deck_);
  settings.swap = play_window_->is_swapped();
  settings.tap_to_draw = play_window_->is_tap_to_draw();
  settings.qv_icons = deck_data_.uses_qv_icons();
  settings.qv_perks = deck_data_.uses_qv_perks();
  return settings;
}

void Brevask::save_config() {
  const auto path = AppSettings::path();
  if (!path) return;
  if (!settings_may_save_) {
    platform::SaveMonitor::report(*path, false);
    return;
  }
  current_settings().save(*path);
}

// Each preference is held once, by what it changes, and set here only. Start-up comes here
// before any deck is shown, so only a change on a shown deck redraws its icons and reloads its
// perks. True when a preference changed.
bool Brevask::apply_preferences(const AppSettings& wanted) {
  const AppSettings before = current_settings();
  if (wanted.swap != before.swap) play_window_->swap_decks(wanted.swap);
  // Also when unchanged: it refreshes the discard pile's hint.
  play_window_->set_tap_to_draw(wanted.tap_to_draw);
  const bool deck_shown = play_window_->get_active_deck().has_value();
  if (wanted.qv_icons != before.qv_icons) {
    deck_data_.swap_qv_icons(wanted.qv_icons);
    perks_.set_qv_icons(wanted.qv_icons);
    if (deck_shown) play_window_->redraw_icons();
  }
  if (wanted.qv_perks != before.qv_perks) {
    deck_data_.swap_qv_perks(wanted.qv_perks);
    perks_.swap_qv_perks(wanted.qv_perks);
    if (deck_shown) init_perks_for_active_deck();
  }
  return wanted.swap != before.swap || wanted.tap_to_draw != before.tap_to_draw ||
         wanted.qv_icons != before.qv_icons || wanted.qv_perks != before.qv_perks;
}

void Brevask::update_decks() {
  play_window_->set_deck_list(deck_list_, char_data_);
  update_active_deck();
}

void Brevask::update_active_deck() {
  if (!active_deck_ || !deck_list_.contains(*active_deck_)) {
    active_deck_ = deck_list_.isEmpty() ? std::nullopt : std::optional<QString>(deck_list_.first());
  }
  const platform::Texture icon = active_icon();
  play_window_->set_active_deck(active_deck_, icon);
  active_window_->set_class_icon(icon);
  init_perks_for_active_deck();
}

void Brevask::change_active_deck(const QString& in_name) {
  if (active_deck_ == in_name) return;
  active_deck_ = in_name;
  active_window_->set_class_icon(active_icon());
  save_config();
  init_perks_for_active_deck();
  record_step(StepKind::DECK_SWITCHED);
}

platform::Texture Brevask::active_icon() const {
  if (!active_deck_) return std::nullopt;
  return char_data_.get_texture(active_deck_->toStdString());
}

void Brevask::init_perks_for_active_deck() {
  const std::optional<std::string> name = to_std(active_deck_);
  perks_.init_perks(name ? std::optional<std::string_view>(*name) : std::nullopt);
}

void Brevask::switch_screen(QWidget* from, QWidget* to) {
  from->hide();
  to->show();
}

QWidget* Brevask::visible_screen() const {
  return registry_.visible();
}

int Brevask::visible_screen_count() const {
  return registry_.visible_count();
}

void Brevask::advance_frame(double elapsed_seconds) {
  frame_clock_.advance(elapsed_seconds);
}

void Brevask::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place_screens();
  window_changed();
}

// The driver's toggle has a strip of its own along the bottom, so that no press meant for a
// screen's control or title can ever land on it.
QRect Brevask::screen_area() const {
  return rect().adjusted(0, 0, 0, -TestWindow::SIZE.height());
}

void Brevask::place_screens() {
  for (QWidget* screen : registry_.screens()) screen->setGeometry(screen_area());
  test_window_->move(0, screen_area().bottom() + 1);
  asset_notice_->place_in(screen_area());
  asset_notice_->raise();
}

void Brevask::keyPressEvent(QKeyEvent* event) {
  if (event->keyCombination() == window_key(WindowAction::FULL_SCREEN)) {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    return;
  }
  QWidget::keyPressEvent(event);
}
