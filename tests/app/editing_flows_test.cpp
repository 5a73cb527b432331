// The deck editor, the custom card builder and the reset, driven through the real screens of the
// running application, with the deck and perk files read back from disk.

#include <QAbstractButton>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/tables/effects.h"
#include "tests/app/editor_flow_fixture.h"
#include "ui/common/deck_button.h"
#include "ui/editor/add_card_window.h"

namespace {

// The lantern deck: the nine common kinds, then seven character kinds at count 0.
constexpr int LANTERN_KINDS = 16;
// These constants are card ids, which are also the row numbers in the editor and the positions in
// the stored "deck" array. They hold only until a kind before them is deleted.
constexpr int MINUS1 = 5;
constexpr int PLUS1 = 7;
constexpr int ICE_PLUS2 = 9;       // +2 with the ice icon
constexpr int ROLLING_PLUS1 = 10;  // main 7, right icon 11
// Round brackets matter here: they make twelve zeros, where braces would make the two numbers 12
// and 0. With the five equip entries this gives the 17 perk rows.
const std::vector<int> LANTERN_PERKS_ZERO(12, 0);
const std::vector<int> EQUIP_ZERO(5, 0);

class EditingFlowTest : public EditorFlowFixture {
 protected:
  std::vector<int> default_counts(const std::string& name, bool qv = false) {
    return counts_of(default_deck(name, qv));
  }

  // A failed ASSERT inside a helper leaves only the helper, so the calling test would still go on
  // to its next step.
  void open_builder() {
    press("EditWindow", "AddNewCard");
    ASSERT_EQ(shown(), "AddCardWindow");
  }

  void press_times(const char* button_name, int times) {
    for (int i = 0; i < times; ++i) press("AddCardWindow", button_name);
  }

  // Each call moves the discard now shown, which uncovers the one below for the next call. Two
  // calls in a row therefore place two different cards.
  void put_shown_discard(const char* command) {
    drop_shown_discard_on_deck();
    ASSERT_EQ(shown(), "ShuffleMenu");
    press("ShuffleMenu", command);
  }
};

TEST_F(EditingFlowTest, EditDeckWithoutActiveDeckKeepsTheTopMenu) {
  launch();
  press("PlayWindow", "MenuButton");
  press("TopMenu", "EditDeck");

  EXPECT_EQ(shown(), "TopMenu");
  // Without an active deck no working copy is made, and the press writes nothing to disk.
  EXPECT_EQ(window_->editor_copy(), nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(data_dir_.path()));
}

TEST_F(EditingFlowTest, CountSequenceOnCharacterKindEndsInDeletionOnDisk) {
  launch_with({"lantern"});
  open_editor();
  ASSERT_EQ(shown_rows().size(), static_cast<std::size_t>(LANTERN_KINDS));

  struct Step {
    const char* button;
    const char* text;
    bool marked;
  };
  // The kind starts at 0. Minus at 0 marks it for deletion and a further Minus changes nothing.
  // The first Plus after that only takes the mark away and leaves 0; the next one counts up to 1.
  const Step steps[] = {
      {"PlusButton", "1", false},  {"MinusButton", "0", false}, {"MinusButton", "0", true},
      {"MinusButton", "0", true},  {"PlusButton", "0", false},  {"PlusButton", "1", false},
      {"MinusButton", "0", false}, {"MinusButton", "0", true},
  };
  for (const Step& step : steps) {
    press_row(ICE_PLUS2, step.button);
    SCOPED_TRACE(step.button);
    EXPECT_EQ(row_text(ICE_PLUS2), step.text);
    EXPECT_EQ(row_marked(ICE_PLUS2), step.marked);
  }
  // The mark is stored as a count of -1, although the row goes on showing 0.
  EXPECT_EQ(window_->editor_copy()->get_card(ICE_PLUS2)->count, -1);

  // A common kind stops at 0 and is never marked.
  press_row(DeckData::NULL_CURSE, "MinusButton");
  EXPECT_EQ(row_text(DeckData::NULL_CURSE), "0");
  EXPECT_FALSE(row_marked(DeckData::NULL_CURSE));
  EXPECT_EQ(window_->editor_copy()->get_card(DeckData::NULL_CURSE)->count, 0);

  press("EditWindow", "Done");
  EXPECT_EQ(shown(), "PlayWindow");
  const Json deck = deck_file("lantern");
  ASSERT_EQ(deck["deck"].size(), static_cast<std::size_t>(LANTERN_KINDS - 1));
  // Deleting id 9 moves every later kind down by one, so the rolling +1 that was 10 is now found
  // at 9.
  EXPECT_EQ(deck["deck"][ICE_PLUS2], Json({0, effect::PLUS1, -1, effect::ROLLING}))
      << "the rolling +1 moved down";
  expect_sound_on_disk("lantern");

  // Reopening makes a new working copy from the saved deck: 15 rows and no mark left over.
  open_editor();
  EXPECT_EQ(shown_rows().size(), static_cast<std::size_t>(LANTERN_KINDS - 1));
  for (CardSelector* shown_row : shown_rows()) EXPECT_FALSE(row_marked(shown_row->get_index()));
}

TEST_F(EditingFlowTest, CustomCardBuiltWithStepButtonsIsAddedAndSaved) {
  launch_with({"lantern"});
  open_editor();
  open_builder();
  // The builder starts at main 6 with both sides at -1. Two steps up reach +2, and one press on
  // each side ends in a record with a single rolling icon on the right.
  press_times("UpLeft", 1);
  press_times("UpMain", 2);
  press_times("UpRight", 1);
  press("AddCardWindow", "AddCard");

  ASSERT_EQ(shown(), "EditWindow");
  ASSERT_EQ(shown_rows().size(), static_cast<std::size_t>(LANTERN_KINDS + 1));
  // A new kind goes to the end, so its id is the old number of kinds, 16, and it starts with no
  // cards.
  EXPECT_EQ(row_text(LANTERN_KINDS), "0");
  EXPECT_EQ(*window_->editor_copy()->get_card(LANTERN_KINDS),
            (CardRecord{0, effect::PLUS2, effect::NULL_EFFECT, effect::ROLLING}));
  EXPECT_EQ(window_->shared_deck().get_card_data_count(), LANTERN_KINDS) << "not before Done";
  press_row(LANTERN_KINDS, "PlusButton");
  press("EditWindow", "Done");

  const Json deck = deck_file("lantern");
  ASSERT_EQ(deck["deck"].size(), static_cast<std::size_t>(LANTERN_KINDS + 1));
  EXPECT_EQ(deck["deck"][LANTERN_KINDS],
            Json({1, effect::PLUS2, effect::NULL_EFFECT, effect::ROLLING}));
  // The one Plus press raised the count from 0 to 1, and Done put that card into the draw multiset
  // as well.
  EXPECT_EQ(deck["remaining"][LANTERN_KINDS], 1);
  expect_sound_on_disk("lantern");

  // The next opening starts from a plain +0 card again.
  open_editor();
  open_builder();
  const auto* builder = screen_as<AddCardWindow>("AddCardWindow");
  EXPECT_EQ(builder->get_main(), 6);
  EXPECT_EQ(builder->get_left(), -1);
  EXPECT_EQ(builder->get_right(), -1);
}

TEST_F(EditingFlowTest, BuildingAnExistingKindAddsNoRowAndRevivesAMarkedOne) {
  launch_with({"lantern"});
  open_editor();
  // The rolling +1 starts at 0, so a single Minus marks it.
  press_row(ROLLING_PLUS1, "MinusButton");
  ASSERT_TRUE(row_marked(ROLLING_PLUS1));
  set_row_count(PLUS1, 7);

  // The first round meets the kind while it is marked and revives it at 0. The second meets it
  // unmarked and must change nothing, so both rounds end with the same rows.
  for (int repeat = 0; repeat < 2; ++repeat) {
    open_builder();
    press_times("UpMain", 1);
    press_times("UpRight", 1);
    press("AddCardWindow", "AddCard");
    ASSERT_EQ(shown(), "EditWindow");
    EXPECT_EQ(shown_rows().size(), static_cast<std::size_t>(LANTERN_KINDS));
    EXPECT_EQ(row_text(ROLLING_PLUS1), "0");
    EXPECT_FALSE(row_marked(ROLLING_PLUS1));
  }
  // The plain +1 shares the main effect but not the side icon.
  EXPECT_EQ(row_text(PLUS1), "7");
}

TEST_F(EditingFlowTest, CancelInTheBuilderLeavesTheListAsItWas) {
  launch_with({"lantern"});
  open_editor();
  set_row_count(PLUS1, 6);
  open_builder();
  press_times("UpMain", 3);
  press_times("UpLeft", 2);
  press("AddCardWindow", "Cancel");

  ASSERT_EQ(shown(), "EditWindow");
  EXPECT_EQ(shown_rows().size(), static_cast<std::size_t>(LANTERN_KINDS));
  EXPECT_EQ(window_->editor_copy()->get_card_data_count(), LANTERN_KINDS);
  EXPECT_EQ(row_text(PLUS1), "6");

  press("EditWindow", "Done");
  // Only the card being built is thrown away; the count edited before the builder was opened is
  // still saved by Done.
  EXPECT_EQ(file_counts("lantern").at(PLUS1), 6);
}

TEST_F(EditingFlowTest, ResetThenDoneKeepsTheDefaultDeckAndClearedTicks) {
  // Some ticks are set before launch, so that the zeros found after the reset prove they were
  // cleared.
  write_json("lantern_perks.cfg", perk_file({2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}));
  launch_with({"lantern"});
  script_draws({});
  open_editor();
  set_row_count(ICE_PLUS2, 2);
  set_row_count(MINUS1, 3);
  press("EditWindow", "Done");
  // Drawing fills the discard pile, which the reset then has to empty.
  window_->draw_cards(3);
  // Guards the test itself: were the stored counts still the defaults, the comparison after the
  // reset would prove nothing.
  ASSERT_NE(file_counts("lantern"), default_counts("lantern"));

  open_editor();
  set_row_count(PLUS1, 9);
  press("EditWindow", "Reset");
  ASSERT_EQ(shown(), "ResetWindow");
  EXPECT_EQ(screen("ResetWindow")->findChild<DeckButton*>()->get_deck(), "lantern");
  press("ResetWindow", "YesButton");

  ASSERT_EQ(shown(), "EditWindow");
  std::vector<int> shown_counts;
  for (CardSelector* shown_row : shown_rows()) shown_counts.push_back(shown_row->get_count());
  EXPECT_EQ(shown_counts, default_counts("lantern")) << "the unapplied +1 edit is dropped";
  // The reset is already on disk while the editor is still open, before Done is pressed.
  const Json reset_deck = deck_file("lantern");
  EXPECT_EQ(file_counts("lantern"), default_counts("lantern"));
  EXPECT_TRUE(reset_deck["discards"].empty());
  const Json ticks = read_json("lantern_perks.cfg")["Perks"];
  EXPECT_EQ(ticks["perks_checks"], Json(LANTERN_PERKS_ZERO));
  EXPECT_EQ(ticks["equip_checks"], Json(EQUIP_ZERO));

  // Done now applies the editor's copy once more. It must not bring back the old counts or ticks.
  press("EditWindow", "Done");
  ASSERT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(file_counts("lantern"), default_counts("lantern"));
  EXPECT_EQ(read_json("lantern_perks.cfg")["Perks"], ticks);
  expect_sound_on_disk("lantern");

  open_perk_list();
  EXPECT_EQ(shown_ticks(), std::vector<int>(17, 0));
}

// Each edition keeps its own ticks; a reset clears those of the edition in force only.
class ResetEditionTest : public EditingFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ResetEditionTest, ResetClearsOnlyThePerkFileOfTheEditionInForce) {
  const bool qv = GetParam();
  write_json("lantern_perks.cfg", perk_file({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 0}));
  write_json("qv_lantern_perks.cfg",
             perk_file({2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0}));
  const std::string cleared = qv ? "qv_lantern_perks.cfg" : "lantern_perks.cfg";
  const std::string kept = qv ? "lantern_perks.cfg" : "qv_lantern_perks.cfg";
  // Read before launch and compared as whole text, so any rewriting of the other edition's file
  // shows, even one that keeps the same ticks.
  const std::string kept_text = file_text(kept);
  launch_with({"lantern"});
  // The edition has to be chosen before the editor opens, because the reset works on the one in
  // force. It also decides which default counts are expected.
  if (qv) set_qv_perks(true);
  open_editor();
  press("EditWindow", "Reset");
  press("ResetWindow", "YesButton");

  ASSERT_EQ(shown(), "EditWindow");
  EXPECT_EQ(read_json(cleared)["Perks"]["perks_checks"], Json(LANTERN_PERKS_ZERO));
  EXPECT_EQ(read_json(cleared)["Perks"]["equip_checks"], Json(EQUIP_ZERO));
  EXPECT_EQ(file_text(kept), kept_text);
  EXPECT_EQ(file_counts("lantern"), default_counts("lantern", qv));
}

INSTANTIATE_TEST_SUITE_P(Editions, ResetEditionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "QV" : "FirstEdition"; });

TEST_F(EditingFlowTest, ResetNoReturnsToTheEditsNotYetApplied) {
  launch_with({"lantern"});
  open_editor();
  set_row_count(ICE_PLUS2, 1);
  set_row_count(MINUS1, 3);
  // Taken after the edits and before Reset, so the later comparison shows that No writes nothing.
  const std::string stored = file_text("lantern.cfg");
  press("EditWindow", "Reset");
  press("ResetWindow", "NoButton");

  ASSERT_EQ(shown(), "EditWindow");
  EXPECT_EQ(row_text(ICE_PLUS2), "1");
  EXPECT_EQ(row_text(MINUS1), "3");
  EXPECT_EQ(file_text("lantern.cfg"), stored);

  press("EditWindow", "Done");
  const std::vector<int> counts = file_counts("lantern");
  EXPECT_EQ(counts[ICE_PLUS2], 1);
  EXPECT_EQ(counts[MINUS1], 3);
}

// The five -1 cards of lantern spread over every pile: one left in the multiset, one on the top
// stack, one in the bottom queue and two in the discard pile, the pile reading [2, 3, 4, 5, 5].
struct PileCase {
  int edited_count;
  std::vector<int> tops;
  std::vector<int> bottoms;
  std::vector<int> discards;
  // The -1 cards still in the draw multiset, not the size of the whole multiset.
  int remaining;
};

class EditOnEveryPileTest : public EditingFlowTest,
                            public ::testing::WithParamInterface<PileCase> {};

TEST_P(EditOnEveryPileTest, DoneKeepsTheStoredPilesConsistentWithTheCounts) {
  const PileCase& expected = GetParam();
  launch_with({"lantern"});
  script_draws({});
  // Lowest ids are drawn first: 2, 3, 4 and then four of the five -1 cards. The last two drawn go
  // to the top and to the bottom, which leaves [2, 3, 4, 5, 5] in the discard pile and one -1
  // undrawn.
  window_->draw_cards(7);
  put_shown_discard("PutOnTop");
  put_shown_discard("PutOnBottom");
  const Deck& deck = window_->shared_deck();
  ASSERT_EQ(deck.get_tops(), std::vector<int>({MINUS1}));
  ASSERT_EQ(deck.get_bottoms(), std::vector<int>({MINUS1}));
  ASSERT_EQ(deck.get_discards(), std::vector<int>({2, 3, 4, MINUS1, MINUS1}));
  ASSERT_EQ(deck.get_remaining()[MINUS1], 1);

  open_editor();
  set_row_count(MINUS1, expected.edited_count);
  press("EditWindow", "Done");

  ASSERT_EQ(shown(), "PlayWindow");
  const Json stored = deck_file("lantern");
  EXPECT_EQ(stored["deck"][MINUS1][0], expected.edited_count);
  EXPECT_EQ(stored["tops"], Json(expected.tops));
  EXPECT_EQ(stored["bottoms"], Json(expected.bottoms));
  EXPECT_EQ(stored["discards"], Json(expected.discards));
  EXPECT_EQ(stored["remaining"][MINUS1], expected.remaining);
  EXPECT_EQ(stored["remaining"][6], 6) << "other kinds keep their multiset";
  expect_sound_on_disk("lantern");
}

// Added cards go to the multiset: 7 gives 3 there. Removed cards leave the discard pile first,
// then the bottom queue, then the top stack and last the multiset. A count of 2, for example,
// takes both discards and the bottom card, keeping one on top and one undrawn.
INSTANTIATE_TEST_SUITE_P(
    Counts, EditOnEveryPileTest,
    ::testing::Values(PileCase{7, {5}, {5}, {2, 3, 4, 5, 5}, 3},
                      PileCase{5, {5}, {5}, {2, 3, 4, 5, 5}, 1},
                      PileCase{4, {5}, {5}, {2, 3, 4, 5}, 1}, PileCase{3, {5}, {5}, {2, 3, 4}, 1},
                      PileCase{2, {5}, {}, {2, 3, 4}, 1}, PileCase{1, {}, {}, {2, 3, 4}, 1},
                      PileCase{0, {}, {}, {2, 3, 4}, 0}),
    [](const auto& info) { return "To" + std::to_string(info.param.edited_count); });

TEST_F(EditingFlowTest, DeletingAKindInTheDiscardPileRenumbersTheStoredPile) {
  launch_with({"lantern"});
  script_draws({});
  open_editor();
  set_row_count(ICE_PLUS2, 1);
  set_row_count(ROLLING_PLUS1, 1);
  press("EditWindow", "Done");
  // Drawing the whole deck, lowest id first, puts the single rolling +1, the highest id, at the
  // end of the discard pile.
  window_->draw_cards(window_->shared_deck().get_draw_count());
  ASSERT_EQ(deck_file("lantern")["discards"].back(), ROLLING_PLUS1);

  open_editor();
  // Two presses are needed: the first takes the count from 1 to 0, the second marks the kind.
  press_row(ICE_PLUS2, "MinusButton");
  press_row(ICE_PLUS2, "MinusButton");
  ASSERT_TRUE(row_marked(ICE_PLUS2));
  press("EditWindow", "Done");

  const Json stored = deck_file("lantern");
  ASSERT_EQ(stored["deck"].size(), static_cast<std::size_t>(LANTERN_KINDS - 1));
  EXPECT_EQ(stored["deck"][ICE_PLUS2], Json({1, effect::PLUS1, -1, effect::ROLLING}));
  const std::vector<int> discards = stored["discards"].get<std::vector<int>>();
  // All 22 cards were in the pile; the deleted kind's one card is gone.
  ASSERT_EQ(discards.size(), 21u);
  EXPECT_EQ(discards.back(), ICE_PLUS2) << "the rolling +1 took the freed card id";
  // Exactly one 9 may be left. A second would be the deleted card, still in the pile and now read
  // as a rolling +1.
  EXPECT_EQ(std::count(discards.begin(), discards.end(), ICE_PLUS2), 1);
  expect_sound_on_disk("lantern");
}

}  // namespace
