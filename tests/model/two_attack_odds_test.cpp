#include "model/two_attack_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "model/deck.h"
#include "platform/random.h"
#include "tests/model/deck_fixture.h"

namespace {

using Kind = AttackOutcome::Kind;
using Pair = TwoAttackOdds::Pair;

std::vector<CardModifier> modifiers_of(const CardList& cards) {
  std::vector<CardModifier> modifiers;
  for (const CardRecord& card : cards) modifiers.push_back(card_modifier(card));
  return modifiers;
}

// Plays one attack off the front of a draw order, as the table would; none for no card.
std::optional<AttackResult> play_attack(const std::vector<CardModifier>& cards,
                                        const std::vector<int>& order, std::size_t& next) {
  if (next >= order.size()) return std::nullopt;
  AttackResult result;
  while (next < order.size()) {
    const CardModifier& card = cards[static_cast<std::size_t>(order[next++])];
    result.effects = result.effects || card.effects;
    if (card.kind == CardModifier::Kind::MISS) return AttackResult{Kind::MISS, 0, result.effects};
    if (card.kind == CardModifier::Kind::DOUBLE) {
      result.kind = Kind::DOUBLE;
      return result;
    }
    result.total += card.add;
    if (!card.rolling) return result;
  }
  return result;
}

// Every order of the pool, each as likely as any other; the first cards of the pool fill the
// unseen places in draw order, the rest is the multiset.
std::map<Pair, Fraction> every_order(const std::vector<CardModifier>& cards,
                                     const KnownPile& pile) {
  std::vector<int> pool;
  for (std::size_t card_id = 0; card_id < pile.pool.size(); ++card_id)
    pool.insert(pool.end(), static_cast<std::size_t>(pile.pool[card_id]),
                static_cast<int>(card_id));
  std::map<Pair, std::uint64_t> counts;
  std::uint64_t orders = 0;
  do {
    std::size_t from_pool = 0;
    std::vector<int> order;
    const auto place = [&](int card_id) {
      order.push_back(card_id == KnownPile::UNSEEN ? pool[from_pool++] : card_id);
    };
    for (auto card = pile.tops.rbegin(); card != pile.tops.rend(); ++card) place(*card);
    const int multiset = pile.multiset_size();
    for (int i = 0; i < multiset; ++i) place(KnownPile::UNSEEN);
    for (int card : pile.bottoms) place(card);
    std::size_t next = 0;
    const auto first = play_attack(cards, order, next);
    const auto second = play_attack(cards, order, next);
    ++counts[{*first, second}];
    ++orders;
  } while (std::next_permutation(pool.begin(), pool.end()));
  std::map<Pair, Fraction> chances;
  for (const auto& [pair, count] : counts) chances[pair] = Fraction::of(count, orders);
  return chances;
}

// Card ids: 0 curse, 1 bless, 2 null, 3 double, 4 -2, 5 -1, 6 +0, 7 +1, 8 +2, 9 rolling +1,
// 10 rolling stun, 11 rolling double, 12 +2 ice.
CardList small_kinds() {
  CardList cards = DeckData::common_deck();
  cards.insert(cards.end(), {{0, 7, -1, 11}, {0, 28, -1, 11}, {0, 12, 3, 11}, {0, 8, 16, -1}});
  return cards;
}

TEST(TwoAttackOdds, AgreesWithEveryDrawOrderOfSmallPiles) {
  const std::vector<CardModifier> cards = modifiers_of(small_kinds());
  const KnownPile piles[] = {
      {{}, {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1}, {}},
      {{}, {0, 1, 1, 0, 0, 1, 0, 0, 0, 2, 1, 0, 1}, {}},
      {{9, 10}, {1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0}, {}},
      {{KnownPile::UNSEEN, 3}, {0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0}, {}},
      {{}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0}, {12}},  // a chain runs into the bottoms
      {{}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0}, {}},    // the pile runs out mid-chain
      {{}, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, {}},    // no card for the second attack
      {{8}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 9, 2}},
  };
  for (const KnownPile& pile : piles) {
    const TwoAttackOdds odds = TwoAttackOdds::of_known(cards, pile);
    ASSERT_EQ(odds.status(), DeckOdds::Status::READY);
    EXPECT_EQ(odds.pairs(), every_order(cards, pile)) << "pool size " << pile.pool_size();
  }
  platform::Random rando(26);
  for (int round = 0; round < 60; ++round) {
    KnownPile pile{{}, std::vector<int>(cards.size(), 0), {}};
    for (int i = rando.uniform(1, 8); i > 0; --i)
      ++pile.pool[static_cast<std::size_t>(rando.uniform(0, static_cast<int>(cards.size()) - 1))];
    for (int i = rando.uniform(0, 2); i > 0; --i)
      pile.tops.push_back(rando.uniform(0, 1) == 0 ? KnownPile::UNSEEN : rando.uniform(2, 12));
    if (pile.unseen_count() > pile.pool_size()) continue;
    EXPECT_EQ(TwoAttackOdds::of_known(cards, pile).pairs(), every_order(cards, pile))
        << "round " << round;
  }
}

// A shuffled pile is counted in closed form: its edges are a pile of rolling cards alone, one
// ending card, two ending cards of one kind, rolling cards with effects and the pile running out.
TEST(TwoAttackOdds, ShuffledPilesAgreeWithEveryDrawOrder) {
  const std::vector<CardModifier> cards = modifiers_of(small_kinds());
  const std::vector<int> pools[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0},  // rolling cards alone: one attack
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},  // a single rolling card
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 1, 0},  // one ending card, rolling ones around it
      {0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0},  // one ending card after every rolling one or not
      {0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0},  // two ending cards of one kind
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},  // one card, no second attack
      {1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 1}, {0, 0, 0, 0, 2, 0, 0, 0, 2, 2, 2, 0, 0},
  };
  for (const std::vector<int>& pool : pools) {
    const KnownPile pile{{}, pool, {}};
    EXPECT_EQ(TwoAttackOdds::of_known(cards, pile).pairs(), every_order(cards, pile))
        << "pool size " << pile.pool_size();
  }
  // Mostly rolling cards, so that the attacks share them in many ways.
  platform::Random rando(2626);
  for (int round = 0; round < 40; ++round) {
    KnownPile pile{{}, std::vector<int>(cards.size(), 0), {}};
    for (int i = rando.uniform(2, 9); i > 0; --i) {
      const int card_id = rando.uniform(0, 2) == 0 ? rando.uniform(0, 12) : rando.uniform(9, 10);
      ++pile.pool[static_cast<std::size_t>(card_id)];
    }
    EXPECT_EQ(TwoAttackOdds::of_known(cards, pile).pairs(), every_order(cards, pile))
        << "round " << round;
  }
}

// An unseen top card is a card of the pool at random, so a pile with one stands for the same
// shuffled pile, but is followed card by card: on piles far too big to enumerate the two counts
// must agree, exactly while they are exact.
TEST(TwoAttackOdds, ShuffledPilesAgreeWithTheCardByCardCount) {
  DeckData data;
  data.fill_in_decks();
  for (const char* name : {"lantern", "harp", "wheel", "compass"}) {
    CardList composition = data.make_default_deck(name);
    for (std::size_t card_id = DeckData::COMMON_SIZE; card_id < composition.size(); ++card_id)
      composition[card_id].count = 1;
    const std::vector<CardModifier> cards = modifiers_of(composition);
    KnownPile shuffled;
    for (const CardRecord& record : composition) shuffled.pool.push_back(record.count);
    KnownPile with_unseen_top = shuffled;
    with_unseen_top.tops.push_back(KnownPile::UNSEEN);
    EXPECT_EQ(TwoAttackOdds::of_known(cards, shuffled).pairs(),
              TwoAttackOdds::of_known(cards, with_unseen_top).pairs())
        << name;
  }
  // Too many cards for 128 bits: both in doubles.
  const std::vector<CardModifier> cards = modifiers_of(small_kinds());
  KnownPile shuffled{{}, {1, 1, 2, 1, 5, 15, 20, 15, 5, 12, 7, 2, 4}, {}};
  KnownPile with_unseen_top = shuffled;
  with_unseen_top.tops.push_back(KnownPile::UNSEEN);
  const auto closed = TwoAttackOdds::of_known(cards, shuffled).pairs();
  const auto followed = TwoAttackOdds::of_known(cards, with_unseen_top).pairs();
  ASSERT_EQ(closed.size(), followed.size());
  for (const auto& [pair, chance] : followed) {
    ASSERT_TRUE(closed.count(pair));
    EXPECT_FALSE(closed.at(pair).is_exact());
    EXPECT_NEAR(closed.at(pair).value(), chance.value(), 1e-12 + 1e-9 * chance.value());
  }
}

// The first attack's choices of rolling cards multiply: past the limit nothing is worked out,
// so the strip never stalls on a deck of many rolling kinds.
TEST(TwoAttackOdds, RefusesPilesOfTooManyRollingChoices) {
  std::vector<CardModifier> cards = modifiers_of(DeckData::common_deck());
  KnownPile pile{{}, {0, 0, 1, 1, 1, 5, 6, 5, 1}, {}};
  for (int kind = 0; kind < 9; ++kind) {  // 2^9 choices
    cards.push_back({CardModifier::Kind::ADD, kind % 7 - 2, true, kind % 2 == 0});
    pile.pool.push_back(1);
  }
  EXPECT_EQ(TwoAttackOdds::of_known(cards, pile).status(), DeckOdds::Status::TOO_MANY_ROLLING);
  EXPECT_TRUE(TwoAttackOdds::of_known(cards, pile).pairs().empty());
  pile.pool.back() = 0;  // 2^8: worked out
  EXPECT_EQ(TwoAttackOdds::of_known(cards, pile).status(), DeckOdds::Status::READY);
}

struct FigureCase {
  const char* what;
  TwoAttacks mode;
  AttackResult first;
  AttackResult second;
  AttackChoice::Pick pick;
};

TEST(AttackChoice, RanksByTheRule) {
  using Pick = AttackChoice::Pick;
  const AttackResult miss{Kind::MISS, 0, false};
  const AttackResult plus2{Kind::TOTAL, 2, false};
  const AttackResult plus2_ice{Kind::TOTAL, 2, true};
  const AttackResult plus1_stun{Kind::TOTAL, 1, true};
  const AttackResult minus2{Kind::TOTAL, -2, false};
  const AttackResult doubled{Kind::DOUBLE, 0, false};
  const AttackResult doubled_after_minus{Kind::DOUBLE, -2, false};
  const FigureCase cases[] = {
      {"a miss is below every total", TwoAttacks::ADVANTAGE, miss, minus2, Pick::SECOND},
      {"and sinks below it", TwoAttacks::DISADVANTAGE, miss, minus2, Pick::FIRST},
      {"a double is above every total", TwoAttacks::ADVANTAGE, plus2, doubled_after_minus,
       Pick::SECOND},
      {"higher damage, no effect below", TwoAttacks::ADVANTAGE, plus2, minus2, Pick::FIRST},
      {"the worse of two bare totals", TwoAttacks::DISADVANTAGE, plus2, minus2, Pick::SECOND},
      {"effects on the higher only add", TwoAttacks::ADVANTAGE, plus2_ice, minus2, Pick::FIRST},
      {"effects on the lower cannot be weighed", TwoAttacks::ADVANTAGE, plus2, plus1_stun,
       Pick::YOURS},
      {"nor with disadvantage", TwoAttacks::DISADVANTAGE, plus2, plus1_stun, Pick::YOURS},
      {"equal damage", TwoAttacks::ADVANTAGE, plus2, plus2_ice, Pick::YOURS},
      {"two misses", TwoAttacks::DISADVANTAGE, miss, miss, Pick::YOURS},
      {"two doubles by damage", TwoAttacks::ADVANTAGE, doubled_after_minus, doubled, Pick::SECOND},
  };
  for (const FigureCase& c : cases)
    EXPECT_EQ(AttackChoice::pick(c.mode, c.first, c.second, 3), c.pick) << c.what;
  // At base attack 1 a -2 and a +0 both deal nothing: equal.
  EXPECT_EQ(AttackChoice::pick(TwoAttacks::ADVANTAGE, minus2, {Kind::TOTAL, -1, false}, 1),
            AttackChoice::Pick::YOURS);
  // The choice is the player's; the damage counted is the higher with advantage.
  EXPECT_EQ(AttackChoice::damage(TwoAttacks::ADVANTAGE, plus2, plus1_stun, 3), 5);
  EXPECT_EQ(AttackChoice::damage(TwoAttacks::DISADVANTAGE, plus2, plus1_stun, 3), 4);
}

TEST(TwoAttackOdds, FiguresOfTwoCardsDrawnFromThree) {
  // A null, a +1 and a +2: the first two cards drawn are the two attacks; 6 orders.
  const std::vector<CardModifier> cards = modifiers_of(DeckData::common_deck());
  const KnownPile pile{{}, {0, 0, 1, 0, 0, 0, 0, 1, 1}, {}};
  const TwoAttackOdds odds = TwoAttackOdds::of_known(cards, pile);
  // Advantage misses only when both miss, which cannot happen with one null.
  EXPECT_TRUE(odds.miss_chance(TwoAttacks::ADVANTAGE, 3).is_zero());
  EXPECT_EQ(odds.miss_chance(TwoAttacks::DISADVANTAGE, 3).text(), "2/3");
  // Advantage at 3: {null,+1} 4, {null,+2} 5, {+1,+2} 5, each pair a third.
  EXPECT_EQ(odds.expected_damage(TwoAttacks::ADVANTAGE, 3).text(), "14/3");
  EXPECT_EQ(odds.expected_damage(TwoAttacks::DISADVANTAGE, 3).text(), "4/3");
  EXPECT_TRUE(odds.choice_chance(TwoAttacks::ADVANTAGE, 3).is_zero());
}

// Two attacks drawn by the deck itself, again and again from the same state, land on each pair
// about as often as the odds say.
class TwoAttackDraws : public DeckTest {};

TEST_F(TwoAttackDraws, AgreeWithTheDecksOwnDraws) {
  DeckSetup setup;
  setup.cards = data_.make_default_deck("lantern");  // three rolling kinds among its extras
  for (std::size_t card_id = DeckData::COMMON_SIZE; card_id < setup.cards.size(); ++card_id)
    setup.cards[card_id].count = 1;
  setup.cards[DeckData::NULL_CURSE].count = 1;
  load(setup, "lantern");
  const TwoAttackOdds odds = TwoAttackOdds::of(deck_);
  ASSERT_EQ(odds.status(), DeckOdds::Status::READY);
  const std::vector<CardModifier> cards = modifiers_of(setup.cards);
  deck_.set_random(std::make_unique<platform::Random>(2626));

  constexpr int TRIALS = 100000;
  std::map<Pair, int> seen;
  const auto draw_attack = [&](std::vector<int>& drawn) -> std::optional<AttackResult> {
    const std::size_t start = drawn.size();
    while (deck_.get_draw_count() > 0) {
      deck_.draw_card();
      drawn.push_back(deck_.get_discards().back());
      const CardModifier& card = cards[static_cast<std::size_t>(drawn.back())];
      if (card.kind != CardModifier::Kind::ADD || !card.rolling) break;
    }
    if (drawn.size() == start) return std::nullopt;
    std::vector<int> attack(drawn.begin() + static_cast<std::ptrdiff_t>(start), drawn.end());
    std::size_t next = 0;
    return play_attack(cards, attack, next);
  };
  for (int trial = 0; trial < TRIALS; ++trial) {
    std::vector<int> drawn;
    const auto first = draw_attack(drawn);
    const auto second = draw_attack(drawn);
    ++seen[{*first, second}];
    for (int card_id : drawn) {
      if (card_id <= DeckData::DOUBLE_BLESS) ++deck_.get_card(card_id)->count;
    }
    deck_.shuffle(0);
  }
  for (const auto& [pair, chance] : odds.pairs()) {
    const double p = chance.value();
    const double tolerance = 5.0 * std::sqrt(p * (1.0 - p) / TRIALS) + 1e-6;
    EXPECT_NEAR(seen[pair] / double(TRIALS), p, tolerance);
  }
  for (const auto& [pair, count] : seen) EXPECT_TRUE(odds.pairs().count(pair)) << "a pair missed";
}

}  // namespace
