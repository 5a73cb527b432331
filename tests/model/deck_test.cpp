/*
 * Checks the deck's basic operations: weighted choice, draw order, added cards, the active count,
 * access to records, and the ways a composition is loaded, copied or saved. The tests set up piles
 * through load() and steer random choices with script_ or pick_next before drawing. Composition
 * and piles are separate state, and several tests pin down which calls change only one of them.
 * Others remove a configuration file first, so that its presence afterwards shows whether a call
 * wrote it.
 */
#include "model/deck.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "model/tables/effects.h"
#include "tests/model/deck_fixture.h"

namespace {

using Ids = std::vector<int>;

TEST_F(DeckTest, ChoosesFromTheMultisetByWeight) {
  load({});
  ASSERT_EQ(deck_.get_remaining(), (Ids{0, 0, 1, 1, 1, 5, 6, 5, 1}));
  const struct {
    int value;
    int card_id;
  } cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {8, 5}, {9, 6}, {15, 7}, {19, 7}, {20, 8}};
  // Values run from 1 to 20 and the counts are laid end to end by id: cards 2, 3 and 4 take one
  // value each, 5 takes 4 to 8, 6 takes 9 to 14, 7 takes 15 to 19 and 8 takes 20. The cases test
  // these borders.
  for (const auto& c : cases) {
    script_->push(c.value);
    EXPECT_EQ(deck_.choose_remaining_card(), c.card_id) << "random value " << c.value;
  }
  EXPECT_EQ(deck_.get_remaining_count(), 20) << "choosing takes nothing";
}

TEST_F(DeckTest, ChoosingFromAnEmptyMultisetGivesNoCardAndNoRandomValue) {
  // The only card lies on the top stack, which leaves the multiset empty although the draw pile is
  // not.
  load({.cards = common_deck_counted({0, 0, 0, 0, 0, 0, 1, 0, 0}), .tops = {6}});
  script_->push(1);
  EXPECT_EQ(deck_.choose_remaining_card(), -1);
  EXPECT_EQ(deck_.draw_remaining_card(), -1);
  EXPECT_FALSE(script_->exhausted());
}

TEST_F(DeckTest, DrawsTheTopStackFromItsEndBeforeTheMultiset) {
  load({.tops = {5, 7}});
  deck_.draw_card();
  deck_.draw_card();
  EXPECT_EQ(deck_.get_discards(), (Ids{7, 5}));
  EXPECT_TRUE(script_->exhausted()) << "the top stack needs no random value";
  pick_next(8);
  deck_.draw_card();
  EXPECT_EQ(deck_.get_discards(), (Ids{7, 5, 8}));
  EXPECT_EQ(deck_.get_draw_count(), 17);
  expect_sound(deck_);
}

TEST_F(DeckTest, DrawsTheBottomQueueFromItsFrontOnceTheMultisetIsEmpty) {
  // Both cards of the composition are in the bottom queue, so the multiset is empty from the
  // start.
  load({.cards = common_deck_counted({0, 0, 0, 0, 1, 0, 1, 0, 0}), .bottoms = {6, 4}});
  deck_.draw_card();
  deck_.draw_card();
  EXPECT_EQ(deck_.get_discards(), (Ids{6, 4}));
  EXPECT_EQ(deck_.get_draw_count(), 0);
  expect_sound(deck_);

  deck_.draw_card();
  EXPECT_EQ(deck_.get_discards(), (Ids{6, 4})) << "an empty draw pile gives nothing";
  expect_sound(deck_);
}

TEST_F(DeckTest, ADrawnCurseLeavesTheComposition) {
  load({.cards = common_deck_counted({1, 0, 1, 1, 1, 5, 6, 5, 1})});
  pick_next(0);
  deck_.draw_card();
  // The curse stops being counted as soon as it is drawn, though it stays visible in the discard
  // pile.
  EXPECT_EQ(deck_.get_card(0)->count, 0);
  EXPECT_EQ(deck_.get_draw_counts()[0], 0);
  EXPECT_EQ(deck_.get_discards().back(), 0);
  expect_sound(deck_);
}

TEST_F(DeckTest, ADrawnActiveCardCountsAsInPlay) {
  load({.cards = common_deck_plus({{2, ACTIVE, -1, -1}}),
        .discards = {9},
        .tops = {9},
        .actives = 1});
  deck_.draw_card();
  EXPECT_EQ(deck_.get_max_active(), 2);
  // The drawn card is counted as in play at once, without a call to set_active_count.
  EXPECT_EQ(deck_.get_active_count(), 2);
  expect_sound(deck_);
}

TEST_F(DeckTest, AddCardPutsANewCopyIntoTheMultiset) {
  load({});
  deck_.add_card(0);
  EXPECT_EQ(deck_.get_card(0)->count, 1);
  EXPECT_EQ(deck_.get_remaining()[0], 1);
  EXPECT_EQ(deck_.get_draw_counts()[0], 1);
  expect_sound(deck_);

  for (int outside : {-1, 9, 1000}) deck_.add_card(outside);
  EXPECT_EQ(deck_.get_draw_count(), 21);
  EXPECT_EQ(deck_.get_card_data_count(), 9);
}

TEST_F(DeckTest, SetActiveCountClampsAndSavesOnlyAChange) {
  load({.cards = common_deck_plus({{3, ACTIVE, -1, -1}}), .discards = {9, 9, 9}, .actives = 1});
  // load() may leave this file behind, which would hide whether the next call saves.
  std::filesystem::remove(data_dir_.file("monsters.cfg"));

  deck_.set_active_count(5);
  // Three active cards are in the discard pile, which is the upper limit; a negative request below
  // ends at 0.
  EXPECT_EQ(deck_.get_active_count(), 3);
  EXPECT_TRUE(data_dir_.has("monsters.cfg"));

  std::filesystem::remove(data_dir_.file("monsters.cfg"));
  deck_.set_active_count(3);
  EXPECT_FALSE(data_dir_.has("monsters.cfg")) << "an unchanged count writes nothing";

  deck_.set_active_count(-2);
  EXPECT_EQ(deck_.get_active_count(), 0);
  expect_sound(deck_);
}

TEST_F(DeckTest, ReadsCardsByIdAndDiscardsByPosition) {
  load({.discards = {5, 7, 2}});
  // The pointers themselves are compared, so both calls must give the same record. Discard
  // positions start at 1 and ids at 0.
  EXPECT_EQ(deck_.get_discard_card(1), deck_.get_card(5)) << "position 1 is the oldest";
  EXPECT_EQ(deck_.get_discard_card(deck_.get_discard_count()), deck_.get_card(2));
  for (int outside : {0, -1, 4}) EXPECT_EQ(deck_.get_discard_card(outside), nullptr) << outside;
  for (int outside : {-1, 9}) EXPECT_EQ(deck_.get_card(outside), nullptr) << outside;

  deck_.get_card(7)->count = 9;
  EXPECT_EQ(deck_.get_card(7)->count, 9) << "a record is handed out, not a copy";
}

TEST_F(DeckTest, AppendedKindsLeaveHandedOutRecordsValid) {
  load({});
  CardRecord* minus1 = deck_.get_card(5);
  // 28 appended kinds with one copy each bring 9 kinds to 37 and 20 cards to 48. Storage that
  // moves its records when it grows would leave minus1 dangling.
  for (int main = effect::AIR; main < effect::AIR + 28; ++main)
    deck_.add_new_card({1, main, -1, -1});
  EXPECT_EQ(minus1, deck_.get_card(5));
  EXPECT_EQ(minus1->count, 5);
  EXPECT_EQ(deck_.get_card_data_count(), 37);
  EXPECT_EQ(deck_.get_remaining().back(), 1);
  EXPECT_EQ(deck_.get_draw_count(), 48);
  expect_sound(deck_);
}

TEST_F(DeckTest, EmptyDeckIsTheNamelessCommonDeckAndNeverSaved) {
  load({.discards = {5, 7}}, "lantern");
  deck_.load_empty_deck();
  EXPECT_FALSE(deck_.get_name().has_value());
  EXPECT_EQ(deck_.get_card_data_count(), 9);
  EXPECT_EQ(deck_.get_remaining_count(), 20);
  EXPECT_EQ(deck_.get_discard_count(), 0);
  expect_sound(deck_);

  // The directory must be empty before the calls below, so that a file written by either would
  // show.
  std::filesystem::remove(data_dir_.file("lantern.cfg"));
  EXPECT_FALSE(deck_.save_config());
  deck_.draw_card();
  EXPECT_TRUE(std::filesystem::is_empty(data_dir_.path()));
}

TEST_F(DeckTest, LoadDefaultResetsTheNamedDeckAndSaves) {
  load({.cards = common_deck_plus({{2, ACTIVE, -1, -1}}),
        .discards = {9, 5},
        .tops = {9},
        .actives = 1},
       "lantern");
  deck_.load_default();
  EXPECT_EQ(deck_.get_name(), "lantern");
  // The loaded active kind is gone and the named deck's own kinds are back; they leave the draw
  // pile at 20 cards.
  EXPECT_EQ(deck_.get_card_data_count(), 16);
  EXPECT_EQ(deck_.get_draw_count(), 20);
  EXPECT_EQ(deck_.get_discard_count(), 0);
  EXPECT_EQ(deck_.get_active_count(), 0);
  expect_sound(deck_);

  Deck stored;
  stored.load_config("lantern");
  EXPECT_EQ(stored.get_card_data_count(), 16);
}

TEST_F(DeckTest, SetDeckDefaultNamesTheDeckAndReplacesOnlyItsComposition) {
  load({.discards = {5}});
  deck_.set_deck_default("lantern");
  EXPECT_EQ(deck_.get_name(), "lantern");
  EXPECT_EQ(deck_.get_card_data_count(), 16);
  EXPECT_EQ(deck_.get_discards(), (Ids{5}));
  // There are now 16 kinds but still 9 multiset entries, so the piles do not match the composition
  // until they are rebuilt.
  EXPECT_EQ(deck_.get_remaining().size(), 9u) << "the piles stay as they were";
  EXPECT_FALSE(data_dir_.has("lantern.cfg"));
}

TEST_F(DeckTest, CopyDeckMakesAnIndependentComposition) {
  load({.discards = {5}});
  Deck copy;
  copy.copy_deck(deck_);
  ASSERT_EQ(copy.get_card_data_count(), 9);
  copy.get_card(6)->count = 0;
  EXPECT_EQ(deck_.get_card(6)->count, 6);
  EXPECT_EQ(copy.get_discard_count(), 0) << "only the composition is copied";

  // Clearing the target before reading the source would empty the deck here.
  deck_.copy_deck(deck_);
  EXPECT_EQ(deck_.get_card_data_count(), 9) << "copying a deck onto itself keeps it";
}

// The editor's working copy and the perks deck get a composition but never piles of their own.
TEST_F(DeckTest, ACompositionWithoutPilesIgnoresPileOperations) {
  load({.discards = {5}});
  Deck copy;
  copy.copy_deck(deck_);
  // Without piles these calls are ignored altogether, so even the count of card 5 stays at 5.
  copy.add_card(5);
  copy.add_card_top_sixth(0);
  copy.draw_card();
  EXPECT_EQ(copy.get_card(5)->count, 5);
  EXPECT_EQ(copy.get_draw_count(), 0);

  copy.reconcile_decks(deck_);
  // The discard of deck_ plays no part: only its counts are taken, and the copy has no piles that
  // could hold cards back.
  EXPECT_EQ(copy.get_draw_count(), 20) << "every copy goes into the multiset";
  copy.shuffle(0);
  EXPECT_EQ(copy.get_draw_count(), 20);
  expect_sound(copy);
}

TEST_F(DeckTest, ADeckWithoutCatalogueOrGeneratorStillWorks) {
  // Neither set_data nor set_random is called, yet the undo still has to choose a place.
  Deck bare;
  bare.load_empty_deck();
  bare.draw_card();
  bare.undo_discard();
  EXPECT_EQ(bare.get_draw_count(), 20);
  expect_sound(bare);
}

}  // namespace
