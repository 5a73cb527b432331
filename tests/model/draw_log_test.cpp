/*
 * Checks the log that sets a deck's actual draws against the odds recorded with them. The first
 * test builds history steps by hand, passes pointers to them to DrawLog::of and compares the
 * entries and sums for each deck. The second takes the other side, the odds that next_card_odds
 * works out from a deck's present piles.
 */
#include "model/draw_log.h"

#include <gtest/gtest.h>

#include "model/deck.h"
#include "model/deck_data.h"
#include "tests/model/deck_fixture.h"

namespace {

// The first number is the count and the second the main effect. The count does not weigh in the
// log: one drawn PLUS1 adds 1, not 5.
constexpr CardRecord NULL_CARD{1, 2, -1, -1};
constexpr CardRecord DOUBLE_CARD{1, 3, -1, -1};
constexpr CardRecord PLUS1{5, 7, -1, -1};
constexpr CardRecord MINUS2{1, 4, -1, -1};

// The odds are given as miss, double and expected modifier.
HistoryStep draw(const std::string& deck, CardRecord card, DrawOdds odds) {
  return {{StepKind::DRAW, deck, card, 0, odds}, {}};
}

TEST(DrawLogTest, TalliesEachDecksDrawsAgainstTheirOddsWithTheShufflesMarked) {
  const std::vector<HistoryStep> steps = {
      draw("web", NULL_CARD, {0.1, 0.1, 0.5}),
      draw("anchor", PLUS1, {0.2, 0.0, 1.0}),
      draw("web", PLUS1, {0.3, 0.2, 0.25}),
      {{StepKind::SHUFFLE, "web", std::nullopt, 20, std::nullopt}, {}},
      draw("web", DOUBLE_CARD, {0.1, 0.1, 0.0}),
      draw("web", MINUS2, {0.0, 0.0, -1.0}),
      {{StepKind::END_OF_ROUND, "", std::nullopt, 2, std::nullopt},
       {FileDelta::between("anchor.cfg", "a", "b"), FileDelta::between("web_perks.cfg", "a", "b"),
        FileDelta::between("brevask.cfg", "a", "b")}},
  };
  std::vector<const HistoryStep*> pointers;
  for (const HistoryStep& step : steps) pointers.push_back(&step);
  const DrawLog log = DrawLog::of(pointers);
  ASSERT_EQ(log.decks.size(), 2u);
  const DrawLog::DeckLog& web = log.decks[0];
  EXPECT_EQ(web.name, "web");
  ASSERT_EQ(web.entries.size(), 5u);
  EXPECT_EQ(web.entries[2].kind, DrawLog::Entry::Kind::SHUFFLE);
  EXPECT_EQ(web.entries[3].card, DOUBLE_CARD);
  EXPECT_EQ(web.draws, 4);
  EXPECT_EQ(web.misses.drawn, 1);
  // Only web's four draws are summed: 0.1 + 0.3 + 0.1 + 0.0. The modifiers give 0.5 + 0.25 + 0.0 -
  // 1.0 = -0.25.
  EXPECT_DOUBLE_EQ(web.misses.expected, 0.5);
  EXPECT_EQ(web.doubles.drawn, 1);
  EXPECT_DOUBLE_EQ(web.doubles.expected, 0.4);
  EXPECT_EQ(web.modifiers.drawn, -1) << "plus 1 and minus 2; the miss and the double add nothing";
  EXPECT_DOUBLE_EQ(web.modifiers.expected, -0.25);
  const DrawLog::DeckLog& anchor = log.decks[1];
  ASSERT_EQ(anchor.entries.size(), 2u);
  EXPECT_EQ(anchor.entries[1].kind, DrawLog::Entry::Kind::SHUFFLE);
}

class NextCardOddsTest : public DeckTest {};

// The common deck: a null, a double, -2, five -1s, six +0s, five +1s and a +2 in the multiset.
// Rolling cards play no part: the chances are those of the one card drawn next.
TEST_F(NextCardOddsTest, AreTheChancesOfTheOneCardDrawnNext) {
  load({});
  DrawOdds odds = DrawLog::next_card_odds(deck_);
  EXPECT_DOUBLE_EQ(odds.miss, 1.0 / 20);
  EXPECT_DOUBLE_EQ(odds.doubled, 1.0 / 20);
  EXPECT_NEAR(odds.modifier, 0.0, 1e-12) << "-2, five -1, five +1 and +2 balance out";
  // The top stack decides the next card, so the chance becomes certainty whatever the multiset
  // holds.
  load({.tops = {DeckData::NULL_CARD}});
  odds = DrawLog::next_card_odds(deck_);
  EXPECT_DOUBLE_EQ(odds.miss, 1.0);
  EXPECT_DOUBLE_EQ(odds.modifier, 0.0);
  // The single card lies in the bottom queue and the multiset is empty, so that card is certain to
  // come next.
  load({.cards = common_deck_counted({0, 0, 0, 0, 0, 0, 0, 1, 0}), .tops = {}, .bottoms = {7}});
  EXPECT_DOUBLE_EQ(DrawLog::next_card_odds(deck_).modifier, 1.0) << "the bottom queue's first";
}

}  // namespace
