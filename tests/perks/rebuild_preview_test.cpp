#include "perks/rebuild_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/model/deck_fixture.h"

namespace {

constexpr int PLUS1 = 7;
const CardRecord CUSTOM_PUSH{2, 7, -1, 20};
const CardRecord ACTIVE_KIND{2, ACTIVE, -1, -1};

struct PreviewCase {
  std::string name;
  DeckSetup in_play;
  CardList rebuilt;
  RebuildPreview expected;
};

class RebuildPreviewTest : public DeckTest, public ::testing::WithParamInterface<PreviewCase> {
 protected:
  // What the perk flow does on Done: the rebuilt composition, then a full shuffle.
  void rebuild(const CardList& rebuilt) {
    Deck perks_deck;
    perks_deck.set_data(&data_);
    ASSERT_TRUE(deck_file_of(DeckSetup{rebuilt}).save(*platform::data_file("lantern", ".cfg")));
    perks_deck.load_config("lantern");
    deck_.copy_deck(perks_deck);
    deck_.shuffle(0);
  }
};

// Every case is also checked against the flow itself, so the line on the perk list cannot drift
// from what Done does.
TEST_P(RebuildPreviewTest, SaysWhatTheRebuildThenDoes) {
  const PreviewCase& c = GetParam();
  load(c.in_play);
  const RebuildPreview preview = RebuildPreview::of(deck_, c.rebuilt);
  EXPECT_EQ(preview, c.expected);
  if (preview.refused) return;

  const int discards_before = deck_.get_discard_count();
  rebuild(c.rebuilt);
  expect_sound(deck_);
  EXPECT_EQ(deck_.get_discard_count(), preview.active_kept);
  EXPECT_EQ(deck_.get_remaining_count(), preview.cards_after - preview.active_kept);
  const int drawn_curses_and_blesses = static_cast<int>(
      std::count_if(c.in_play.discards.begin(), c.in_play.discards.end(),
                    [](int card_id) { return card_id <= DeckData::DOUBLE_BLESS; }));
  EXPECT_EQ(preview.discards_returned,
            discards_before - drawn_curses_and_blesses - preview.active_kept);
}

CardList with_counts(CardList cards, const std::vector<std::pair<int, int>>& counts) {
  for (const auto& [card_id, count] : counts)
    cards[static_cast<std::size_t>(card_id)].count = count;
  return cards;
}

INSTANTIATE_TEST_SUITE_P(
    Decks, RebuildPreviewTest,
    ::testing::Values(
        PreviewCase{"UntouchedDeck", {}, common_deck_plus(), {false, 0, 0, 0, 20}},
        // A custom kind of two copies leaves, and six plain discards go back.
        PreviewCase{"CustomCardAndDiscards",
                    {common_deck_plus({CUSTOM_PUSH}), {5, 6, 6, 7, 9, 8}},
                    common_deck_plus(),
                    {false, 2, 6, 0, 20}},
        // A drawn curse left the deck when drawn: the shuffle takes it off the table.
        PreviewCase{"DrawnCurseLeavesTheTable",
                    {common_deck_plus(), {0, 6, 7}},
                    common_deck_plus(),
                    {false, 0, 2, 0, 20}},
        // One of two drawn active cards is still in play and stays on the discards.
        PreviewCase{"ActiveCardInPlayStays",
                    {common_deck_plus({ACTIVE_KIND}), {9, 6, 9}, {}, {}, 1},
                    common_deck_plus({ACTIVE_KIND}),
                    {false, 0, 2, 1, 22}},
        // Perks that remove the active kind leave no card to hold back.
        PreviewCase{"NoActiveKindLeftToHold",
                    {common_deck_plus({ACTIVE_KIND}), {9, 6}, {}, {}, 1},
                    common_deck_plus({{0, ACTIVE, -1, -1}}),
                    {false, 0, 2, 0, 20}},
        // The perks change counts: the deck's size follows, curses and blesses counted.
        PreviewCase{"CountsChange",
                    {common_deck_plus(), {6}},
                    with_counts(common_deck_plus(), {{0, 1}, {PLUS1, 7}}),
                    {false, 0, 1, 0, 23}},
        PreviewCase{"NegativeCountIsRefused",
                    {common_deck_plus({CUSTOM_PUSH}), {6}},
                    with_counts(common_deck_plus(), {{PLUS1, -1}}),
                    {true, 0, 0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
