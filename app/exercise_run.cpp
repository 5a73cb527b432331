/*
 * Runs the whole program unattended for a number of driver ticks and checks after each one that
 * its rules still hold. run() advances the window frame by frame until the driver has ticked,
 * letting go of held cards at random points on the way, then checks the shared deck, the editor's
 * copy, the visible screens and the files in the data folder, and last gives the history soak its
 * turn. The random choices derive from one seed, which is printed with the result. The first
 * broken rule ends the run with 1 and the latest actions; a full run gives 0, a refused one 2.
 */
#include "app/exercise_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/app_settings.h"
#include "app/brevask.h"
#include "model/deck.h"
#include "platform/data_dir.h"
#include "platform/settings_file.h"
#include "ui/console_log.h"
#include "ui/dialogs/test_window.h"
#include "ui/play/play_window.h"

namespace {

// Measured in the window's own time, not the wall clock: run() divides it by the length of a
// frame, so a slow machine does not trip it.
constexpr double SECONDS_PER_TICK_LIMIT = 10.0;
// The driver's generator takes the seed itself and the shared deck's the next number.
constexpr std::uint64_t SOAK_SEED_OFFSET = 2;
// With seed 7 the driver gets 7, the shared deck 8, the soak 9 and the history soak 10, so no two
// start from the same number.
constexpr std::uint64_t HISTORY_SEED_OFFSET = 3;

std::uint64_t clock_seed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The sizes are compared first: for a text shorter than the ending the unsigned subtraction would
// wrap round and compare() would throw.
bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Gives the reason the file is wrong, or nothing when it is sound. Both tick lists must be there
// as arrays; an empty array passes, and a tick count of 0 does too.
std::optional<std::string> check_perk_file(const std::filesystem::path& file) {
  platform::SettingsFile perks;
  if (!perks.load(file)) return "perk file does not load: " + file.string();
  for (const char* key : {"perks_checks", "equip_checks"}) {
    const auto& list = perks.get("Perks", key);
    if (!list.is_array()) return "perk file lacks " + std::string(key) + ": " + file.string();
    for (const auto& ticks : list) {
      const auto count = platform::SettingsFile::to_int(ticks);
      if (!count || *count < 0) return "perk file holds a bad tick count: " + file.string();
    }
  }
  return std::nullopt;
}

}  // namespace

// The two generators are built from seed_, and members are initialised in the order they are
// declared, so seed_ must stay declared ahead of both.
ExerciseRun::ExerciseRun(Brevask& window, long ticks, std::optional<std::uint64_t> seed)
    : window_(window),
      play_window_(window.findChild<PlayWindow*>()),
      ticks_(ticks),
      seed_(seed.value_or(clock_seed())),
      soak_rando_(seed_ + SOAK_SEED_OFFSET),
      history_soak_(window, seed_ + HISTORY_SEED_OFFSET,
                    [this](const QString& line) { remember(line); }) {}

void ExerciseRun::remember(const QString& line) {
  recent_lines_.append(line);
  if (recent_lines_.size() > RECENT_LINES) recent_lines_.removeFirst();
}

int ExerciseRun::fail(long tick, const std::string& why) const {
  std::fprintf(stderr, "exercise: violation after tick %ld (seed %llu): %s\nlast actions:\n", tick,
               static_cast<unsigned long long>(seed_), why.c_str());
  for (const QString& line : recent_lines_) std::fprintf(stderr, "  %s\n", qPrintable(line));
  return 1;
}

int ExerciseRun::run() {
  // The soak chooses, edits, resets and shuffles whatever decks it meets: never the user's own.
  if (!platform::data_dir_is_chosen()) {
    std::fprintf(stderr,
                 "exercise: it changes every deck it meets, so it runs only in a data folder of "
                 "its own:\nBREVASK_DATA_DIR=FOLDER brevask --exercise TICKS, or make soak\n");
    return 2;
  }
  ConsoleLog::set_sink([this](const QString& line) { remember(line); });
  // Connected before the exercise starts, so that the first tick is counted too; the loop below
  // waits on this count.
  QObject::connect(&window_.driver(), &TestWindow::test_tick, [this] { ++ticks_seen_; });
  window_.start_exercise(seed_);
  QElapsedTimer wall_clock;
  wall_clock.start();
  const double frame_limit = SECONDS_PER_TICK_LIMIT / FRAME_SECONDS;
  for (long tick = 1; tick <= ticks_; ++tick) {
    // The mode is not switched while a release is planned, as a card is then still held. A
    // negative release_in_ means that none is planned.
    if (tick > stretch_end_ && release_in_ < 0) next_stretch_at(tick);
    for (int frame = 0; ticks_seen_ < tick; ++frame) {
      if (frame > frame_limit) return fail(tick, "the driver stopped ticking");
      // Counts down by one a frame. A planned 2 becomes 1, then 0, and the third frame lets the
      // card go and leaves -1, which is the idle value again.
      if (release_in_ >= 0 && release_in_-- == 0) release_at_random_point();
      window_.advance_frame(FRAME_SECONDS);
    }
    QCoreApplication::processEvents();
    if (const auto why = find_violation()) return fail(tick, *why);
    plan_release();
    // Worked out after plan_release(), so a card picked up in this very tick already counts as a
    // busy table; Brevask refuses to take back or redo during a drag.
    const bool table_idle = window_.visible_screen() == play_window_ && release_in_ < 0;
    if (const auto why = history_soak_.after_tick(table_idle)) return fail(tick, *why);
  }
  ConsoleLog::set_sink({});
  const double seconds = static_cast<double>(wall_clock.elapsed()) / 1000.0;
  std::printf(
      "exercise: %ld ticks in %.1f s (%.0f ticks/s), seed %llu, no violation; %d take-backs, %d "
      "of them redone\n",
      ticks_, seconds, seconds > 0 ? static_cast<double>(ticks_) / seconds : 0.0,
      static_cast<unsigned long long>(seed_), history_soak_.take_backs(), history_soak_.redos());
  return 0;
}

// The two modes take turns in stretches of random length, the first in drag mode.
void ExerciseRun::next_stretch_at(long tick) {
  window_.use_tap_to_draw(stretch_end_ > 0 && !play_window_->is_tap_to_draw());
  // A stretch drawn as 50 at tick 1 ends with tick 51, and the mode changes at tick 52 or, if a
  // card is held then, after its release.
  stretch_end_ = tick + soak_rando_.uniform(SHORTEST_STRETCH, LONGEST_STRETCH);
}

// Only a press of the driver holds a card; a press in tap-to-draw mode never does.
void ExerciseRun::plan_release() {
  if (release_in_ >= 0 || play_window_->dragging() == DragKind::DRAG_NONE) return;
  // A draw of 0 lets the card go in the next frame that runs.
  release_in_ = soak_rando_.uniform(0, MOST_FRAMES_HELD);
}

// The card moves to a random point of the window and is let go there: on a pile, beside it or
// anywhere else.
void ExerciseRun::release_at_random_point() {
  const QPointF point(soak_rando_.uniform(0, play_window_->width() - 1),
                      soak_rando_.uniform(0, play_window_->height() - 1));
  const QPointF global = play_window_->mapToGlobal(point);
  // The move comes first, with the left button held, so the drag reaches the point before the
  // release there. sendEvent() delivers at once and does not take ownership, which is why both
  // events can live on the stack.
  QMouseEvent move(QEvent::MouseMove, point, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(play_window_, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(play_window_, &release);
}

std::optional<std::string> ExerciseRun::find_violation() const {
  std::string why;
  if (!window_.shared_deck().check_invariants(&why)) return "shared deck: " + why;
  if (const Deck* copy = window_.editor_copy()) {
    for (int id = 0; id < copy->get_card_data_count(); ++id) {
      // A count of -1 is allowed in the editor's copy; -2 is a violation.
      if (copy->get_card(id)->count < -1)
        return "editor copy: count below -1 at card id " + std::to_string(id);
    }
  }
  if (window_.visible_screen_count() != 1)
    return std::to_string(window_.visible_screen_count()) + " screens are visible, not one";
  return check_files();
}

std::optional<std::string> ExerciseRun::check_files() const {
  const auto folder = platform::data_dir();
  if (!folder) return "there is no data folder";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".cfg.bad") != std::string::npos) return "a file was found broken: " + name;
    if (platform::SettingsFile::is_temporary_file_name(name))
      return "a save left its temporary file behind: " + name;
    if (!ends_with(name, ".cfg")) continue;
    // The files with a fixed name and the perk files are sorted out first, because whatever .cfg
    // remains is read as a deck.
    if (name == "brevask.cfg") {
      if (!AppSettings::load(entry.path())) return "brevask.cfg does not load";
    } else if (name == "brevask_view.cfg") {
      // Whatever values it holds read as a view, but the file itself must load.
      if (!platform::SettingsFile().load(entry.path())) return "brevask_view.cfg does not load";
    } else if (ends_with(name, "_perks.cfg")) {
      if (auto why = check_perk_file(entry.path())) return why;
    } else {
      const std::string stem = name.substr(0, name.size() - 4);
      // A separate deck reads the file, so the check leaves the shared one alone. It needs the
      // card data and the listener before load_config(), since the listener is what reports a file
      // set aside during the load.
      Deck stored;
      stored.set_data(window_.shared_deck().get_data());
      bool set_aside = false;
      stored.set_kept_copy_listener([&set_aside](const Deck::KeptCopy&) { set_aside = true; });
      stored.load_config(stem);
      if (set_aside) return "deck file invalid: " + name;
      std::string why;
      if (!stored.check_invariants(&why)) return "deck file " + name + ": " + why;
      const Deck& shared = window_.shared_deck();
      // Holds after each tick because deck changes are saved before they are shown. Just the deck
      // in play can be compared this way; the others are checked by their invariants alone.
      if (shared.get_name() == stem && !stored.same_state_as(shared))
        return "the shared deck differs from its file " + name + ": a change was not saved";
    }
  }
  return std::nullopt;
}
