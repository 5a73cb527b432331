/*
 * Checks how cards come back from the discard pile and how a card is slipped in near the top. The
 * tests load exact piles, run a shuffle, an undo, a put or add_card_top_sixth, and compare the
 * stacks, the multiset counts and the active counts. Where chance matters, script_ supplies the
 * random values in the order they are pushed, so they must be pushed before the call that uses
 * them. Drawing goes from the end of the top stack, through the multiset, to the front of the
 * bottom queue, and the expected places follow from that.
 */
#include <gtest/gtest.h>

#include "model/deck.h"
#include "tests/model/deck_fixture.h"

namespace {

using Ids = std::vector<int>;

const Ids COMMON_COUNTS = {0, 0, 1, 1, 1, 5, 6, 5, 1};

TEST_F(DeckTest, FullShuffleReturnsEveryCard) {
  // An index below 1, equal to the discard count of 4 or beyond it means the whole pile, so these
  // four behave alike.
  for (int index : {0, -3, 4, 9}) {
    SCOPED_TRACE(index);
    load({.discards = {5, 7, 2, 6}, .tops = {8}, .bottoms = {3}});
    deck_.shuffle(index);
    EXPECT_EQ(deck_.get_remaining(), COMMON_COUNTS);
    EXPECT_EQ(deck_.get_draw_count(), 20);
    EXPECT_TRUE(deck_.get_discards().empty());
    EXPECT_TRUE(deck_.get_tops().empty());
    EXPECT_TRUE(deck_.get_bottoms().empty());
    expect_sound(deck_);
  }
}

TEST_F(DeckTest, PartialShuffleKeepsTheNewerDiscards) {
  load({.discards = {5, 7, 2, 6}});
  deck_.shuffle(2);
  EXPECT_EQ(deck_.get_discards(), (Ids{2, 6}));
  // The two oldest discards, 5 and 7, return to full counts, while the kept 2 and 6 are each one
  // short.
  EXPECT_EQ(deck_.get_remaining(), (Ids{0, 0, 0, 1, 1, 5, 5, 5, 1}));
  EXPECT_EQ(deck_.get_draw_count(), 18);
  expect_sound(deck_);
}

TEST_F(DeckTest, ShuffleDropsReturnedCursesAndKeepsNewerOnesUncounted) {
  // One curse drawn and one still in the draw pile.
  load({.cards = common_deck_counted({1, 0, 1, 1, 1, 5, 6, 5, 1}), .discards = {5, 0, 6}});
  deck_.shuffle(1);
  EXPECT_EQ(deck_.get_discards(), (Ids{0, 6}));
  // The drawn curse still lies in the discard pile but is in neither number; the 1 is the curse
  // waiting in the draw pile.
  EXPECT_EQ(deck_.get_remaining()[0], deck_.get_card(0)->count);
  EXPECT_EQ(deck_.get_remaining()[0], 1);
  expect_sound(deck_);

  deck_.shuffle(0);
  EXPECT_EQ(deck_.get_card(0)->count, 1) << "the drawn curse is gone for good";
  EXPECT_EQ(deck_.get_draw_count(), 21);
  expect_sound(deck_);
}

TEST_F(DeckTest, ShuffleHoldsBackActiveCardsInPlay) {
  load({.cards = common_deck_plus({{2, ACTIVE, -1, -1}}),
        .discards = {9, effect::MINUS1, effect::PLUS3, effect::PLUS1},
        .actives = 1});
  deck_.shuffle(0);
  EXPECT_EQ(deck_.get_discards(), (Ids{9}));
  // The composition has two copies of card 9: one is held back in play and the other goes into the
  // multiset.
  EXPECT_EQ(deck_.get_remaining()[9], 1);
  EXPECT_EQ(deck_.get_max_active(), 1);
  EXPECT_EQ(deck_.get_active_count(), 1);
  expect_sound(deck_);
}

TEST_F(DeckTest, HoldBackTakesTheLowestActiveKindFirst) {
  load({.cards = common_deck_plus({{1, ACTIVE, -1, -1}, {1, ACTIVE, 7, -1}}),
        .discards = {10, 5, 9},
        .actives = 2});
  deck_.shuffle(0);
  // Fits with 9 being taken first and 10 then being placed ahead of it.
  EXPECT_EQ(deck_.get_discards(), (Ids{10, 9}));
  EXPECT_EQ(deck_.get_max_active(), 2);
  expect_sound(deck_);
}

TEST_F(DeckTest, HasActiveTellsWhetherAShuffleWouldHoldCardsBack) {
  const DeckSetup setup = {.cards = common_deck_plus({{2, ACTIVE, -1, -1}}),
                           .discards = {9, effect::MINUS1, effect::PLUS3, effect::PLUS1},
                           .actives = 1};
  // Discards are card ids, and the expected values show the third entry to be an active card too.
  // Indexes 1 and 2 leave it in the discard pile, which covers the one active card in play. Index
  // 3 returns both copies, so one must be held back.
  const struct {
    int index;
    bool holds_back;
  } cases[] = {{-1, true}, {0, true}, {1, false}, {2, false}, {3, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    load(setup);
    EXPECT_EQ(deck_.has_active(c.index), c.holds_back);
    // Without held cards a full shuffle keeps nothing and a partial one keeps 4 - index. Index 3
    // keeps one discard and adds the held card in front, making 2.
    const int kept = c.index < 1 || c.index >= 4 ? 0 : 4 - c.index;
    deck_.shuffle(c.index);
    EXPECT_EQ(deck_.get_discard_count(), kept + (c.holds_back ? 1 : 0));
    if (c.holds_back) {
      EXPECT_EQ(deck_.get_discards().front(), 9);
    }
    EXPECT_EQ(deck_.get_max_active(), 1);
    expect_sound(deck_);
  }
}

TEST_F(DeckTest, HoldBackStopsShortWhenTheCompositionLacksActiveCards) {
  load({.cards = common_deck_plus({{2, ACTIVE, -1, -1}}), .discards = {9, 9}, .actives = 2});
  Deck rebuilt;
  rebuilt.copy_deck(deck_);
  rebuilt.get_card(9)->count = 1;
  // The composition now has one active card, although two lie in the discard pile and two count as
  // in play.
  deck_.copy_deck(rebuilt);
  deck_.shuffle(0);
  EXPECT_EQ(deck_.get_discards(), (Ids{9}));
  EXPECT_EQ(deck_.get_max_active(), 1);
  // The active count may stand above get_max_active() after such a shuffle. It comes down only
  // when set_active_count clamps it, below.
  EXPECT_EQ(deck_.get_active_count(), 2) << "left for the player to confirm";
  expect_sound(deck_);

  deck_.set_active_count(2);
  EXPECT_EQ(deck_.get_active_count(), 1);
}

TEST_F(DeckTest, UndoReturnsTheNewestDiscardToARandomPlace) {
  // T = 2, B = 1 and three cards in the multiset: seven places.
  const DeckSetup setup = {.cards = common_deck_counted({0, 0, 0, 0, 0, 2, 2, 2, 1}),
                           .discards = {8},
                           .tops = {5, 6},
                           .bottoms = {7}};
  // Values 0 and 1 insert at that index of the top stack, value 2 goes to the front of the bottom
  // queue, and 3 to 6 fall to the multiset, whose three cards give four places. No value puts the
  // card at the end of the top stack, where the next draw is taken.
  const struct {
    int value;
    Ids tops;
    Ids bottoms;
    int remaining;
  } cases[] = {
      {0, {8, 5, 6}, {7}, 3}, {1, {5, 8, 6}, {7}, 3}, {2, {5, 6}, {8, 7}, 3},
      {3, {5, 6}, {7}, 4},    {6, {5, 6}, {7}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    load(setup);
    script_->push(c.value);
    deck_.undo_discard();
    EXPECT_TRUE(deck_.get_discards().empty());
    EXPECT_EQ(deck_.get_tops(), c.tops);
    EXPECT_EQ(deck_.get_bottoms(), c.bottoms);
    EXPECT_EQ(deck_.get_remaining_count(), c.remaining);
    EXPECT_EQ(deck_.get_draw_count(), 7);
    expect_sound(deck_);
  }
}

TEST_F(DeckTest, UndoWithNoDiscardsDoesNothing) {
  load({});
  script_->push(3);
  deck_.undo_discard();
  EXPECT_EQ(deck_.get_draw_count(), 20);
  // The pushed value is still waiting, so no random value was asked for.
  EXPECT_FALSE(script_->exhausted());
}

// Undo and both puts return a card the same way; they differ only in where it goes.
TEST_F(DeckTest, ReturningADiscardCountsItAgain) {
  const CardList cards = common_deck_plus({{1, ACTIVE, -1, -1}});
  const struct {
    const char* how;
    void (*give_back)(Deck&, int discard_index);
  } returns[] = {
      {"undo", [](Deck& deck, int) { deck.undo_discard(); }},
      {"top", [](Deck& deck, int index) { deck.put_on_top(index); }},
      {"bottom", [](Deck& deck, int index) { deck.put_on_bottom(index); }},
  };
  for (const auto& r : returns) {
    SCOPED_TRACE(r.how);
    load({.cards = cards, .discards = {5, 0}});
    // Positions count from 1 for the oldest, so 2 is the newest here and all three ways return the
    // same card.
    r.give_back(deck_, 2);
    EXPECT_EQ(deck_.get_card(0)->count, 1) << "the curse is back in the composition";
    EXPECT_EQ(deck_.get_draw_counts()[0], 1);
    expect_sound(deck_);

    load({.cards = cards, .discards = {5, 9}, .actives = 1});
    r.give_back(deck_, 2);
    EXPECT_EQ(deck_.get_max_active(), 0);
    EXPECT_EQ(deck_.get_active_count(), 0);
    expect_sound(deck_);
  }
}

TEST_F(DeckTest, PutOnTopMakesTheCardTheNextDrawn) {
  load({.discards = {5, 7, 2}, .tops = {6}});
  deck_.put_on_top(2);
  EXPECT_EQ(deck_.get_discards(), (Ids{5, 2}));
  EXPECT_EQ(deck_.get_tops(), (Ids{6, 7}));
  deck_.draw_card();
  EXPECT_EQ(deck_.get_discards().back(), 7);
  expect_sound(deck_);
}

TEST_F(DeckTest, PutOnBottomMakesTheCardTheLastDrawn) {
  load({.discards = {5, 7, 2}, .bottoms = {6}});
  deck_.put_on_bottom(1);
  EXPECT_EQ(deck_.get_discards(), (Ids{7, 2}));
  // The queue is drawn from its front, so appending 5 puts it after 6.
  EXPECT_EQ(deck_.get_bottoms(), (Ids{6, 5}));
  expect_sound(deck_);
}

TEST_F(DeckTest, PutsOutsideTheDiscardPileChangeNothing) {
  load({.discards = {5, 7, 2}});
  for (int outside : {0, -1, 4}) {
    deck_.put_on_top(outside);
    deck_.put_on_bottom(outside);
  }
  EXPECT_EQ(deck_.get_discards(), (Ids{5, 7, 2}));
  EXPECT_EQ(deck_.get_draw_count(), 17);
}

// Draws the whole pile and gives the place at which `card_id` first came.
int draw_place_of(Deck& deck, ScriptedRandom& script, int card_id) {
  for (int place = 1; deck.get_draw_count() > 0; ++place) {
    // One value is pushed per draw even if a stack supplies the card and leaves it unused. Value 1
    // is valid for any multiset that is not empty and picks its lowest id.
    script.push(1);
    deck.draw_card();
    if (deck.get_discards().back() == card_id) return place;
  }
  return -1;
}

TEST_F(DeckTest, AddCardTopSixthFillsTheBottomQueueOfASmallPile) {
  // c = 3 cards before the bottom queue: one on the top stack, two in the multiset.
  const struct {
    Ids counts;
    Ids bottoms;
    Ids expected_bottoms;
    // The new card goes behind five others if there are that many. In the first case one top, two
    // multiset and two bottom cards precede it, so it comes sixth; in the second only four exist,
    // so it comes fifth and last.
    int place;
  } cases[] = {
      {{0, 0, 0, 0, 0, 5, 2, 0, 0}, {5, 5, 5, 5}, {5, 5, 0, 5, 5}, 6},
      {{0, 0, 0, 0, 0, 2, 2, 0, 0}, {5}, {5, 0}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    load({.cards = common_deck_counted(c.counts), .tops = {6}, .bottoms = c.bottoms});
    deck_.add_card_top_sixth(0);
    EXPECT_EQ(deck_.get_bottoms(), c.expected_bottoms);
    EXPECT_EQ(deck_.get_card(0)->count, 1);
    EXPECT_EQ(deck_.get_draw_counts()[0], 1);
    EXPECT_EQ(deck_.get_remaining()[0], 0);
    expect_sound(deck_);
    EXPECT_EQ(draw_place_of(deck_, *script_, 0), c.place);
  }
}

TEST_F(DeckTest, AddCardTopSixthMovesMultisetCardsOntoTheTopStack) {
  // c = 8: two on the top stack, six in the multiset.
  load({.cards = common_deck_counted({0, 0, 0, 0, 0, 2, 3, 3, 0}), .tops = {5, 5}});
  // The multiset holds three 6s and three 7s. Value 1 takes a 6; with two 6s left, 4 falls among
  // the 7s at 3 to 5, and so does 3. These three join the two stacked cards to make five ahead of
  // the new one.
  for (int value : {1, 4, 3}) script_->push(value);
  deck_.add_card_top_sixth(0);
  EXPECT_EQ(deck_.get_tops(), (Ids{0, 7, 7, 6, 5, 5})) << "chosen: 6, then 7, then 7";
  EXPECT_EQ(deck_.get_remaining_count(), 3);
  EXPECT_EQ(deck_.get_draw_count(), 9);
  expect_sound(deck_);
  EXPECT_EQ(draw_place_of(deck_, *script_, 0), 6);
}

TEST_F(DeckTest, AddCardTopSixthNeverGoesBeforeTheCardsOnTheTopStack) {
  load({.cards = common_deck_counted({0, 0, 0, 0, 0, 7, 6, 0, 0}), .tops = {5, 5, 5, 5, 5, 5, 5}});
  deck_.add_card_top_sixth(0);
  EXPECT_EQ(deck_.get_tops().size(), 8u);
  EXPECT_EQ(deck_.get_remaining_count(), 6) << "nothing moved";
  expect_sound(deck_);
  // Seven stacked cards already exceed five, so the new card goes beneath them and is drawn
  // eighth.
  EXPECT_EQ(draw_place_of(deck_, *script_, 0), 8);
}

TEST_F(DeckTest, AddCardTopSixthOutsideTheCompositionChangesNothing) {
  load({});
  for (int outside : {-1, 9}) deck_.add_card_top_sixth(outside);
  EXPECT_EQ(deck_.get_draw_count(), 20);
  EXPECT_TRUE(deck_.get_tops().empty());
}

}  // namespace
