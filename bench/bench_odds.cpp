// The odds of the next attack, worked out after every change of the deck in play: every default
// deck of both editions with each extra kind once, a curse and a bless added, and five cards
// drawn, so the piles look like a deck mid-scenario.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_catalogue.h"
#include "bench/bench_data_dir.h"
#include "model/card_modifier.h"
#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "model/deck_odds.h"
#include "model/two_attack_odds.h"
#include "perks/perks.h"
#include "perks/perks_data.h"
#include "platform/random.h"

namespace {

void make_deck_in_play(Deck& deck, std::string_view name) {
  deck.set_data(&catalogue());
  deck.set_random(std::make_unique<platform::Random>(11));
  deck.set_deck_default(name);
  for (int card_id = DeckData::COMMON_SIZE; card_id < deck.get_card_data_count(); ++card_id)
    deck.get_card(card_id)->count = 1;
  deck.shuffle(0);
  deck.add_card(DeckData::NULL_CURSE);
  deck.add_card(DeckData::DOUBLE_BLESS);
  for (int drawn = 0; drawn < 5; ++drawn) deck.draw_card();
}

// One run per default deck, in dictionary order; the label names the deck.
void BM_DeckOdds(benchmark::State& state) {
  const std::string_view name = catalogue().deck_names()[static_cast<std::size_t>(state.range(0))];
  Deck deck;
  make_deck_in_play(deck, name);
  for (auto _ : state) {
    const DeckOdds odds = DeckOdds::of(deck);
    benchmark::DoNotOptimize(odds.expected_damage(3));
  }
  state.SetLabel(std::string(name));
}
BENCHMARK(BM_DeckOdds)->DenseRange(0, 61);

// The perk list's comparison for each box ticked: a fresh composition.
void BM_FreshDeckOdds(benchmark::State& state) {
  CardList composition = catalogue().make_default_deck("lantern");
  for (std::size_t card_id = DeckData::COMMON_SIZE; card_id < composition.size(); ++card_id)
    composition[card_id].count = 2;
  for (auto _ : state) benchmark::DoNotOptimize(DeckOdds::of_fresh_deck(composition, 0));
}
BENCHMARK(BM_FreshDeckOdds);

// The builder can make rolling cards adding -2 to +4: the common deck and `rolling` of them,
// spread evenly over the seven values or all of one value. Aim: at most 50 us up to 100.
void BM_RollingDeckOdds(benchmark::State& state) {
  const int rolling = static_cast<int>(state.range(0));
  const bool spread = state.range(1) != 0;
  std::vector<CardModifier> cards = {};
  for (const CardRecord& record : DeckData::common_deck()) cards.push_back(card_modifier(record));
  std::vector<int> remaining;
  for (const CardRecord& record : DeckData::common_deck()) remaining.push_back(record.count);
  for (int add = -2; add <= 4; ++add) {
    cards.push_back({CardModifier::Kind::ADD, add, true, false});
    remaining.push_back(0);
  }
  for (int card = 0; card < rolling; ++card) {
    const std::size_t slot = spread ? static_cast<std::size_t>(card % 7) : 3;  // +1
    ++remaining[static_cast<std::size_t>(DeckData::COMMON_SIZE) + slot];
  }
  for (auto _ : state) {
    const DeckOdds odds = DeckOdds::of_piles(cards, {}, remaining, {});
    benchmark::DoNotOptimize(odds.expected_damage(3));
  }
  state.SetLabel(spread ? "spread over -2..+4" : "all +1");
}
BENCHMARK(BM_RollingDeckOdds)
    ->ArgsProduct({{8, 16, 32, 56, 64, 100}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void two_attack_figures(const TwoAttackOdds& odds) {
  for (TwoAttacks mode : {TwoAttacks::ADVANTAGE, TwoAttacks::DISADVANTAGE}) {
    benchmark::DoNotOptimize(odds.miss_chance(mode, DeckOdds::DEFAULT_ATTACK));
    benchmark::DoNotOptimize(odds.double_chance(mode, DeckOdds::DEFAULT_ATTACK));
    benchmark::DoNotOptimize(odds.expected_damage(mode, DeckOdds::DEFAULT_ATTACK));
  }
}

// Advantage and disadvantage of every default deck in play, as the strip shows them after
// every change. Aim: at most 500 us.
void BM_TwoAttackOdds(benchmark::State& state) {
  const std::string_view name = catalogue().deck_names()[static_cast<std::size_t>(state.range(0))];
  Deck deck;
  make_deck_in_play(deck, name);
  for (auto _ : state) two_attack_figures(TwoAttackOdds::of(deck));
  state.SetLabel(std::string(name));
}
BENCHMARK(BM_TwoAttackOdds)->DenseRange(0, 61)->Unit(benchmark::kMicrosecond);

// The perk list's rebuilt deck of every character of both editions, every box ticked, as the
// perk list compares it. Aim: at most 500 us.
void BM_TwoAttackRebuilt(benchmark::State& state) {
  const auto& names = CharData::ICONS;
  const std::size_t character = static_cast<std::size_t>(state.range(0)) % 22;
  const bool qv = state.range(0) >= 22;
  BenchDataDir folder;
  DeckData deck_data;
  deck_data.fill_in_decks();
  PerksData perks_data;
  Perks perks;
  perks.set_data(&perks_data);
  perks.set_deck_data(&deck_data);
  perks.swap_qv_perks(qv);
  perks.init_perks(names[character]);
  std::vector<int> ticks;
  for (const PerkEntry& entry : perks.get_char_perks_data()) ticks.push_back(entry.front());
  perks.set_checks(ticks, {0, 0, 0, 0, 0});
  perks.set_card_counts();
  const Deck& rebuilt = perks.get_perks_deck();
  std::vector<CardModifier> cards = DeckOdds::modifiers_of(rebuilt);
  KnownPile pile;
  for (int card_id = 0; card_id < rebuilt.get_card_data_count(); ++card_id)
    pile.pool.push_back(std::max(rebuilt.get_card(card_id)->count, 0));
  for (auto _ : state) two_attack_figures(TwoAttackOdds::of_known(cards, pile));
  state.SetLabel(std::string(qv ? "qv_" : "") + std::string(names[character]));
}
BENCHMARK(BM_TwoAttackRebuilt)->DenseRange(0, 43)->Unit(benchmark::kMicrosecond);

// The most the strip works two attacks out for: the common deck and eight rolling kinds of one
// copy each (2^8 = TwoAttackOdds::MOST_CHOICES choices), over -2..+4 with and without effects.
void BM_TwoAttackMostRolling(benchmark::State& state) {
  std::vector<CardModifier> cards;
  KnownPile pile;
  for (const CardRecord& record : DeckData::common_deck()) {
    cards.push_back(card_modifier(record));
    pile.pool.push_back(record.count);
  }
  for (int card = 0; card < 8; ++card) {
    cards.push_back({CardModifier::Kind::ADD, card % 7 - 2, true, card % 2 == 0});
    pile.pool.push_back(1);
  }
  for (auto _ : state) two_attack_figures(TwoAttackOdds::of_known(cards, pile));
}
BENCHMARK(BM_TwoAttackMostRolling)->Unit(benchmark::kMillisecond);

}  // namespace
