/*
 * Checks how a deck takes over an edited composition. The tests load known piles, let a second
 * deck carry the changed counts or kinds, and pass it to reconcile_decks. Counts come from the
 * edit while the piles come from the deck itself, so the expectations trace which copies stay
 * where they lay, which are dropped and how ids shift when a kind goes.
 */
#include <functional>

#include <gtest/gtest.h>

#include "model/deck.h"
#include "model/tables/effects.h"
#include "tests/model/deck_fixture.h"

namespace {

using Ids = std::vector<int>;

// Edits a working copy of the deck's composition the way the editor does, then hands it back.
void reconcile(Deck& deck, const std::function<void(Deck&)>& edit) {
  Deck edited;
  edited.copy_deck(deck);
  edit(edited);
  deck.reconcile_decks(edited);
}

// The record is written in place, so the piles do not follow until reconcile_decks runs. A count
// of -1 marks the kind for deletion. The id must exist, since get_card gives nullptr outside the
// composition.
void set_count(Deck& deck, int card_id, int count) {
  deck.get_card(card_id)->count = count;
}

TEST_F(DeckTest, AnUnchangedCopyOnlyDropsDrawnCursesAndBlesses) {
  load({.cards = common_deck_counted({0, 1, 1, 1, 1, 5, 6, 5, 1}),
        .discards = {0, 5, 1, 6},
        .tops = {1, 7},
        .bottoms = {8}});
  reconcile(deck_, [](Deck&) {});
  EXPECT_EQ(deck_.get_discards(), (Ids{5, 6}));
  EXPECT_EQ(deck_.get_tops(), (Ids{1, 7}));
  EXPECT_EQ(deck_.get_bottoms(), (Ids{8}));
  // An entry is the count less the copies lying elsewhere: card 5 has 5 - 1 discarded = 4, and
  // card 8 has 1 - 1 at the bottom = 0.
  EXPECT_EQ(deck_.get_remaining(), (Ids{0, 0, 1, 1, 1, 4, 5, 4, 0}));
  expect_sound(deck_);
}

TEST_F(DeckTest, AChangedCountKeepsTheFirstCopiesOutsideTheMultiset) {
  // Card 7: two copies in the multiset, one on the top stack, two in the discard pile.
  const DeckSetup setup = {.discards = {7, 5, 7}, .tops = {7}};
  // A lowered count takes copies from outside the multiset first, newest discard before older ones
  // and the top stack last. For count 4, two copies stay in the multiset and 4 - 2 = 2 stay
  // outside: the top one and the oldest discard.
  const struct {
    int count;
    Ids tops;
    Ids discards;
    int remaining;
  } cases[] = {
      {7, {7}, {7, 5, 7}, 4}, {5, {7}, {7, 5, 7}, 2}, {4, {7}, {7, 5}, 2}, {3, {7}, {5}, 2},
      {2, {}, {5}, 2},        {1, {}, {5}, 1},        {0, {}, {5}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    load(setup);
    reconcile(deck_, [&](Deck& edited) { set_count(edited, 7, c.count); });
    EXPECT_EQ(deck_.get_card(7)->count, c.count);
    EXPECT_EQ(deck_.get_tops(), c.tops);
    EXPECT_EQ(deck_.get_discards(), c.discards);
    EXPECT_EQ(deck_.get_remaining()[7], c.remaining);
    expect_sound(deck_);
  }
}

// A drawn curse is no longer counted by its record, so a raised count cannot mean it: adopting it
// would count it twice once it went back to the draw pile.
TEST_F(DeckTest, ARaisedCurseCountPutsNewCursesIntoTheDrawPile) {
  load({.discards = {0, 5}});
  reconcile(deck_, [](Deck& edited) { set_count(edited, 0, 1); });
  EXPECT_EQ(deck_.get_discards(), (Ids{5}));
  EXPECT_EQ(deck_.get_card(0)->count, 1);
  EXPECT_EQ(deck_.get_remaining()[0], 1);
  EXPECT_EQ(deck_.get_draw_counts()[0], 1);
  expect_sound(deck_);
}

TEST_F(DeckTest, ADeletedKindLeavesEveryPileAndTheIdsAboveMoveDown) {
  const CardList customs = {
      {0, effect::AIR, -1, -1}, {2, effect::DARK, -1, -1}, {1, effect::EARTH, -1, -1}};
  load({.cards = common_deck_plus(customs), .discards = {10, 11, 5}, .tops = {10}});
  reconcile(deck_, [](Deck& edited) { set_count(edited, 10, -1); });
  ASSERT_EQ(deck_.get_card_data_count(), 11);
  // Former card 11 now has id 10, and its discarded copy is renumbered with it.
  EXPECT_EQ(deck_.get_card(10)->main, 14);
  EXPECT_EQ(deck_.get_discards(), (Ids{10, 5}));
  EXPECT_TRUE(deck_.get_tops().empty());
  EXPECT_EQ(deck_.get_remaining().size(), 11u);
  expect_sound(deck_);
}

TEST_F(DeckTest, NewKindsJoinTheMultisetUnlessMarkedForDeletion) {
  load({.discards = {5}});
  reconcile(deck_, [](Deck& edited) {
    edited.add_new_card({0, effect::PUSH1, -1, effect::ROLLING});
    set_count(edited, 9, 2);
    edited.add_new_card({0, effect::PUSH2, -1, -1});
    set_count(edited, 10, -1);
  });
  ASSERT_EQ(deck_.get_card_data_count(), 10);
  EXPECT_EQ(*deck_.get_card(9), (CardRecord{2, effect::PUSH1, -1, effect::ROLLING}));
  EXPECT_EQ(deck_.get_remaining()[9], 2);
  // 20 common cards less the discarded one, plus two copies of new kind 9, make 21.
  EXPECT_EQ(deck_.get_draw_count(), 21);
  EXPECT_EQ(deck_.get_discards(), (Ids{5}));
  expect_sound(deck_);
}

TEST_F(DeckTest, LoweringAnActiveKindCutsTheActiveCount) {
  load({.cards = common_deck_plus({{2, ACTIVE, -1, -1}}), .discards = {9, 5, 9}, .actives = 2});
  // No copy is in the multiset, so one of the two discarded ones has to go. The older stays, and
  // the active count falls from 2 to 1 with it.
  reconcile(deck_, [](Deck& edited) { set_count(edited, 9, 1); });
  EXPECT_EQ(deck_.get_discards(), (Ids{9, 5}));
  EXPECT_EQ(deck_.get_max_active(), 1);
  EXPECT_EQ(deck_.get_active_count(), 1);
  expect_sound(deck_);
}

// The editor never sends these; the deck must still keep its common kinds and its piles whole.
TEST_F(DeckTest, MalformedEditsNeverLoseTheCommonKinds) {
  load({.cards = common_deck_plus({{1, effect::AIR, -1, -1}}), .discards = {5, 9}});
  reconcile(deck_, [](Deck& edited) { set_count(edited, 5, -1); });
  ASSERT_EQ(deck_.get_card_data_count(), 10);
  EXPECT_EQ(deck_.get_card(5)->count, 0) << "a deletion mark on a common kind counts as 0";
  EXPECT_EQ(deck_.get_discards(), (Ids{9}));
  expect_sound(deck_);

  Deck shorter;
  shorter.load_empty_deck();
  deck_.reconcile_decks(shorter);
  ASSERT_EQ(deck_.get_card_data_count(), 10) << "a kind missing from the edit stays";
  EXPECT_EQ(deck_.get_card(9)->count, 1);
  EXPECT_EQ(deck_.get_card(6)->count, 6);
  EXPECT_EQ(deck_.get_discards(), (Ids{9}));
  expect_sound(deck_);

  // Source and target are one object here, so reconcile_decks must not destroy counts it still has
  // to read.
  deck_.reconcile_decks(deck_);
  EXPECT_EQ(deck_.get_discards(), (Ids{9}));
  expect_sound(deck_);
}

}  // namespace
