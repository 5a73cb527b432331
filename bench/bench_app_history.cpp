// Take back and redo on the whole application with ten chosen decks: the files of the step
// written, and everything the table shows read again from them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/brevask.h"
#include "bench/bench_data_folder.h"
#include "model/char_data.h"

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_app_history";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Ten chosen decks, the first active, with a few draws behind it.
struct TenDeckTable {
  TenDeckTable() {
    application();
    std::ofstream(folder.path() / "brevask.cfg")
        << R"({"Decks": {"deck_list": ["lantern", "anchor", "hourglass", "crown", "feather",
           "compass", "owl", "lotus", "serpent", "crescent"], "active_deck": "lantern"}})";
    window = std::make_unique<Brevask>();
    window->show();
    QApplication::processEvents();
    window->draw_cards(5);
  }

  TempDataFolder folder;
  std::unique_ptr<Brevask> window;
};

void BM_AppTakeBackAndRedoADraw(benchmark::State& state) {
  TenDeckTable table;
  for (auto _ : state) {
    table.window->take_back();
    table.window->redo();
  }
  state.counters["per_move_us"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AppTakeBackAndRedoADraw)->Unit(benchmark::kMicrosecond);

void BM_AppDrawWithItsStep(benchmark::State& state) {
  TenDeckTable table;
  for (auto _ : state) {
    if (table.window->shared_deck().get_draw_count() == 0) {
      state.PauseTiming();
      table.window->shared_deck().shuffle(0);
      state.ResumeTiming();
    }
    table.window->draw_cards(1);
  }
}
BENCHMARK(BM_AppDrawWithItsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
