// The whole window of the play screen repainted at each frame of a draw's flip, at 1280 by 800:
// ten chosen decks on the icon bar, the drawn card dragged from the deck pile and released on
// the discard pile, then the per-frame update and a synchronous repaint of every pixel. A
// frame of the display's rate is about 16 ms; this is what one costs at most.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/instruction_counter.h"
#include "bench/processor_time.h"
#include "model/attack_choice.h"
#include "model/card_modifier.h"
#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "platform/random.h"
#include "ui/decode_ahead.h"
#include "ui/play/play_window.h"

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr QSize WINDOW_SIZE{1280, 800};
// The most a table waits for its images to be decoded ahead before a draw.
constexpr qint64 SETTLE_MS = 5000;
const QStringList CHOSEN_DECKS = {"lantern", "anchor", "hourglass", "crown",   "feather",
                                  "compass", "owl",    "lotus",     "serpent", "monsters"};

// Never destroyed: at exit Qt's own globals go first, and an application destroyed after them
// crashes the process.
void start_offscreen_application() {
  static int argc = 1;
  static char name[] = "bench_play_frame";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static const QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// The play screen of a freshly chosen table, in a data folder of its own.
class DrawTable {
 public:
  // With `two_attacks`, each draw is an advantage draw, as the controller makes it.
  explicit DrawTable(bool two_attacks = false)
      : data_dir_(std::filesystem::temp_directory_path() / "brevask_bench_play_frame") {
    std::filesystem::remove_all(data_dir_);
    ::setenv("BREVASK_DATA_DIR", data_dir_.c_str(), 1);
    char_data_.fill_in_textures();
    deck_data_.fill_in_decks();
    deck_data_.fill_in_textures();
    deck_.set_data(&deck_data_);
    deck_.set_random(std::make_unique<platform::Random>(11));
    window_.set_deck(deck_);
    // In the controller's place: the draw is made and saved before the flip starts.
    QObject::connect(&window_, &PlayWindow::draw_card, [this, two_attacks] {
      if (!two_attacks) {
        deck_.draw_card();
        deck_.save_config();
        window_.flip_drawn_card();
        return;
      }
      const CardList first = draw_attack();
      const CardList second = draw_attack();
      window_.flip_drawn_card();
      window_.show_two_attacks(TwoAttacks::ADVANTAGE, first, second);
      window_.set_next_draw(std::nullopt);  // spent
    });
    window_.set_deck_list(CHOSEN_DECKS, char_data_);
    const QString& active = CHOSEN_DECKS.first();
    window_.set_active_deck(active, char_data_.get_texture(active.toStdString()));
    window_.resize(WINDOW_SIZE);
    window_.show();
    QApplication::processEvents();
  }
  ~DrawTable() { std::filesystem::remove_all(data_dir_); }

  PlayWindow& window() { return window_; }

  // As a player would before the next draw: asks for it (an advantage draw at the two-attack
  // table, as Shift+Space does) and waits while the screen decodes its images ahead, as it
  // does between a player's draws.
  void get_ready(bool two_attacks) {
    if (two_attacks) window_.set_next_draw(TwoAttacks::ADVANTAGE);
    QElapsedTimer waited;
    waited.start();
    do {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (window_.decode_ahead().waiting() > 0 && waited.elapsed() < SETTLE_MS);
  }

  CardList draw_attack() {
    CardList cards;
    while (deck_.get_draw_count() > 0) {
      deck_.draw_card();
      deck_.save_config();
      cards.push_back(*deck_.get_discard_card(deck_.get_discard_count()));
      if (!AttackChoice::goes_on_after(card_modifier(cards.back()))) break;
    }
    return cards;
  }

  // Holds the top card of the deck pile and lets go of it over the shown discard, which draws
  // and starts the flip. A deck drawn to the end is shuffled first.
  void drag_to_discard() {
    if (deck_.get_draw_count() == 0) {
      deck_.shuffle(0);
      window_.set_decks(0);
    }
    const QPoint from = centre_of("DeckPile");
    const QPoint to = centre_of("TopDiscard");
    // The pressed widget keeps the pointer until the release, as Qt's implicit grab does.
    QWidget* grabber = window_.childAt(from);
    send(grabber, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(grabber, QEvent::MouseMove, to, Qt::LeftButton);
    send(grabber, QEvent::MouseButtonRelease, to, Qt::NoButton);
  }

 private:
  QPoint centre_of(const char* element) const {
    const QWidget* widget = window_.findChild<QWidget*>(element);
    return widget->mapTo(&window_, widget->rect().center());
  }

  void send(QWidget* target, QEvent::Type type, QPoint window_point, Qt::MouseButtons held) {
    const QPoint local = target->mapFrom(&window_, window_point);
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, held, {});
    QApplication::sendEvent(target, &event);
  }

  std::filesystem::path data_dir_;
  CharData char_data_;
  DeckData deck_data_;
  Deck deck_;
  PlayWindow window_;
};

// A gesture that no longer draws would leave nothing to time but idle frames.
bool flips(PlayWindow& window) {
  return window.animating() == AnimationKind::ANIMATE_FLIP;
}

void BM_FlipFrameFullRepaint(benchmark::State& state) {
  start_offscreen_application();
  DrawTable table;
  table.drag_to_discard();
  if (!flips(table.window())) state.SkipWithError("the drag onto the discard pile drew nothing");
  for (auto _ : state) {
    if (!table.window().is_animating()) {
      state.PauseTiming();
      QApplication::processEvents();
      table.drag_to_discard();
      if (!flips(table.window())) state.SkipWithError("a later drag drew nothing");
      state.ResumeTiming();
    }
    table.window().update_frame(FRAME_SECONDS);
    table.window().repaint();
  }
}
BENCHMARK(BM_FlipFrameFullRepaint)->Unit(benchmark::kMicrosecond);

// An advantage draw: the flip, then both attacks over the piles, their cards turning in turn.
// Aim: no frame above twice the median frame of a single flip; "slowest_frame_us" is the
// slowest frame of the run in processor time (the first after the attacks appear, which lays
// them out, and "slowest_later_frame_us" the rest), to set beside BM_FlipFrameFullRepaint's CPU
// median.
void BM_TwoAttackFrameFullRepaint(benchmark::State& state) {
  start_offscreen_application();
  DrawTable table(true);
  table.drag_to_discard();
  double slowest = 0;
  double slowest_first = 0;
  bool first = true;
  for (auto _ : state) {
    if (!table.window().is_animating()) {
      state.PauseTiming();
      QApplication::processEvents();
      table.window().hide_two_attacks();  // Done pressed
      table.drag_to_discard();
      first = true;
      state.ResumeTiming();
    }
    const double start = thread_cpu_microseconds();
    table.window().update_frame(FRAME_SECONDS);
    table.window().repaint();
    const double took = thread_cpu_microseconds() - start;
    (first ? slowest_first : slowest) = std::max(first ? slowest_first : slowest, took);
    first = false;
  }
  state.counters["slowest_frame_us"] = std::max(slowest, slowest_first);
  state.counters["slowest_later_frame_us"] = slowest;
}
BENCHMARK(BM_TwoAttackFrameFullRepaint)->Unit(benchmark::kMicrosecond);

// One frame's cost, in instructions (the steady figure on a busy machine) and processor time.
struct FrameCost {
  long long instructions = 0;
  double microseconds = 0;
  int draw = 0;   // of the run, from 0
  int frame = 0;  // of its draw, from 0
};

// Every frame of `draws` draws from the drag onto the discard pile until the table is still.
std::vector<FrameCost> frames_of_draws(DrawTable& table, bool two_attacks,
                                       const InstructionCounter& counter, int draws) {
  std::vector<FrameCost> frames;
  for (int draw = 0; draw < draws; ++draw) {
    table.window().hide_two_attacks();  // Done pressed
    table.get_ready(two_attacks);
    table.drag_to_discard();
    for (int frame = 0; table.window().is_animating(); ++frame) {
      const long long instructions = counter.count();
      const double start = thread_cpu_microseconds();
      table.window().update_frame(FRAME_SECONDS);
      table.window().repaint();
      frames.push_back(
          {counter.count() - instructions, thread_cpu_microseconds() - start, draw, frame});
    }
    QApplication::processEvents();
  }
  return frames;
}

template <typename Field>
double median_of(std::vector<FrameCost> frames, Field field) {
  std::sort(frames.begin(), frames.end(),
            [field](const FrameCost& a, const FrameCost& b) { return a.*field < b.*field; });
  if (frames.empty()) return 0;
  const std::size_t middle = frames.size() / 2;
  return static_cast<double>(frames[middle].*field);
}

template <typename Field>
FrameCost slowest_frame(const std::vector<FrameCost>& frames, Field field) {
  const auto slowest = std::max_element(
      frames.begin(), frames.end(),
      [field](const FrameCost& a, const FrameCost& b) { return a.*field < b.*field; });
  return slowest == frames.end() ? FrameCost{} : *slowest;
}

template <typename Field>
double slowest_of(const std::vector<FrameCost>& frames, Field field) {
  return static_cast<double>(slowest_frame(frames, field).*field);
}

// The frames of both kinds of draw, in the order drawn.
struct AimFrames {
  std::vector<FrameCost> single;
  std::vector<FrameCost> two;
};

AimFrames play_aim_draws() {
  constexpr int DRAWS = 12;
  const InstructionCounter counter;
  AimFrames frames;
  // One table at a time: both keep their files in the same folder.
  {
    DrawTable table;
    frames.single = frames_of_draws(table, false, counter, DRAWS);
  }
  DrawTable table(true);
  frames.two = frames_of_draws(table, true, counter, DRAWS);
  return frames;
}

// A run of the aim's draws in a process of its own writes its frames to the file this names.
constexpr const char* RUN_FILE = "BREVASK_FRAME_AIM_RUN_FILE";

void write_frames(const AimFrames& frames, const char* path) {
  std::ofstream out(path);
  for (const auto& [kind, list] : {std::pair{'s', &frames.single}, std::pair{'t', &frames.two}}) {
    for (const FrameCost& frame : *list) {
      out << kind << ' ' << frame.instructions << ' ' << frame.microseconds << ' ' << frame.draw
          << ' ' << frame.frame << '\n';
    }
  }
}

std::optional<AimFrames> read_frames(const std::string& path) {
  std::ifstream in(path);
  AimFrames frames;
  char kind = 0;
  FrameCost frame;
  while (in >> kind >> frame.instructions >> frame.microseconds >> frame.draw >> frame.frame) {
    (kind == 's' ? frames.single : frames.two).push_back(frame);
  }
  if (frames.single.empty() || frames.two.empty()) return std::nullopt;
  return frames;
}

// One run of the aim's draws in a fresh process: the first showing of everything costs there
// what it costs a player, which a second run in this process would find ready.
std::optional<AimFrames> run_in_fresh_process() {
  const std::string path =
      (std::filesystem::temp_directory_path() / "brevask_bench_frame_aim_run").string();
  std::filesystem::remove(path);
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(RUN_FILE), QString::fromStdString(path));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.setStandardOutputFile(QProcess::nullDevice());
  child.start(QStringLiteral("/proc/self/exe"),
              {QStringLiteral("--benchmark_filter=^BM_TwoAttackFrameAim/")});
  if (!child.waitForFinished(-1) || child.exitCode() != 0) return std::nullopt;
  std::optional<AimFrames> frames = read_frames(path);
  std::filesystem::remove(path);
  return frames;
}

// Each frame's least cost over the runs: the same draws from the same seed make the same
// frames in every run, and a frame's least cost is the one the machine disturbed least.
void keep_least(std::vector<FrameCost>& least, const std::vector<FrameCost>& run) {
  for (std::size_t i = 0; i < least.size(); ++i) {
    least[i].instructions = std::min(least[i].instructions, run[i].instructions);
    least[i].microseconds = std::min(least[i].microseconds, run[i].microseconds);
  }
}

// Aim: no frame of a two-attack draw above twice the median frame of a single flip, judged in
// instructions where the processor's counter can be read (times on this machine wander with
// its load), in processor time otherwise; both are reported. Every frame of each draw counts,
// the first after the attacks appear included. The draws are played RUNS times, each run in a
// fresh process, and each frame is judged by its least cost over the runs: the slowest of some
// 700 frames of one run is otherwise whichever frame the machine happened to disturb, a steady
// frame as often as a heavy one. "*_one_run" figures are those of the first run alone.
void BM_TwoAttackFrameAim(benchmark::State& state) {
  start_offscreen_application();
  if (const char* run_file = std::getenv(RUN_FILE)) {
    for (auto _ : state) write_frames(play_aim_draws(), run_file);
    return;
  }
  constexpr int RUNS = 5;
  const bool counted = InstructionCounter().works();
  AimFrames least;
  AimFrames first;
  for (auto _ : state) {
    for (int run = 0; run < RUNS; ++run) {
      const std::optional<AimFrames> frames = run_in_fresh_process();
      if (!frames || (run > 0 && (frames->single.size() != least.single.size() ||
                                  frames->two.size() != least.two.size()))) {
        state.SkipWithError("a run of the draws failed or drew other frames");
        return;
      }
      if (run == 0) {
        first = least = *frames;
        continue;
      }
      keep_least(least.single, frames->single);
      keep_least(least.two, frames->two);
    }
  }
  const double median_instructions = median_of(least.single, &FrameCost::instructions);
  const double slowest_instructions = slowest_of(least.two, &FrameCost::instructions);
  const double median_us = median_of(least.single, &FrameCost::microseconds);
  const double slowest_us = slowest_of(least.two, &FrameCost::microseconds);
  const bool met =
      counted ? slowest_instructions <= 2 * median_instructions : slowest_us <= 2 * median_us;
  state.counters["single_median_kinstr"] = median_instructions / 1e3;
  state.counters["two_slowest_kinstr"] = slowest_instructions / 1e3;
  state.counters["single_median_us"] = median_us;
  // A single flip's own first frame, beside which the two attacks' slowest is to be read.
  state.counters["single_slowest_us"] = slowest_of(least.single, &FrameCost::microseconds);
  state.counters["single_slowest_kinstr"] =
      slowest_of(least.single, &FrameCost::instructions) / 1e3;
  state.counters["two_slowest_us"] = slowest_us;
  // Which frame it is: the draw of the run and the frame of that draw, each from 0.
  const FrameCost two_slowest = counted ? slowest_frame(least.two, &FrameCost::instructions)
                                        : slowest_frame(least.two, &FrameCost::microseconds);
  state.counters["two_slowest_draw"] = two_slowest.draw;
  state.counters["two_slowest_frame"] = two_slowest.frame;
  state.counters["single_median_us_one_run"] = median_of(first.single, &FrameCost::microseconds);
  state.counters["two_slowest_us_one_run"] = slowest_of(first.two, &FrameCost::microseconds);
  state.SetLabel(std::string(met ? "MET" : "MISSED") + " by " +
                 (counted ? "instructions" : "processor time") +
                 ": slowest two-attack frame within twice a single flip's median, each frame's "
                 "least of " +
                 std::to_string(RUNS) + " runs");
}
BENCHMARK(BM_TwoAttackFrameAim)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
