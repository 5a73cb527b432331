// The history of the table beside the draws it records, with ten chosen decks on disk: the cost
// a history step adds to a draw and its save, taking one step back and redoing it, and the size
// and first reading of a history of ten thousand steps.

#include <benchmark/benchmark.h>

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

namespace {

constexpr int TABLE_DECKS = 10;
constexpr int LONG_HISTORY_STEPS = 10'000;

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

void BM_DrawAndSave(benchmark::State& state) {
  Table table;
  for (auto _ : state) table.draw_and_save();
}
BENCHMARK(BM_DrawAndSave)->Unit(benchmark::kMicrosecond);

void BM_DrawAndSaveWithHistoryStep(benchmark::State& state) {
  Table table;
  History history(table.folder());
  history.listen();
  for (auto _ : state) table.draw_save_and_record(history);
}
BENCHMARK(BM_DrawAndSaveWithHistoryStep)->Unit(benchmark::kMicrosecond);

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
void BM_TakeBackAndRedoAnEndOfRoundOfTenDecks(benchmark::State& state) {
  Table table;
  History history(table.folder());
  history.listen();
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
  for (auto _ : state) {
    history.take_back();
    history.redo();
  }
}
BENCHMARK(BM_TakeBackAndRedoAnEndOfRoundOfTenDecks)->Unit(benchmark::kMicrosecond);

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
  }
}
// Once: its ten thousand durable saves take a while on a busy disk.
BENCHMARK(BM_TenThousandSteps)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace
