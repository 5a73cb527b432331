/*
 * Checks the odds of one attack against three independent sources: a walk through every draw
 * order, figures worked out by hand, and the deck's own random draws. One helper plays a single
 * order card by card, another feeds it each arrangement of the shuffled part and turns the tallies
 * into fractions. Both sides end up as maps from kind and total to chance, so they compare with a
 * plain equality. Some tests pass piles straight to DeckOdds, while others first load a deck
 * through the fixture. Where a multiset is too large to enumerate, the checks fall back on status,
 * sums and exactness.
 */
#include "model/deck_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "model/deck.h"
#include "model/tables/effects.h"
#include "platform/random.h"
#include "tests/model/deck_fixture.h"

namespace {

using Outcome = AttackOutcome::Kind;
using Key = std::pair<Outcome, int>;

// The leading count is 0 in these four kinds because the tests that use them give the number of
// copies separately, in a vector indexed by card id.
constexpr CardRecord ROLLING_PLUS1{0, effect::PLUS1, -1, effect::ROLLING};
constexpr CardRecord ROLLING_STUN{0, effect::STUN, -1, effect::ROLLING};
constexpr CardRecord ROLLING_DOUBLE{0, effect::AIR, effect::DOUBLE, effect::ROLLING};
constexpr CardRecord PLUS2_ICE{0, effect::PLUS2, effect::ICE, -1};

std::map<Key, Fraction> chances_of(const DeckOdds& odds) {
  std::map<Key, Fraction> chances;
  for (const AttackOutcome& outcome : odds.outcomes()) {
    // The assignment below would overwrite the earlier chance, so a repeated outcome has to be
    // caught here; in the map it would only show up as a wrong figure.
    EXPECT_FALSE(chances.count({outcome.kind, outcome.total})) << "an outcome listed twice";
    chances[{outcome.kind, outcome.total}] = outcome.chance;
  }
  return chances;
}

// Plays one attack off a draw order given card by card, as the table would.
Key attack_of(const std::vector<CardModifier>& cards, const std::vector<int>& order) {
  // Sums the modifiers until a card ends the attack. With ids 9, 10, 7 it adds 1, 0 and 1 and
  // returns a TOTAL of 2, because 7 does not roll.
  int total = 0;
  for (int card_id : order) {
    const CardModifier& card = cards[static_cast<std::size_t>(card_id)];
    if (card.kind == CardModifier::Kind::MISS) return {Outcome::MISS, 0};
    // This is tested before the rolling flag, so a double ends the attack even if its card rolls.
    // The total returned is what was rolled before it, not yet doubled.
    if (card.kind == CardModifier::Kind::DOUBLE) return {Outcome::DOUBLE, total};
    total += card.add;
    if (!card.rolling) return {Outcome::TOTAL, total};
  }
  // Reached when the cards run out while still rolling: what was added so far stands. An empty
  // order would give a TOTAL of 0, whereas DeckOdds lists no outcome for an empty deck, so the two
  // must not be compared on empty piles.
  return {Outcome::TOTAL, total};
}

// Every order in which the multiset can come, each as likely as any other: the distinct
// arrangements of a multiset are equally likely when its copies are drawn one by one.
std::map<Key, Fraction> enumerate_every_order(const std::vector<CardModifier>& cards,
                                              const std::vector<int>& tops,
                                              const std::vector<int>& remaining,
                                              const std::vector<int>& bottoms) {
  // Filled in ascending id order, which next_permutation needs: it stops at the last arrangement
  // in sorted order, so starting from anything but the first would skip some.
  std::vector<int> multiset;
  for (std::size_t card_id = 0; card_id < remaining.size(); ++card_id)
    multiset.insert(multiset.end(), static_cast<std::size_t>(remaining[card_id]),
                    static_cast<int>(card_id));
  std::map<Key, std::uint64_t> counts;
  std::uint64_t orders = 0;
  // The body runs before the first permutation, so an empty multiset still counts as one order,
  // made of the tops and bottoms alone.
  do {
    // The back of the top stack is drawn first, hence the reversal: tops {9, 10} are drawn as 10,
    // then 9. Bottoms are already in draw order.
    std::vector<int> order(tops.rbegin(), tops.rend());
    order.insert(order.end(), multiset.begin(), multiset.end());
    order.insert(order.end(), bottoms.begin(), bottoms.end());
    ++counts[attack_of(cards, order)];
    ++orders;
  } while (std::next_permutation(multiset.begin(), multiset.end()));
  std::map<Key, Fraction> chances;
  // For one null and two +0 cards there are 3 distinct orders, one of which starts with the null,
  // so the miss gets 1/3.
  for (const auto& [key, count] : counts) chances[key] = Fraction::of(count, orders);
  return chances;
}

std::vector<CardModifier> modifiers_of(const CardList& cards) {
  // Keeps the order of the records, because a modifier is looked up by using its card id as the
  // index.
  std::vector<CardModifier> modifiers;
  for (const CardRecord& card : cards) modifiers.push_back(card_modifier(card));
  return modifiers;
}

// The remaining vector holds one count per card id, while tops and bottoms list ids in pile order.
struct PileCase {
  const char* what;
  CardList cards;
  std::vector<int> tops;
  std::vector<int> remaining;
  std::vector<int> bottoms;
};

// Card ids of the kinds below: 0 curse, 1 bless, 2 null, 3 double, 4 -2, 5 -1, 6 +0, 7 +1,
// 8 +2, 9 rolling +1, 10 rolling stun, 11 rolling double, 12 +2 ice.
CardList small_kinds() {
  CardList cards = DeckData::common_deck();
  cards.insert(cards.end(), {ROLLING_PLUS1, ROLLING_STUN, ROLLING_DOUBLE, PLUS2_ICE});
  return cards;
}

TEST(DeckOdds, AgreesWithEveryDrawOrderOfSmallPiles) {
  // Some cases have a single possible result. In "all rolling, then the bottoms" the chain adds 2,
  // then the -2 ends it at 0 and the +2 is never reached. In "the pile runs out mid-chain" every
  // card rolls, so each order totals 2.
  const PileCase cases[] = {
      {"plain cards", small_kinds(), {}, {0, 0, 1, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0}, {}},
      {"rolling chains", small_kinds(), {}, {0, 0, 1, 0, 0, 1, 1, 0, 0, 2, 2, 0, 1}, {}},
      {"a rolling double", small_kinds(), {}, {0, 0, 0, 1, 0, 1, 0, 0, 0, 2, 0, 1, 0}, {}},
      {"curse and bless", small_kinds(), {}, {2, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0}, {}},
      {"rolling tops lead in", small_kinds(), {9, 10}, {0, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0}, {}},
      {"all rolling, then the bottoms",
       small_kinds(),
       {},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0},
       {4, 8}},
      {"the pile runs out mid-chain",
       small_kinds(),
       {9},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0},
       {10}},
      {"bottoms only", small_kinds(), {}, {}, {9, 2, 7}},
  };
  for (const PileCase& c : cases) {
    const std::vector<CardModifier> cards = modifiers_of(c.cards);
    const DeckOdds odds = DeckOdds::of_piles(cards, c.tops, c.remaining, c.bottoms);
    EXPECT_EQ(chances_of(odds), enumerate_every_order(cards, c.tops, c.remaining, c.bottoms))
        << c.what;
  }
}

TEST(DeckOdds, AgreesWithEveryDrawOrderOfRandomSmallPiles) {
  const std::vector<CardModifier> cards = modifiers_of(small_kinds());
  platform::Random rando(2024);
  for (int round = 0; round < 150; ++round) {
    std::vector<int> remaining(cards.size(), 0);
    // At most 9 cards, so at most 9! = 362880 orders per round; each further card could multiply
    // that by ten or more.
    const int size = rando.uniform(1, 9);
    for (int i = 0; i < size; ++i)
      ++remaining[static_cast<std::size_t>(rando.uniform(0, static_cast<int>(cards.size()) - 1))];
    std::vector<int> tops;
    std::vector<int> bottoms;
    // Only the two rolling kinds go on top, since any card that ends the attack there would keep
    // the multiset from being reached.
    for (int i = rando.uniform(0, 2); i > 0; --i) tops.push_back(rando.uniform(9, 10));
    for (int i = rando.uniform(0, 2); i > 0; --i)
      bottoms.push_back(rando.uniform(0, static_cast<int>(cards.size()) - 1));
    const DeckOdds odds = DeckOdds::of_piles(cards, tops, remaining, bottoms);
    EXPECT_EQ(chances_of(odds), enumerate_every_order(cards, tops, remaining, bottoms))
        << "round " << round;
  }
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the tests that need a loaded deck
// have a suite of their own.
class DeckOddsOfDeck : public DeckTest {};

TEST_F(DeckOddsOfDeck, AKnownTopCardIsCertain) {
  DeckSetup setup;
  setup.tops = {8};  // +2 on top of a full common deck
  load(setup);
  const DeckOdds odds = DeckOdds::of(deck_);
  // The +2 does not roll, so the attack ends on it and the twenty cards below add no outcome.
  ASSERT_EQ(odds.outcomes().size(), 1u);
  EXPECT_EQ(odds.outcomes()[0].kind, Outcome::TOTAL);
  EXPECT_EQ(odds.outcomes()[0].total, 2);
  EXPECT_EQ(odds.outcomes()[0].chance.text(), "1");
  EXPECT_EQ(odds.expected_damage(3).text(), "5");
  EXPECT_TRUE(odds.miss_chance().is_zero());
}

TEST_F(DeckOddsOfDeck, ARollingCardBesideANullAlwaysMisses) {
  DeckSetup setup;
  setup.cards = common_deck_counted({0, 0, 1, 0, 0, 0, 0, 0, 0});
  // Here the count matters, because the deck file takes its remaining cards from the records.
  setup.cards.push_back({1, effect::PLUS1, -1, effect::ROLLING});
  load(setup);
  const DeckOdds odds = DeckOdds::of(deck_);
  // Null first: a miss; the rolling card first: the null follows it.
  EXPECT_EQ(odds.miss_chance().text(), "1");
  EXPECT_EQ(odds.outcomes().size(), 1u);
  EXPECT_EQ(odds.expected_damage(6).text(), "0");
}

TEST_F(DeckOddsOfDeck, TheFiguresOfTheCommonDeck) {
  load(DeckSetup{});
  const DeckOdds odds = DeckOdds::of(deck_);
  EXPECT_EQ(odds.cards_to_draw(), 20);
  EXPECT_EQ(odds.miss_chance().text(), "1/20");
  EXPECT_EQ(odds.double_chance().text(), "1/20");
  EXPECT_EQ(odds.negative_chance().text(), "3/10");  // one -2 and five -1 cards
  // Attack 3: miss 0, double 6, then 1, 2x5, 3x6, 4x5, 5, over 20 cards.
  EXPECT_EQ(odds.expected_damage(3).text(), "3");
  // Attack 1: the -2 and the -1 cards do nothing.
  EXPECT_EQ(odds.expected_damage(1).text(), "21/20");
}

TEST_F(DeckOddsOfDeck, ADrawnBlessLeavesTheOdds) {
  load(DeckSetup{});
  deck_.add_card(DeckData::DOUBLE_BLESS);
  EXPECT_EQ(DeckOdds::of(deck_).double_chance().text(), "2/21");
  // Must follow add_card, as the scripted number is counted from the current multiset: no curses
  // come before the bless, so it is 1.
  pick_next(DeckData::DOUBLE_BLESS);
  deck_.draw_card();
  ASSERT_EQ(deck_.get_discards(), std::vector<int>{DeckData::DOUBLE_BLESS});
  const DeckOdds odds = DeckOdds::of(deck_);
  EXPECT_EQ(odds.cards_to_draw(), 20);
  EXPECT_EQ(odds.double_chance().text(), "1/20");
}

TEST_F(DeckOddsOfDeck, AFreshDeckHoldsBackTheActiveCardsInPlay) {
  // Two active cards carrying +2, both drawn and in play.
  DeckSetup setup;
  setup.cards = common_deck_plus({{2, effect::PLUS2_NEXT, effect::PLUS2, -1}});
  setup.discards = {9, 9};
  setup.actives = 2;
  load(setup);
  CardList composition;
  for (int card_id = 0; card_id < deck_.get_card_data_count(); ++card_id)
    composition.push_back(*deck_.get_card(card_id));
  deck_.shuffle(0);
  ASSERT_EQ(deck_.get_discards(), (std::vector<int>{9, 9}));
  EXPECT_EQ(chances_of(DeckOdds::of_fresh_deck(composition, 2)), chances_of(DeckOdds::of(deck_)));
  // Holding back none would leave 22 cards to draw instead of 20. The figures must then differ,
  // which shows that the equality above depends on the second argument.
  EXPECT_NE(chances_of(DeckOdds::of_fresh_deck(composition, 0)), chances_of(DeckOdds::of(deck_)));
}

TEST_F(DeckOddsOfDeck, NothingToDrawGivesNoOutcome) {
  DeckSetup setup;
  setup.cards = common_deck_counted({0, 0, 1, 0, 0, 0, 0, 0, 0});
  // The only card is the null, and it is already drawn, so nothing remains in any pile.
  setup.discards = {2};
  load(setup);
  const DeckOdds odds = DeckOdds::of(deck_);
  EXPECT_EQ(odds.status(), DeckOdds::Status::EMPTY);
  EXPECT_TRUE(odds.outcomes().empty());
  EXPECT_TRUE(odds.expected_damage(3).is_zero());
}

// The deck's own weighted draw, repeated from the same state, lands on each outcome about as
// often as the odds say.
TEST_F(DeckOddsOfDeck, AgreesWithTheDecksOwnDraws) {
  DeckSetup setup;
  setup.cards = data_.make_default_deck("lantern");  // three rolling kinds among its extras
  for (std::size_t card_id = DeckData::COMMON_SIZE; card_id < setup.cards.size(); ++card_id)
    setup.cards[card_id].count = 1;
  setup.cards[DeckData::NULL_CURSE].count = 2;
  setup.cards[DeckData::DOUBLE_BLESS].count = 1;
  load(setup, "lantern");
  const std::map<Key, Fraction> chances = chances_of(DeckOdds::of(deck_));
  const std::vector<CardModifier> cards = modifiers_of(setup.cards);
  // From here on script_ still points to the generator replaced by this call, so pick_next can no
  // longer steer the deck. The fixed seed keeps the trials repeatable.
  deck_.set_random(std::make_unique<platform::Random>(99));

  constexpr int TRIALS = 300000;
  std::map<Key, int> seen;
  for (int trial = 0; trial < TRIALS; ++trial) {
    std::vector<int> drawn;
    Key key;
    // The whole chain is replayed after each draw. An unfinished chain also reads as a TOTAL, so
    // the last card's rolling flag is what tells whether to go on; a miss or a double stops it at
    // once.
    do {
      deck_.draw_card();
      drawn.push_back(deck_.get_discards().back());
      key = attack_of(cards, drawn);
    } while (cards[static_cast<std::size_t>(drawn.back())].rolling && key.first == Outcome::TOTAL &&
             deck_.get_draw_count() > 0);
    ++seen[key];
    // Back to the same state: drawn curses and blesses rejoin the composition first.
    for (int card_id : drawn) {
      // A drawn curse or bless is no longer counted in its record, so without this the deck would
      // soon have none left and the shares would drift from the odds.
      if (card_id <= DeckData::DOUBLE_BLESS) ++deck_.get_card(card_id)->count;
    }
    deck_.shuffle(0);
  }
  for (const auto& [key, chance] : chances) {
    const double p = chance.value();
    // Five standard deviations of the observed share: about 0.002 for a chance of 1/20 over 300000
    // trials. The small addend keeps the tolerance above zero when the chance is exactly 1.
    const double tolerance = 5.0 * std::sqrt(p * (1.0 - p) / TRIALS) + 1e-6;
    // An outcome that never came up is inserted here with a count of 0, and so is compared as a
    // share of 0.
    EXPECT_NEAR(seen[key] / double(TRIALS), p, tolerance)
        << "outcome kind " << static_cast<int>(key.first) << " total " << key.second;
  }
  for (const auto& [key, count] : seen) EXPECT_TRUE(chances.count(key)) << "an outcome missed";
}

// The worst case the exact form is promised for: a multiset of 80 cards, most of them rolling.
TEST(DeckOdds, StaysExactForMultisetsOfEightyCards) {
  CardList cards = small_kinds();
  cards.push_back({0, effect::AIR, effect::MINUS2, effect::ROLLING});  // rolling -2
  cards.push_back({0, effect::AIR, effect::PLUS4, effect::ROLLING});   // rolling +4
  const std::vector<CardModifier> modifiers = modifiers_of(cards);
  // Sized after both extra kinds are added, so that ids 13 and 14 have a place. The counts below
  // make 24 cards that end the attack and 56 that roll.
  std::vector<int> remaining(cards.size(), 0);
  remaining[2] = 6;    // null
  remaining[3] = 6;    // double
  remaining[5] = 6;    // -1
  remaining[8] = 6;    // +2
  remaining[9] = 14;   // rolling +1
  remaining[10] = 14;  // rolling +0
  remaining[13] = 14;  // rolling -2
  remaining[14] = 14;  // rolling +4
  const DeckOdds odds = DeckOdds::of_piles(modifiers, {}, remaining, {});
  ASSERT_EQ(odds.status(), DeckOdds::Status::READY);
  Fraction sum;
  for (const AttackOutcome& outcome : odds.outcomes()) {
    EXPECT_TRUE(outcome.chance.is_exact()) << outcome.total;
    sum += outcome.chance;
  }
  EXPECT_EQ(sum.text(), "1");
  for (int attack = 1; attack <= 6; ++attack)
    EXPECT_TRUE(odds.expected_damage(attack).is_exact()) << attack;
}

TEST(DeckOdds, HugeDecksKeepTheirDecimals) {
  const std::vector<CardModifier> modifiers = modifiers_of(small_kinds());
  std::vector<int> remaining(modifiers.size(), 0);
  remaining[6] = 99000;  // +0
  remaining[9] = 60;     // rolling +1
  remaining[2] = 1;
  const DeckOdds odds = DeckOdds::of_piles(modifiers, {}, remaining, {});
  ASSERT_EQ(odds.status(), DeckOdds::Status::READY);
  double sum = 0;
  for (const AttackOutcome& outcome : odds.outcomes()) sum += outcome.chance.value();
  EXPECT_NEAR(sum, 1.0, 1e-9);
  // Rolling cards only delay the end: the first of the 99001 other cards decides.
  EXPECT_NEAR(odds.miss_chance().value(), 1.0 / 99001, 1e-12);
  // At this size the chance is no longer held as an exact fraction, which is why the sum and the
  // miss chance above are compared within a tolerance.
  EXPECT_FALSE(odds.miss_chance().is_exact());
}

TEST(DeckOdds, RefusesToWorkOutTooManyRollingCards) {
  const std::vector<CardModifier> modifiers = modifiers_of(small_kinds());
  std::vector<int> remaining(modifiers.size(), 0);
  remaining[9] = DeckOdds::MAX_ROLLING + 1;
  // One card that does not roll is enough to make the chain length uncertain, and so to bring the
  // limit into play.
  remaining[6] = 1;
  EXPECT_EQ(DeckOdds::of_piles(modifiers, {}, remaining, {}).status(),
            DeckOdds::Status::TOO_MANY_ROLLING);
  // Nothing but rolling cards needs no working out: every one of them is drawn.
  remaining[6] = 0;
  const DeckOdds all_rolling = DeckOdds::of_piles(modifiers, {}, remaining, {});
  ASSERT_EQ(all_rolling.status(), DeckOdds::Status::READY);
  // Each of these cards adds 1, so the total equals their number.
  EXPECT_EQ(all_rolling.outcomes().at(0).total, DeckOdds::MAX_ROLLING + 1);
}

}  // namespace

namespace {

// A double doubles the attack with the rolling modifiers before it, and a value below zero
// deals nothing: 2 x max(0, A + rolled), so a double after -2 at attack 1 deals 0, not -2.
TEST(DeckOdds, ADoubleAfterNegativeRollingNeverDealsBelowZero) {
  struct Case {
    AttackOutcome outcome;
    int attack;
    int damage;
  };
  // A double after -1 at attack 3 gives 2 x (3 - 1) = 4, and after +1 it gives 2 x 4 = 8. A -2 at
  // attack 2 is the boundary, where the value is exactly 0 before doubling. The chance is left at
  // its default throughout.
  const Case cases[] = {
      {{Outcome::DOUBLE, -2, {}}, 1, 0}, {{Outcome::DOUBLE, -2, {}}, 2, 0},
      {{Outcome::DOUBLE, -1, {}}, 3, 4}, {{Outcome::DOUBLE, 1, {}}, 3, 8},
      {{Outcome::TOTAL, -2, {}}, 1, 0},  {{Outcome::MISS, 0, {}}, 6, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeckOdds::damage_of(c.outcome, c.attack), c.damage)
        << static_cast<int>(c.outcome.kind) << " " << c.outcome.total << " at " << c.attack;
  }
}

}  // namespace
