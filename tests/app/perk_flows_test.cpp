// The perk list reached from the deck editor, the perk failure dialog and the application of
// ticked perks, driven through the real screens with the perk and deck files read back from disk.

#include <QAbstractButton>
#include <QLabel>
#include <string>
#include <string_view>
#include <vector>

#include "model/tables/perk_tables.h"
#include "tests/app/editor_flow_fixture.h"
#include "ui/common/card_face.h"
#include "ui/common/deck_button.h"

namespace {

constexpr int MINUS1 = 5;
constexpr int PLUS0 = 6;
constexpr int EQUIP_ROWS = 5;

// wave: perk 6 adds two rolling push 1 cards per tick, perk 7 takes two away, so perk 7 alone
// removes cards the deck does not hold.
constexpr int WAVE_ROLLING_PUSH1 = 13;
constexpr int WAVE_ADD_PUSH = 6;
constexpr int WAVE_SWAP_PUSH = 7;
constexpr int WAVE_MINUS_PLUS0 = 1;

// wing: perk 3 adds its active card, card id 9; its deck has fourteen kinds.
constexpr int WING_ACTIVE = 9;
constexpr int WING_ADD_ACTIVE = 3;
constexpr int WING_KINDS = 14;

class PerkFlowTest : public EditorFlowFixture {
 protected:
  static const std::vector<PerkEntry>& table(std::string_view name) {
    for (const PerkTable& perk_table : perk_tables()) {
      if (perk_table.name == name) return perk_table.entries;
    }
    ADD_FAILURE() << "no perk table " << name;
    static const std::vector<PerkEntry> none;
    return none;
  }

  // The box counts the perk list shows for a character: its entries, then the equipment.
  static std::vector<int> box_counts(std::string_view name) {
    std::vector<int> counts;
    for (const PerkEntry& entry : table(name)) counts.push_back(entry.front());
    for (const PerkEntry& entry : equip_perk_table()) counts.push_back(entry.front());
    return counts;
  }

  const CardFace& fail_card() const { return *screen("PerksFailWindow")->findChild<CardFace*>(); }

  QString class_icon_deck() const {
    return perks_window()->findChild<DeckButton*>("ClassIcon")->get_deck();
  }

  void press_done_on_perk_list() { press("PerksWindow", "Done"); }
};

TEST_F(PerkFlowTest, PerkListWhileMonstersIsActiveDoesNothing) {
  launch_with({"monsters"});
  open_editor();
  press("EditWindow", "PerksList");

  EXPECT_EQ(shown(), "EditWindow");
  EXPECT_FALSE(data_dir_.has("monsters_perks.cfg"));
}

// The monster deck's Perks button shows that it does nothing, and why, to the eye and to a
// screen reader; a character's deck gets it back when the editor opens on it.
TEST_F(PerkFlowTest, ThePerksButtonSaysWhyTheMonsterDeckHasNoPerks) {
  launch_with({"monsters", "lantern"});
  open_editor();
  const auto* perks = screen("EditWindow")->findChild<QAbstractButton*>("PerksList");
  EXPECT_FALSE(perks->isEnabled());
  EXPECT_EQ(perks->toolTip(), "The monster deck has no perks.");
  EXPECT_EQ(perks->accessibleDescription(), perks->toolTip());

  press("EditWindow", "Done");
  press_deck_bar("lantern");
  open_editor();
  EXPECT_TRUE(perks->isEnabled());
  EXPECT_TRUE(perks->toolTip().isEmpty());
  EXPECT_FALSE(perks->accessibleDescription().isEmpty());
}

// Before Done is pressed, the list says what it will do to the deck in play, and says it anew
// with every box.
TEST_F(PerkFlowTest, TheListSaysWhatDoneWillDoToTheDeckInPlay) {
  launch_with({"wing"});
  script_draws({});
  open_editor();
  press("EditWindow", "AddNewCard");
  for (int step = 0; step < 3; ++step) press("AddCardWindow", "UpMain");
  press("AddCardWindow", "AddCard");
  set_row_count(WING_KINDS, 1);
  press("EditWindow", "Done");
  window_->draw_cards(6);

  open_perk_list();
  const auto* done = perks_window()->findChild<QAbstractButton*>("Done");
  EXPECT_EQ(perks_window()->done_warning(),
            "Done removes 1 custom card and shuffles 6 discards back. The deck will hold 20 "
            "cards.");
  EXPECT_EQ(done->accessibleDescription(), perks_window()->done_warning());

  click_box(WING_ADD_ACTIVE, 0);
  EXPECT_EQ(perks_window()->done_warning(),
            "Done removes 1 custom card and shuffles 6 discards back. The deck will hold 21 "
            "cards.");
}

TEST_F(PerkFlowTest, TheListSaysWhenDoneWillRefuseTheTicks) {
  launch_with({"wave"});
  open_perk_list();
  click_box(WAVE_SWAP_PUSH, 0);
  EXPECT_EQ(perks_window()->done_warning(),
            "Done will refuse these ticks: they remove more cards than the deck has.");
}

// The lantern perk list in either edition shows that edition's table and its own stored ticks.
class PerkListEditionTest : public PerkFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PerkListEditionTest, LanternListFollowsTheQvPerksPreference) {
  const bool qv = GetParam();
  const std::vector<int> first_ticks = {1, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<int> qv_ticks = {0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0};
  write_json("lantern_perks.cfg", perk_file(first_ticks, {0, 0, 0, 0, 0}));
  write_json("qv_lantern_perks.cfg", perk_file(qv_ticks, {0, 0, 0, 1, 0}));
  const std::string first_text = file_text("lantern_perks.cfg");
  const std::string qv_text = file_text("qv_lantern_perks.cfg");
  launch_with({"lantern"});
  if (qv) set_qv_perks(true);
  open_perk_list();

  const std::string perk_name = qv ? "qv_lantern" : "lantern";
  EXPECT_EQ(window_->perk_model().get_char_name(), perk_name);
  EXPECT_EQ(class_icon_deck(), "lantern");
  EXPECT_EQ(shown_box_counts(), box_counts(perk_name));
  std::vector<int> expected_ticks = qv ? qv_ticks : first_ticks;
  const std::vector<int> equip = qv ? std::vector<int>{0, 0, 0, 1, 0} : std::vector<int>(5, 0);
  expected_ticks.insert(expected_ticks.end(), equip.begin(), equip.end());
  EXPECT_EQ(shown_ticks(), expected_ticks);
  EXPECT_EQ(composition(window_->perk_model().get_perks_deck()), default_deck("lantern", qv));

  click_box(0, 1);
  press("PerksWindow", "Cancel");
  EXPECT_EQ(shown(), "EditWindow");
  EXPECT_EQ(file_text("lantern_perks.cfg"), first_text);
  EXPECT_EQ(file_text("qv_lantern_perks.cfg"), qv_text);
}

INSTANTIATE_TEST_SUITE_P(Editions, PerkListEditionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "QV" : "FirstEdition"; });

TEST_F(PerkFlowTest, RemovingCardsTheDeckLacksShowsTheCardAndKeepsTheTicks) {
  launch_with({"wave"});
  const std::string stored_deck = file_text("wave.cfg");
  open_perk_list();
  tick(WAVE_MINUS_PLUS0, 1);
  tick(WAVE_SWAP_PUSH, 1);
  const std::vector<int> ticks = shown_ticks();
  press_done_on_perk_list();

  ASSERT_EQ(shown(), "PerksFailWindow");
  const CardRecord lacking = catalogue_.make_default_deck("wave")[WAVE_ROLLING_PUSH1];
  EXPECT_EQ(fail_card().main_texture(), catalogue_.get_card_texture(lacking.main));
  EXPECT_EQ(fail_card().right_texture(), catalogue_.get_side_texture(lacking.right));
  EXPECT_EQ(fail_card().class_icon(), roster_.get_texture("wave"));

  press("PerksFailWindow", "OKButton");
  ASSERT_EQ(shown(), "PerksWindow");
  EXPECT_EQ(shown_ticks(), ticks);
  EXPECT_FALSE(data_dir_.has("wave_perks.cfg"));
  EXPECT_EQ(file_text("wave.cfg"), stored_deck);
  EXPECT_EQ(composition(window_->perk_model().get_perks_deck()),
            catalogue_.make_default_deck("wave"));

  // Until the stored ticks are read again, a reopened list shows the failed ones.
  press("PerksWindow", "Cancel");
  press("EditWindow", "PerksList");
  EXPECT_EQ(shown_ticks(), ticks);

  // Corrected: the added pair covers the pair taken away.
  tick(WAVE_ADD_PUSH, 1);
  press_done_on_perk_list();
  ASSERT_EQ(shown(), "EditWindow");
  std::vector<int> stored_ticks(12, 0);
  stored_ticks[WAVE_MINUS_PLUS0] = 1;
  stored_ticks[WAVE_ADD_PUSH] = 1;
  stored_ticks[WAVE_SWAP_PUSH] = 1;
  EXPECT_EQ(read_json("wave_perks.cfg")["Perks"]["perks_checks"], Json(stored_ticks));
  const std::vector<int> counts = file_counts("wave");
  EXPECT_EQ(counts[WAVE_ROLLING_PUSH1], 0);
  EXPECT_EQ(counts[PLUS0], 2);
  expect_sound_on_disk("wave");
}

TEST_F(PerkFlowTest, TwoNegativeKindsShowTheLowerCardId) {
  launch_with({"wave"});
  open_perk_list();
  // No perk table can take two kinds below zero at once, so the perks deck is handed over
  // as the perk list would hand over such a result.
  Deck& perks_deck = window_->perk_model().get_perks_deck();
  perks_deck.get_card(WAVE_ROLLING_PUSH1)->count = -4;
  perks_deck.get_card(MINUS1)->count = -1;
  const std::string stored_deck = file_text("wave.cfg");
  emit perks_window()->perks_done(perks_deck);

  ASSERT_EQ(shown(), "PerksFailWindow");
  EXPECT_EQ(fail_card().main_texture(), catalogue_.get_card_texture(MINUS1));
  EXPECT_EQ(fail_card().right_texture(), std::nullopt);
  EXPECT_EQ(file_text("wave.cfg"), stored_deck);
  EXPECT_FALSE(data_dir_.has("wave_perks.cfg"));
}

TEST_F(PerkFlowTest, AppliedPerksKeepEditorCursesDropCustomKindsAndShuffle) {
  launch_with({"wing"});
  script_draws({});
  open_perk_list();
  tick(WING_ADD_ACTIVE, 2);
  press_done_on_perk_list();
  ASSERT_EQ(shown(), "EditWindow");
  press("EditWindow", "AddNewCard");
  for (int step = 0; step < 3; ++step) press("AddCardWindow", "UpMain");
  press("AddCardWindow", "AddCard");
  set_row_count(WING_KINDS, 2);
  press("EditWindow", "Done");
  ASSERT_EQ(window_->shared_deck().get_card_data_count(), WING_KINDS + 1);

  // Every common card, then one active card, which stays in play.
  window_->draw_cards(21);
  ASSERT_EQ(window_->shared_deck().get_discards().back(), WING_ACTIVE);
  ASSERT_EQ(window_->shared_deck().get_active_count(), 1);
  press("PlayWindow", "DeckCurses");
  press("CurseWindow", "YesButton");
  press("PlayWindow", "DeckBlesses");
  press("BlessWindow", "YesButton");
  ASSERT_EQ(shown(), "PlayWindow");

  open_editor();
  EXPECT_EQ(row_text(DeckData::NULL_CURSE), "1");
  press_row(DeckData::NULL_CURSE, "PlusButton");
  set_row_count(PLUS0, 2);
  press("EditWindow", "PerksList");
  tick(0, 2);
  press_done_on_perk_list();

  ASSERT_EQ(shown(), "EditWindow");
  const Deck& deck = window_->shared_deck();
  std::vector<int> expected = {2, 1, 1, 1, 1, 1, 6, 5, 1, 2, 0, 0, 0, 0};
  EXPECT_EQ(counts_of(composition(deck)), expected) << "no custom kind, the editor's curses";
  EXPECT_EQ(deck.get_discards(), std::vector<int>({WING_ACTIVE})) << "the active card in play";
  EXPECT_TRUE(deck.get_tops().empty());
  EXPECT_TRUE(deck.get_bottoms().empty());
  EXPECT_EQ(deck.get_active_count(), 1);
  EXPECT_EQ(deck.get_draw_count(), 20);
  std::string why;
  EXPECT_TRUE(deck.check_invariants(&why)) << why;
  expect_sound_on_disk("wing");
  EXPECT_EQ(file_counts("wing"), expected);
  std::vector<int> stored_ticks(table("wing").size(), 0);
  stored_ticks[0] = 2;
  stored_ticks[WING_ADD_ACTIVE] = 2;
  EXPECT_EQ(read_json("wing_perks.cfg")["Perks"]["perks_checks"], Json(stored_ticks));

  // The editor shows the rebuilt deck; the unapplied +0 edit is gone.
  EXPECT_EQ(shown_rows().size(), static_cast<std::size_t>(WING_KINDS));
  EXPECT_EQ(row_text(PLUS0), "6");
  EXPECT_EQ(row_text(DeckData::NULL_CURSE), "2");
  auto* remaining = screen("PlayWindow")->findChild<QLabel*>("DeckRemaining");
  EXPECT_EQ(remaining->text(), "20") << "the play screen was refreshed";
}

// Unticking the active cards while one is in play leaves none to hold back: the count in play
// stays above the active discards until the user confirms it, and the stored deck loads back
// exactly so after a restart.
TEST_F(PerkFlowTest, DroppingTheActiveKindInPlayLeavesALoadableDeck) {
  launch_with({"wing"});
  script_draws({});
  open_perk_list();
  tick(WING_ADD_ACTIVE, 2);
  press_done_on_perk_list();
  press("EditWindow", "Done");
  window_->draw_cards(21);
  ASSERT_EQ(window_->shared_deck().get_active_count(), 1);

  open_perk_list();
  click_box(WING_ADD_ACTIVE, 0);
  click_box(WING_ADD_ACTIVE, 1);
  press_done_on_perk_list();

  ASSERT_EQ(shown(), "EditWindow");
  const Deck& deck = window_->shared_deck();
  EXPECT_EQ(deck.get_card(WING_ACTIVE)->count, 0);
  EXPECT_TRUE(deck.get_discards().empty());
  EXPECT_EQ(deck.get_active_count(), 1);
  EXPECT_EQ(deck.get_max_active(), 0);
  const std::unique_ptr<Deck> stored = load_from_disk("wing");
  EXPECT_EQ(composition(*stored), composition(deck));
  EXPECT_EQ(stored->get_active_count(), 1);
  EXPECT_TRUE(stored->same_state_as(deck));
}

TEST_F(PerkFlowTest, ApplyingTheSameTicksTwiceGivesTheSameDeck) {
  launch_with({"lantern"});
  open_perk_list();
  tick(9, 1);  // one extra card kind, card id 14
  tick(0, 1);
  press_done_on_perk_list();
  ASSERT_EQ(shown(), "EditWindow");
  const CardList first = composition(window_->shared_deck());
  const std::string first_ticks = file_text("lantern_perks.cfg");
  EXPECT_EQ(first[14].count, 1);

  press("EditWindow", "PerksList");
  EXPECT_EQ(shown_ticks()[9], 1);
  press_done_on_perk_list();

  ASSERT_EQ(shown(), "EditWindow");
  EXPECT_EQ(composition(window_->shared_deck()), first);
  EXPECT_EQ(file_text("lantern_perks.cfg"), first_ticks);
  expect_sound_on_disk("lantern");
}

TEST_F(PerkFlowTest, PerkListFollowsTheDeckChosenOnTheDeckBar) {
  std::vector<int> wave_ticks(12, 0);
  wave_ticks[2] = 2;
  write_json("wave_perks.cfg", perk_file(wave_ticks, {0, 1, 0, 0, 0}));
  launch_with({"lantern", "wave"});
  ASSERT_EQ(window_->perk_model().get_char_name(), "lantern");

  press_deck_bar("wave");
  EXPECT_EQ(read_json("brevask.cfg")["Decks"]["active_deck"], "wave");

  open_perk_list();
  EXPECT_EQ(window_->perk_model().get_char_name(), "wave");
  EXPECT_EQ(class_icon_deck(), "wave");
  EXPECT_EQ(shown_box_counts(), box_counts("wave"));
  std::vector<int> expected_ticks = wave_ticks;
  for (int tick_count : {0, 1, 0, 0, 0}) expected_ticks.push_back(tick_count);
  EXPECT_EQ(shown_ticks(), expected_ticks);
  EXPECT_EQ(perk_rows().size(), table("wave").size() + EQUIP_ROWS);
}

}  // namespace
