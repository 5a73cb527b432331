// The history of the table beside the draws it records, with ten chosen decks on disk: the cost
// a history step adds to a draw and its save, taking one step back and redoing it, and the size
// and first reading of a history of ten thousand steps. The judged ones say MET or MISSED in
// their label.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_catalogue.h"
#include "bench/bench_data_folder.h"
#include "model/char_data.h"
#include "model/deck.h"
#include "model/draw_log.h"
#include "model/history.h"
#include "platform/random.h"
#include "platform/settings_file.h"

namespace {

constexpr int TABLE_DECKS = 10;
constexpr int LONG_HISTORY_STEPS = 10'000;
// The aims: a draw with its step against the draw alone, a move of the history, the folder.
constexpr double MOST_STEP_RATIO = 1.2;
constexpr double MOST_MOVE_MS = 5.0;
constexpr double MOST_FOLDER_BYTES = 5'000'000;
// Timed one at a time; the medians are judged, since a shared disk now and then stalls a sync.
constexpr int DRAW_SAMPLES = 1000;
constexpr int MOVE_SAMPLES = 400;

using Clock = std::chrono::steady_clock;

template <typename Action>
double microseconds_of(Action&& action) {
  const auto start = Clock::now();
  action();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<long>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

const char* verdict(bool met) {
  return met ? "MET" : "MISSED";
}

// Ten decks with their files, as at a table of ten chosen decks, the shared deck holding the
// first.
class Table {
 public:
  Table() {
    deck_.set_data(&catalogue());
    deck_.set_random(std::make_unique<platform::Random>(7));
    for (int i = TABLE_DECKS - 1; i >= 0; --i) deck_.load_config(name(i));
  }

  static std::string name(int index) {
    return std::string(CharData::ICONS[static_cast<std::size_t>(index)]);
  }

  Deck& deck() { return deck_; }
  const std::filesystem::path& folder() const { return folder_.path(); }

  void draw_and_save() {
    if (deck_.get_draw_count() == 0) deck_.shuffle(0);
    deck_.draw_card();
    deck_.save_config();
  }

  // The controller's draw: the odds of the card to come, the draw, its save and its step.
  void draw_save_and_record(History& history) {
    if (deck_.get_draw_count() == 0) {
      deck_.shuffle(0);
      deck_.save_config();
      history.record({StepKind::SHUFFLE, *deck_.get_name(), std::nullopt, 0, std::nullopt});
    }
    const DrawOdds odds = DrawLog::next_card_odds(deck_);
    deck_.draw_card();
    deck_.save_config();
    history.record({StepKind::DRAW, *deck_.get_name(),
                    *deck_.get_discard_card(deck_.get_discard_count()), 0, odds});
  }

 private:
  TempDataFolder folder_;
  Deck deck_;
};

// The draw alone (no history listening) and the draw with its step, on the same table, in turn
// A B, B A, A B, ..., so that a drift of the machine's speed touches both alike.
void BM_DrawWithItsStepAgainstTheDrawAlone(benchmark::State& state) {
  for (auto _ : state) {
    Table table;
    History history(table.folder());
    std::vector<double> alone;
    std::vector<double> with_step;
    const auto draw_alone = [&] {
      platform::SettingsFile::set_save_observer(nullptr);
      alone.push_back(microseconds_of([&] { table.draw_and_save(); }));
    };
    const auto draw_with_step = [&] {
      history.listen();
      with_step.push_back(microseconds_of([&] { table.draw_save_and_record(history); }));
    };
    for (int pair = 0; pair < DRAW_SAMPLES; ++pair) {
      // A shuffle is neither's cost: it is made, saved and noted outside the timing.
      if (table.deck().get_draw_count() < 2) {
        table.deck().shuffle(0);
        table.deck().save_config();
      }
      if (pair % 2 == 0) {
        draw_alone();
        draw_with_step();
      } else {
        draw_with_step();
        draw_alone();
      }
    }
    platform::SettingsFile::set_save_observer(nullptr);
    const double ratio = median(with_step) / median(alone);
    state.counters["alone_us"] = median(alone);
    state.counters["with_step_us"] = median(with_step);
    state.counters["ratio"] = ratio;
    state.SetLabel(verdict(ratio <= MOST_STEP_RATIO));
  }
}
BENCHMARK(BM_DrawWithItsStepAgainstTheDrawAlone)->Iterations(1)->Repetitions(1);

// Each take-back and each redo timed alone, the newest step on a table of ten decks on disk.
void judge_moves(benchmark::State& state, History& history) {
  std::vector<double> backs;
  std::vector<double> redos;
  for (int pair = 0; pair < MOVE_SAMPLES; ++pair) {
    backs.push_back(microseconds_of([&] { history.take_back(); }));
    redos.push_back(microseconds_of([&] { history.redo(); }));
  }
  const double slower = std::max(median(backs), median(redos));
  state.counters["take_back_us"] = median(backs);
  state.counters["redo_us"] = median(redos);
  state.SetLabel(verdict(slower <= MOST_MOVE_MS * 1000.0));
}

void BM_TakeBackOrRedoADrawEachTimed(benchmark::State& state) {
  for (auto _ : state) {
    Table table;
    History history(table.folder());
    history.listen();
    for (int i = 0; i < 12; ++i) table.draw_save_and_record(history);
    judge_moves(state, history);
  }
}
BENCHMARK(BM_TakeBackOrRedoADrawEachTimed)->Iterations(1)->Repetitions(1);

// The newest step was a draw; each iteration takes it back and redoes it.
void BM_TakeBackAndRedoADraw(benchmark::State& state) {
  Table table;
  History history(table.folder());
  history.listen();
  for (int i = 0; i < 12; ++i) table.draw_save_and_record(history);
  for (auto _ : state) {
    history.take_back();
    history.redo();
  }
}
BENCHMARK(BM_TakeBackAndRedoADraw)->Unit(benchmark::kMicrosecond);

// The largest step of a table of ten: an end of round that shuffled every deck.
void record_end_of_round(History& history) {
  Deck other;
  other.set_data(&catalogue());
  other.set_random(std::make_unique<platform::Random>(3));
  for (int i = 0; i < TABLE_DECKS; ++i) {
    other.load_config(Table::name(i));
    for (int drawn = 0; drawn < 8; ++drawn) other.draw_card();
    other.save_config();
  }
  history.absorb();
  for (int i = 0; i < TABLE_DECKS; ++i) {
    other.load_config(Table::name(i));
    other.shuffle(0);
    other.save_config();
  }
  history.record({StepKind::END_OF_ROUND, "", std::nullopt, TABLE_DECKS, std::nullopt});
}

void BM_TakeBackAndRedoAnEndOfRoundOfTenDecks(benchmark::State& state) {
  Table table;
  History history(table.folder());
  history.listen();
  record_end_of_round(history);
  for (auto _ : state) {
    history.take_back();
    history.redo();
  }
}
BENCHMARK(BM_TakeBackAndRedoAnEndOfRoundOfTenDecks)->Unit(benchmark::kMicrosecond);

void BM_TakeBackOrRedoAnEndOfRoundEachTimed(benchmark::State& state) {
  for (auto _ : state) {
    Table table;
    History history(table.folder());
    history.listen();
    record_end_of_round(history);
    judge_moves(state, history);
  }
}
BENCHMARK(BM_TakeBackOrRedoAnEndOfRoundEachTimed)->Iterations(1)->Repetitions(1);

// Ten thousand draws and shuffles spread over the ten decks, then the first reading of the
// history in a later run, as the first take-back or the history screen makes it.
void BM_TenThousandSteps(benchmark::State& state) {
  for (auto _ : state) {
    Table table;
    {
      History history(table.folder());
      history.listen();
      for (int step = 0; step < LONG_HISTORY_STEPS; ++step) {
        if (step % 25 == 0) table.deck().load_config(Table::name(step / 25 % TABLE_DECKS));
        table.draw_save_and_record(history);
      }
    }
    History later(table.folder());
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(later.newest_position());
    const auto elapsed = std::chrono::steady_clock::now() - start;
    state.counters["history_bytes"] = static_cast<double>(later.bytes_on_disk());
    state.counters["first_read_ms"] = std::chrono::duration<double, std::milli>(elapsed).count();
    state.counters["steps_kept"] =
        static_cast<double>(later.newest_position() - later.oldest_position() + 1);
    state.SetLabel(verdict(static_cast<double>(later.bytes_on_disk()) <= MOST_FOLDER_BYTES));
  }
}
// Once: its ten thousand durable saves take a while on a busy disk.
BENCHMARK(BM_TenThousandSteps)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace
