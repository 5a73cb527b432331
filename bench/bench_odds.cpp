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
#include "bench/processor_time.h"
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
// all of one value, spread evenly over the seven values, or half at each end.
enum class Spread { ALL_PLUS1, EVENLY, AT_THE_ENDS };
constexpr const char* SPREAD_NAMES[] = {"all +1", "spread over -2..+4", "half -2, half +4"};

struct BuiltDeck {
  std::vector<CardModifier> cards;
  std::vector<int> remaining;
};

BuiltDeck built_deck(int rolling, Spread spread) {
  BuiltDeck deck;
  for (const CardRecord& record : DeckData::common_deck()) {
    deck.cards.push_back(card_modifier(record));
    deck.remaining.push_back(record.count);
  }
  for (int add = -2; add <= 4; ++add) {
    deck.cards.push_back({CardModifier::Kind::ADD, add, true, false});
    deck.remaining.push_back(0);
  }
  for (int card = 0; card < rolling; ++card) {
    int slot = 3;  // +1
    if (spread == Spread::EVENLY) slot = card % 7;
    if (spread == Spread::AT_THE_ENDS) slot = card % 2 == 0 ? 0 : 6;
    ++deck.remaining[static_cast<std::size_t>(DeckData::COMMON_SIZE + slot)];
  }
  return deck;
}

void single_draw_figures(const BuiltDeck& deck) {
  const DeckOdds odds = DeckOdds::of_piles(deck.cards, {}, deck.remaining, {});
  benchmark::DoNotOptimize(odds.expected_damage(3));
}

void BM_RollingDeckOdds(benchmark::State& state) {
  const auto spread = static_cast<Spread>(state.range(1));
  const BuiltDeck deck = built_deck(static_cast<int>(state.range(0)), spread);
  for (auto _ : state) single_draw_figures(deck);
  state.SetLabel(SPREAD_NAMES[static_cast<std::size_t>(spread)]);
}
BENCHMARK(BM_RollingDeckOdds)
    ->ArgsProduct({{8, 16, 32, 56, 64, 100}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// Aim: the single draw's odds at most 50 us on any deck the builder can make up to 100 rolling
// cards; the label says whether every one of them met it and which took longest.
void BM_SingleDrawAim(benchmark::State& state) {
  Aim aim(50);
  for (auto _ : state) {
    for (int rolling = 0; rolling <= DeckOdds::MAX_ROLLING; rolling += 4) {
      for (const Spread spread : {Spread::ALL_PLUS1, Spread::EVENLY, Spread::AT_THE_ENDS}) {
        const BuiltDeck deck = built_deck(rolling, spread);
        aim.record(
            std::to_string(rolling) + " rolling, " + SPREAD_NAMES[static_cast<std::size_t>(spread)],
            microseconds_per_call([&deck] { single_draw_figures(deck); }));
      }
    }
  }
  state.counters["worst_us"] = aim.worst();
  state.SetLabel(aim.summary());
}
BENCHMARK(BM_SingleDrawAim)->Iterations(1)->Unit(benchmark::kMillisecond);

void two_attack_figures(const TwoAttackOdds& odds) {
  for (TwoAttacks mode : {TwoAttacks::ADVANTAGE, TwoAttacks::DISADVANTAGE}) {
    benchmark::DoNotOptimize(odds.miss_chance(mode, DeckOdds::DEFAULT_ATTACK));
    benchmark::DoNotOptimize(odds.double_chance(mode, DeckOdds::DEFAULT_ATTACK));
    benchmark::DoNotOptimize(odds.expected_damage(mode, DeckOdds::DEFAULT_ATTACK));
  }
}

// Advantage and disadvantage of every default deck in play, as the strip shows them after
// every change. Aim: at most 500 us.
constexpr int DEFAULT_DECKS = 62;

void BM_TwoAttackOdds(benchmark::State& state) {
  const std::string_view name = catalogue().deck_names()[static_cast<std::size_t>(state.range(0))];
  Deck deck;
  make_deck_in_play(deck, name);
  for (auto _ : state) two_attack_figures(TwoAttackOdds::of(deck));
  state.SetLabel(std::string(name));
}
BENCHMARK(BM_TwoAttackOdds)->DenseRange(0, DEFAULT_DECKS - 1)->Unit(benchmark::kMicrosecond);

// The perk list's rebuilt deck of a character of either edition (0 to 43, the second edition
// from 22), every box ticked, as the perk list compares it.
struct RebuiltDeck {
  std::string name;
  std::vector<CardModifier> cards;
  KnownPile pile;
};
// The roster's characters with perks come first, before "monsters".
constexpr int CHARACTERS = 22;
constexpr int REBUILT_DECKS = 2 * CHARACTERS;

RebuiltDeck rebuilt_deck(int index) {
  const auto& names = CharData::ICONS;
  const auto character = static_cast<std::size_t>(index % CHARACTERS);
  const bool qv = index >= CHARACTERS;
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
  RebuiltDeck deck{std::string(qv ? "qv_" : "") + std::string(names[character]),
                   DeckOdds::modifiers_of(rebuilt),
                   {}};
  for (int card_id = 0; card_id < rebuilt.get_card_data_count(); ++card_id)
    deck.pile.pool.push_back(std::max(rebuilt.get_card(card_id)->count, 0));
  return deck;
}

void BM_TwoAttackRebuilt(benchmark::State& state) {
  const RebuiltDeck deck = rebuilt_deck(static_cast<int>(state.range(0)));
  for (auto _ : state) two_attack_figures(TwoAttackOdds::of_known(deck.cards, deck.pile));
  state.SetLabel(deck.name);
}
BENCHMARK(BM_TwoAttackRebuilt)->DenseRange(0, REBUILT_DECKS - 1)->Unit(benchmark::kMicrosecond);

// Aim: advantage and disadvantage odds at most 500 us on every default deck in play and on
// every rebuilt deck; the label says whether every one met it and which took longest.
void BM_TwoAttackAim(benchmark::State& state) {
  Aim in_play(500);
  Aim rebuilt(500);
  for (auto _ : state) {
    for (int index = 0; index < DEFAULT_DECKS; ++index) {
      const std::string_view name = catalogue().deck_names()[static_cast<std::size_t>(index)];
      Deck deck;
      make_deck_in_play(deck, name);
      in_play.record(std::string(name), microseconds_per_call([&deck] {
                       two_attack_figures(TwoAttackOdds::of(deck));
                     }));
    }
    for (int index = 0; index < REBUILT_DECKS; ++index) {
      const RebuiltDeck deck = rebuilt_deck(index);
      rebuilt.record(deck.name, microseconds_per_call([&deck] {
                       two_attack_figures(TwoAttackOdds::of_known(deck.cards, deck.pile));
                     }));
    }
  }
  state.counters["worst_in_play_us"] = in_play.worst();
  state.counters["worst_rebuilt_us"] = rebuilt.worst();
  state.SetLabel("in play " + in_play.summary() + "; rebuilt " + rebuilt.summary());
}
BENCHMARK(BM_TwoAttackAim)->Iterations(1)->Unit(benchmark::kMillisecond);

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
