// The deck operations behind every gesture of the play screen, on a deck the size of a
// character's: 19 card kinds (the common deck and ten extra kinds, one copy each), 30 cards.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_catalogue.h"
#include "bench/bench_data_folder.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "platform/random.h"

namespace {

constexpr const char* DECK_NAME = "compass";  // nine common kinds and ten extra kinds

// A shuffled 19-kind deck named after its character, with a seeded generator.
void make_character_deck(Deck& deck) {
  deck.set_data(&catalogue());
  deck.set_random(std::make_unique<platform::Random>(7));
  deck.set_deck_default(DECK_NAME);
  for (int card_id = DeckData::COMMON_SIZE; card_id < deck.get_card_data_count(); ++card_id) {
    deck.get_card(card_id)->count = 1;
  }
  deck.shuffle(0);
}

void draw_cards(Deck& deck, int count) {
  for (int drawn = 0; drawn < count; ++drawn) deck.draw_card();
}

// Times one call only, so the untimed setup of each iteration costs nothing.
template <typename Operation>
void time_once(benchmark::State& state, Operation&& operation) {
  const auto start = std::chrono::steady_clock::now();
  operation();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
}

// One iteration draws the whole deck, timed as one; "per_draw" is the time of a single draw.
void BM_DrawCard(benchmark::State& state) {
  Deck deck;
  make_character_deck(deck);
  const int cards = deck.get_draw_count();
  for (auto _ : state) {
    deck.shuffle(0);
    time_once(state, [&] { draw_cards(deck, cards); });
  }
  state.counters["per_draw"] = benchmark::Counter(
      cards, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawCard)->UseManualTime();

void BM_ShuffleFull(benchmark::State& state) {
  Deck deck;
  make_character_deck(deck);
  for (auto _ : state) {
    draw_cards(deck, 15);
    time_once(state, [&] { deck.shuffle(0); });
  }
}
BENCHMARK(BM_ShuffleFull)->UseManualTime();

void BM_ShufflePartial(benchmark::State& state) {
  Deck deck;
  make_character_deck(deck);
  for (auto _ : state) {
    deck.shuffle(0);
    draw_cards(deck, 20);
    time_once(state, [&] { deck.shuffle(10); });
  }
}
BENCHMARK(BM_ShufflePartial)->UseManualTime();

// The editor's hand-back: two counts changed, an extra kind deleted and a new kind appended,
// with cards on every pile.
void BM_ReconcileDecks(benchmark::State& state) {
  Deck original;
  make_character_deck(original);
  Deck edited;
  edited.copy_deck(original);
  edited.get_card(5)->count = 3;
  edited.get_card(7)->count = 6;
  edited.get_card(12)->count = -1;
  edited.add_new_card({2, effect::PUSH1, -1, effect::ROLLING});
  Deck deck;
  make_character_deck(deck);
  for (auto _ : state) {
    deck.copy_deck(original);
    deck.shuffle(0);
    draw_cards(deck, 12);
    deck.put_on_top(3);
    deck.put_on_bottom(2);
    time_once(state, [&] { deck.reconcile_decks(edited); });
  }
}
BENCHMARK(BM_ReconcileDecks)->UseManualTime();

void BM_MakeDefaultDeck(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(catalogue().make_default_deck(DECK_NAME));
}
BENCHMARK(BM_MakeDefaultDeck);

void BM_LoadConfig(benchmark::State& state) {
  TempDataFolder folder;
  Deck deck;
  make_character_deck(deck);
  draw_cards(deck, 12);
  deck.put_on_top(3);
  deck.save_config();
  for (auto _ : state) deck.load_config(DECK_NAME);
}
BENCHMARK(BM_LoadConfig);

// What the play screen does for every draw: the draw and a durable save of the deck file.
void BM_DrawCardAndSave(benchmark::State& state) {
  TempDataFolder folder;
  Deck deck;
  make_character_deck(deck);
  for (auto _ : state) {
    if (deck.get_draw_count() == 0) {
      state.PauseTiming();
      deck.shuffle(0);
      state.ResumeTiming();
    }
    deck.draw_card();
    benchmark::DoNotOptimize(deck.save_config());
  }
}
BENCHMARK(BM_DrawCardAndSave);

}  // namespace
