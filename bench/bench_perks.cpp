#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_data_dir.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "perks/perks.h"
#include "perks/perks_data.h"

namespace {

struct PerkModel {
  PerkModel() {
    deck_data.fill_in_decks();
    perks.set_data(&perks_data);
    perks.set_deck_data(&deck_data);
  }

  DeckData deck_data;
  PerksData perks_data;
  Perks perks;
};

// A change of the active deck: the perk file is read and the default deck taken again.
void BM_InitPerks(benchmark::State& state) {
  BenchDataDir folder;
  PerkModel model;
  model.perks.init_perks("lantern");
  std::vector<int> ticks(model.perks.get_perks_checks().size(), 1);
  model.perks.set_checks(ticks, {1, 1, 1, 1, 1});
  model.perks.save_config();
  for (auto _ : state) {
    model.perks.init_perks("lantern");
    benchmark::DoNotOptimize(model.perks.get_perks_checks().data());
  }
}
BENCHMARK(BM_InitPerks);

// Done on the perk list: the composition rebuilt from every box ticked.
void BM_SetCardCounts(benchmark::State& state) {
  BenchDataDir folder;
  PerkModel model;
  model.perks.init_perks("lantern");
  std::vector<int> ticks;
  for (const PerkEntry& entry : model.perks.get_char_perks_data()) ticks.push_back(entry.front());
  model.perks.set_checks(ticks, {5, 2, 2, 3, 3});
  for (auto _ : state) {
    model.perks.set_card_counts();
    benchmark::DoNotOptimize(model.perks.get_perks_deck().get_card(DeckData::COMMON_SIZE));
  }
}
BENCHMARK(BM_SetCardCounts);

}  // namespace
