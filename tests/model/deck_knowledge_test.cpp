#include "model/deck_knowledge.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "model/deck.h"
#include "model/deck_odds.h"
#include "tests/model/deck_fixture.h"

namespace {

using Key = std::pair<AttackOutcome::Kind, int>;

std::map<Key, Fraction> chances_of(const DeckOdds& odds) {
  std::map<Key, Fraction> chances;
  for (const AttackOutcome& outcome : odds.outcomes())
    chances[{outcome.kind, outcome.total}] = outcome.chance;
  return chances;
}

// The odds of the deck's own piles, as if the player saw every place.
DeckOdds odds_of_real_piles(const Deck& deck) {
  std::vector<CardModifier> cards;
  for (int card_id = 0; card_id < deck.get_card_data_count(); ++card_id)
    cards.push_back(card_modifier(*deck.get_card(card_id)));
  return DeckOdds::of_piles(cards, deck.get_tops(), deck.get_remaining(), deck.get_bottoms());
}

class DeckKnowledgeTest : public DeckTest {};

// The five lifted cards are a random sample of the shuffled part: drawing them is drawing from
// it, so the next attack is as likely as before the curse came; only its sixth place is known.
TEST_F(DeckKnowledgeTest, SixthCardTellsNothingOfTheFiveBeforeIt) {
  struct Case {
    const char* what;
    std::vector<int> tops;
    bool next_card_known = false;  // by the player as by the deck
  };
  const Case cases[] = {
      {"an empty top stack", {}},
      {"two cards put on top before", {8, 4}, true},
  };
  for (const Case& c : cases) {
    DeckSetup setup;
    setup.tops = c.tops;
    load(setup);
    const auto before = chances_of(DeckOdds::of(deck_));
    for (int lifted = 0; lifted < 5; ++lifted) pick_next(5 + lifted % 3);
    deck_.add_card_top_sixth(DeckData::NULL_CURSE);
    ASSERT_EQ(deck_.get_tops().front(), DeckData::NULL_CURSE) << c.what;
    EXPECT_EQ(chances_of(DeckOdds::of(deck_)), before) << c.what;
    // The deck itself knows the next card for certain; the player does not.
    if (!c.next_card_known) {
      EXPECT_NE(chances_of(odds_of_real_piles(deck_)), before) << c.what;
    }
  }
}

TEST_F(DeckKnowledgeTest, TheCurseOfSixthCardIsCertainInItsPlace) {
  load(DeckSetup{});
  deck_.add_card_top_sixth(DeckData::NULL_CURSE);
  for (int drawn = 0; drawn < 5; ++drawn) deck_.draw_card();
  const DeckOdds odds = DeckOdds::of(deck_);
  EXPECT_EQ(odds.miss_chance().text(), "1");
  deck_.draw_card();
  EXPECT_TRUE(deck_.knowledge().knows_all());
}

// After Undo Draw, each place the card may have gone is one pile of the mixture; the figures
// are the same whichever place the deck chose, and are the average over the places.
TEST_F(DeckKnowledgeTest, UndoDrawHidesWhereTheCardWent) {
  DeckSetup setup;
  setup.tops = {7, 8};   // +1 under +2, put there by the player
  setup.bottoms = {4};   // -2 last
  setup.discards = {2};  // the null, to be undone
  load(setup);
  // Draw count 19 before the return: places 0 and 1 in the top stack, 2 in the bottom queue,
  // 3 to 19 the multiset.
  const int places[] = {0, 1, 2, 3, 19};
  std::map<Key, Fraction> first;
  std::map<Key, Fraction> after_draw;
  for (int place : places) {
    load(setup);
    script_->push(place);
    deck_.undo_discard();
    const auto chances = chances_of(DeckOdds::of(deck_));
    // The next card is the +2 on top, wherever the null went: it shows nothing new.
    deck_.draw_card();
    const auto second = chances_of(DeckOdds::of(deck_));
    if (first.empty()) {
      first = chances;
      after_draw = second;
    }
    EXPECT_EQ(chances, first) << "place " << place;
    EXPECT_EQ(second, after_draw) << "place " << place;
  }
  // Under the +2 lies the +1, or the null returned between them with chance 1 in 20.
  EXPECT_EQ(after_draw.at({AttackOutcome::Kind::MISS, 0}).text(), "1/20");
  EXPECT_EQ(after_draw.at({AttackOutcome::Kind::TOTAL, 1}).text(), "19/20");
}

// The mixture is exact: its figures are those of the real piles averaged over every place the
// card can go, each with the chance the deck gives it.
TEST_F(DeckKnowledgeTest, UndoDrawOddsAreTheAverageOverThePlaces) {
  DeckSetup setup;
  setup.cards = common_deck_plus({{1, 7, -1, 11}});  // a rolling +1
  setup.tops = {9, 3};
  setup.discards = {9, 8};
  setup.cards[9].count = 2;
  load(setup);
  const int draw_count = deck_.get_draw_count();
  std::map<Key, Fraction> average;
  for (int place = 0; place <= draw_count; ++place) {
    load(setup);
    script_->push(place);
    deck_.undo_discard();
    // Then the double on top goes: what follows depends on where the +2 went.
    deck_.draw_card();
    for (const auto& [key, chance] : chances_of(odds_of_real_piles(deck_))) {
      average[key] += chance.times(Fraction::of(1, static_cast<Fraction::Int>(draw_count + 1)));
    }
  }
  load(setup);
  script_->push(0);
  deck_.undo_discard();
  deck_.draw_card();
  EXPECT_EQ(chances_of(DeckOdds::of(deck_)), average);
}

TEST_F(DeckKnowledgeTest, SurvivesTheFileAndForgetsOnAShuffle) {
  load(DeckSetup{});
  deck_.add_card_top_sixth(DeckData::NULL_CURSE);
  ASSERT_TRUE(deck_.save_config());
  ASSERT_TRUE(data_dir_.has("known/monsters.cfg"));
  const auto hidden = chances_of(DeckOdds::of(deck_));

  Deck again;
  again.set_data(&data_);
  again.load_config("monsters");
  EXPECT_EQ(chances_of(DeckOdds::of(again)), hidden);

  again.shuffle(0);
  again.save_config();
  EXPECT_TRUE(again.knowledge().knows_all());
  EXPECT_FALSE(data_dir_.has("known/monsters.cfg"));
}

// A knowledge file that does not fit the deck file (written by something else, or left from
// another state) is not believed: the deck's piles are all the player has.
TEST_F(DeckKnowledgeTest, AKnowledgeFileThatDoesNotFitIsIgnored) {
  load(DeckSetup{});
  deck_.add_card_top_sixth(DeckData::NULL_CURSE);
  ASSERT_TRUE(deck_.save_config());
  DeckSetup other;
  other.tops = {8};
  ASSERT_TRUE(deck_file_of(other).save(*platform::data_file("monsters", ".cfg")));
  Deck again;
  again.set_data(&data_);
  again.load_config("monsters");
  EXPECT_TRUE(again.knowledge().knows_all());
  EXPECT_EQ(DeckOdds::of(again).outcomes().size(), 1u);
}

}  // namespace
