/*
 * Checks Perks against the game tables in DeckData and PerksData: which table, deck and file a
 * character name selects, how ticks are stored and read back, how they turn into card counts, and
 * how a perk code becomes text. Ticks enter through set_checks, or from a perk file read by
 * init_perks, and reach the deck of get_perks_deck once set_card_counts runs. Ticks and deck are
 * therefore separate state, and a test that sets ticks must rebuild before it compares cards. The
 * fixture shares one data folder between the code and the checks, so a file planted before
 * init_perks is what the character starts with.
 */
#include "perks/perks.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "perks/perks_data.h"
#include "platform/settings_file.h"
#include "tests/support/temp_data_dir.h"

namespace {

using Json = nlohmann::ordered_json;

// Card ids are also positions in the deck and in a CardList, so the same number serves get_card,
// an index and the codes of the perk tables.
constexpr int MINUS1_CARD = 5;
constexpr int PLUS0_CARD = 6;
// Lantern's first-edition table, whose entries are fixed game data.
constexpr int LANTERN_TWO_MINUS1 = 0;  // [2, -5, -5]
// Card codes start at the second number of an entry. One tick applies each of them once: a
// negative code takes a copy of that card away and a positive one adds a copy, so this entry
// removes four copies per tick.
constexpr int LANTERN_FOUR_PLUS0 = 1;  // [1, -6, -6, -6, -6]
constexpr int LANTERN_ICE_PLUS2 = 4;   // [2, 9]
// Indexes the five equipment positions, not a character's table. Of its codes only the last 5
// changes a count, so each tick adds one card 5; 1002 contributes text.
constexpr int EQUIP_CHEST = 0;         // [5, 1002, 5]

// Copies the records by value, so a snapshot stays as it was when the deck is rebuilt later. The
// position in the list equals the card id, which lets tests adjust an expected list by code.
CardList composition(const Deck& deck) {
  CardList cards;
  for (int id = 0; id < deck.get_card_data_count(); ++id) cards.push_back(*deck.get_card(id));
  return cards;
}

// The id must be one the deck holds, because the result of get_card is dereferenced unchecked.
// Before a character is chosen the deck has no cards at all.
int count_of(const Deck& deck, int card_id) {
  return deck.get_card(card_id)->count;
}

std::string image(const std::string& file) {
  return "[img=0x64]" + file + "[/img]";
}

// Builds a Perks wired to filled tables but with no character chosen, so each test calls
// init_perks itself. Without a call to use_qv_perks the first edition is in use.
class PerksTest : public DataDirTest {
 protected:
  PerksTest() {
    deck_data_.fill_in_decks();
    perks_.set_data(&perks_data_);
    perks_.set_deck_data(&deck_data_);
  }

  // The controller always moves both QV perks switches together.
  void use_qv_perks(bool do_qv) {
    // Call init_perks after this: it picks the table, deck and file for the edition in use, and a
    // character already loaded is not expected to change by the switch alone.
    deck_data_.swap_qv_perks(do_qv);
    perks_.swap_qv_perks(do_qv);
  }

  // Takes raw JSON rather than tick vectors so that lists of the wrong length or type can be
  // planted too. A failed ASSERT here leaves only this helper, not the calling test, and it
  // requires the void return type.
  void write_perk_file(const std::string& file_name, const Json& perks_checks,
                       const Json& equip_checks) {
    platform::SettingsFile file;
    file.set("Decks", "version", 1);
    file.set("Perks", "perks_checks", perks_checks);
    file.set("Perks", "equip_checks", equip_checks);
    ASSERT_TRUE(file.save(data_dir_.file(file_name)));
  }

  // With exceptions off, a missing or malformed file gives a discarded value, so the caller's
  // comparison fails instead of the parse throwing. The ordered JSON type keeps keys in file
  // order.
  Json read_json(const std::string& file_name) const {
    std::ifstream in(data_dir_.file(file_name));
    return Json::parse(in, nullptr, /*allow_exceptions=*/false);
  }

  std::vector<int> zeros(std::size_t size) const { return std::vector<int>(size, 0); }

  // The plain name selects the first-edition table, so the list has that table's length even while
  // the QV switch is on. The entry must lie inside the table, as the index is unchecked.
  std::vector<int> lantern_ticks(int entry, int ticks) const {
    std::vector<int> result = zeros(perks_data_.get_char_perks_data("lantern").size());
    result[entry] = ticks;
    return result;
  }

  std::vector<int> equip_ticks(int entry, int ticks) const {
    std::vector<int> result = zeros(5);
    result[entry] = ticks;
    return result;
  }

  // Perks is handed the addresses of the two tables. Declared after them, it is destroyed before
  // them.
  DeckData deck_data_;
  PerksData perks_data_;
  Perks perks_;
};

// Perk names, files and perks decks ----------------------------------------------------------

struct EditionCase {
  // The deck name is what init_perks receives; the perk name is what the table, the default deck
  // and the perk file are then expected to go by.
  bool qv_perks;
  std::string deck_name;
  std::string perk_name;
};

class PerksEditionTest : public PerksTest, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(PerksEditionTest, ChoosesTheTableDeckAndFileOfTheEditionInUse) {
  const EditionCase& edition = GetParam();
  use_qv_perks(edition.qv_perks);
  perks_.init_perks(edition.deck_name);

  EXPECT_EQ(perks_.get_char_name(), edition.perk_name);
  EXPECT_EQ(perks_.get_char_perks_data(), perks_data_.get_char_perks_data(edition.perk_name));
  EXPECT_EQ(perks_.get_perks_checks(), zeros(perks_.get_char_perks_data().size()));
  EXPECT_EQ(perks_.get_equip_checks(), zeros(5));
  // No set_card_counts has run yet: init_perks alone already leaves the default deck in place.
  EXPECT_EQ(composition(perks_.get_perks_deck()), deck_data_.make_default_deck(edition.perk_name));
  EXPECT_EQ(perks_.get_perks_deck().get_name(), edition.perk_name);

  EXPECT_TRUE(perks_.save_config());
  // The file follows the perk name plus a suffix, so the ticks of two editions cannot overwrite
  // each other, and saving perks leaves no file under the bare deck name.
  EXPECT_TRUE(data_dir_.has(edition.perk_name + "_perks.cfg"));
  EXPECT_FALSE(data_dir_.has(edition.deck_name + ".cfg"));
}

// The QV switch changes the name only where an edition of its own is expected: lantern becomes
// qv_lantern, while tower stays tower with the switch on or off.
INSTANTIATE_TEST_SUITE_P(Editions, PerksEditionTest,
                         ::testing::Values(EditionCase{true, "lantern", "qv_lantern"},
                                           EditionCase{true, "tower", "tower"},
                                           EditionCase{false, "lantern", "lantern"},
                                           EditionCase{false, "tower", "tower"}),
                         [](const auto& info) {
                           // The edition prefix keeps the generated test names unique, since each
                           // deck name occurs twice.
                           return (info.param.qv_perks ? "qv_perks_" : "first_edition_") +
                                  info.param.deck_name;
                         });

// Stores different ticks for the two editions of one character, then switches back and forth. Each
// init_perks must bring back the list saved under its own edition.
TEST_F(PerksTest, EachEditionKeepsItsOwnStoredTicks) {
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 2), equip_ticks(EQUIP_CHEST, 1));
  ASSERT_TRUE(perks_.save_config());

  use_qv_perks(true);
  perks_.init_perks("lantern");
  const std::vector<int> qv_untouched = zeros(perks_.get_char_perks_data().size());
  // Stops the test before back() is called below, which is undefined on an empty vector.
  ASSERT_FALSE(qv_untouched.empty());
  EXPECT_EQ(perks_.get_perks_checks(), qv_untouched);
  EXPECT_EQ(perks_.get_equip_checks(), zeros(5));
  std::vector<int> qv_ticks = qv_untouched;
  qv_ticks.back() = 1;
  perks_.set_checks(qv_ticks, equip_ticks(3, 2));
  ASSERT_TRUE(perks_.save_config());

  use_qv_perks(false);
  perks_.init_perks("lantern");
  EXPECT_EQ(perks_.get_perks_checks(), lantern_ticks(LANTERN_TWO_MINUS1, 2));
  EXPECT_EQ(perks_.get_equip_checks(), equip_ticks(EQUIP_CHEST, 1));

  use_qv_perks(true);
  perks_.init_perks("lantern");
  EXPECT_EQ(perks_.get_perks_checks(), qv_ticks);
  EXPECT_EQ(perks_.get_equip_checks(), equip_ticks(3, 2));
}

// Selecting the same character again rereads its file, so unsaved ticks are dropped: entry 4 with
// one tick was saved, and the later two and four ticks vanish.
TEST_F(PerksTest, TicksHeldOnlyInMemoryGiveWayToTheStoredOnes) {
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_ICE_PLUS2, 1), zeros(5));
  ASSERT_TRUE(perks_.save_config());
  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 2), equip_ticks(EQUIP_CHEST, 4));

  perks_.init_perks("lantern");

  EXPECT_EQ(perks_.get_perks_checks(), lantern_ticks(LANTERN_ICE_PLUS2, 1));
  EXPECT_EQ(perks_.get_equip_checks(), zeros(5));
}

// With no character the table becomes empty, yet ticks and deck stay as they were. Nothing is
// saved earlier in this test, so an empty folder shows that neither init_perks nor the refused
// save wrote a file.
TEST_F(PerksTest, NoCharacterKeepsTicksAndDeckButWritesNothing) {
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_ICE_PLUS2, 2), equip_ticks(EQUIP_CHEST, 3));
  perks_.set_card_counts();
  const CardList rebuilt = composition(perks_.get_perks_deck());

  perks_.init_perks(std::nullopt);

  EXPECT_FALSE(perks_.get_char_name().has_value());
  EXPECT_TRUE(perks_.get_char_perks_data().empty());
  EXPECT_EQ(perks_.get_perks_checks(), lantern_ticks(LANTERN_ICE_PLUS2, 2));
  EXPECT_EQ(perks_.get_equip_checks(), equip_ticks(EQUIP_CHEST, 3));
  EXPECT_EQ(composition(perks_.get_perks_deck()), rebuilt);
  EXPECT_FALSE(perks_.save_config());
  EXPECT_TRUE(std::filesystem::is_empty(data_dir_.path()));
}

// The perk list takes its length from the character's table and so starts empty, whereas the
// equipment list has its five positions from the start.
TEST_F(PerksTest, BeforeAnyCharacterThereAreFiveEquipmentPositionsAndNoCards) {
  EXPECT_FALSE(perks_.get_char_name().has_value());
  EXPECT_TRUE(perks_.get_perks_checks().empty());
  EXPECT_EQ(perks_.get_equip_checks(), zeros(5));
  EXPECT_EQ(perks_.get_perks_deck().get_card_data_count(), 0);
}

// A name containing a path step gets no file. The reset is tried as well as the save because
// reset_perks stores the ticks itself for other characters.
TEST_F(PerksTest, UnsafeNameHasNoPerkFile) {
  perks_.init_perks("../lantern");
  EXPECT_EQ(perks_.get_equip_checks(), zeros(5));
  EXPECT_FALSE(perks_.save_config());
  perks_.reset_perks();
  EXPECT_TRUE(std::filesystem::is_empty(data_dir_.path()));
}

// The perk file ------------------------------------------------------------------------------

TEST_F(PerksTest, MonstersHaveNoPerksAndResetWritesTheirFile) {
  // With an empty table the stored perk list is empty too, but the five equipment zeros are still
  // written.
  perks_.init_perks("monsters");
  EXPECT_TRUE(perks_.get_char_perks_data().empty());
  EXPECT_TRUE(perks_.get_perks_checks().empty());

  perks_.reset_perks();

  const Json expected = Json::parse(R"({"Decks": {"version": 1},
      "Perks": {"perks_checks": [], "equip_checks": [0, 0, 0, 0, 0]}})");
  EXPECT_EQ(read_json("monsters_perks.cfg"), expected);
}

TEST_F(PerksTest, PerkFileListsVersionSectionFirstThenTheTicksInOrder) {
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 2), equip_ticks(EQUIP_CHEST, 3));
  ASSERT_TRUE(perks_.save_config());

  const Json file = read_json("lantern_perks.cfg");
  ASSERT_TRUE(file.is_object());
  ASSERT_EQ(file.size(), 2u);
  // The JSON type keeps insertion order, so begin() is the section that comes first in the file. A
  // sorted JSON type would make this check say nothing about the order written.
  EXPECT_EQ(file.begin().key(), "Decks");
  EXPECT_EQ(file["Decks"], Json::parse(R"({"version": 1})"));
  const Json& ticks = file["Perks"];
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ(ticks.begin().key(), "perks_checks");
  EXPECT_EQ(ticks["perks_checks"].get<std::vector<int>>(), lantern_ticks(LANTERN_TWO_MINUS1, 2));
  EXPECT_EQ(ticks["equip_checks"].get<std::vector<int>>(), equip_ticks(EQUIP_CHEST, 3));
}

TEST_F(PerksTest, ResetPerksClearsAndStoresBothLists) {
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 2), equip_ticks(EQUIP_CHEST, 3));
  ASSERT_TRUE(perks_.save_config());

  perks_.reset_perks();
  // Loading again makes the checks below read what the reset stored, not merely what it left in
  // memory.
  perks_.init_perks("lantern");

  EXPECT_EQ(perks_.get_perks_checks(), lantern_ticks(LANTERN_TWO_MINUS1, 0));
  EXPECT_EQ(perks_.get_equip_checks(), zeros(5));
}

// The JSON lists go into the file as given; the two flags say whether each list should be read
// back or replaced by zeros.
struct StoredCase {
  std::string what;
  Json perks_checks;
  Json equip_checks;
  bool perks_taken;
  bool equip_taken;
};

class PerksStoredTest : public PerksTest, public ::testing::WithParamInterface<StoredCase> {};

// Lantern has twelve entries, so a list of twelve tick counts is the right length.
TEST_P(PerksStoredTest, JudgesEachStoredListOnItsOwn) {
  const StoredCase& stored = GetParam();
  // The file has to exist before init_perks, which is the call that reads it.
  write_perk_file("lantern_perks.cfg", stored.perks_checks, stored.equip_checks);

  perks_.init_perks("lantern");

  // A refused list is replaced as a whole, so its valid numbers are lost as well. The conversion
  // to integers below is evaluated only for accepted lists, because it would throw on a value such
  // as a bare 5.
  const std::vector<int> none = zeros(12);
  EXPECT_EQ(perks_.get_perks_checks(),
            stored.perks_taken ? stored.perks_checks.get<std::vector<int>>() : none);
  EXPECT_EQ(perks_.get_equip_checks(),
            stored.equip_taken ? stored.equip_checks.get<std::vector<int>>() : zeros(5));
}

const Json GOOD_PERKS = Json::parse("[2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1]");
const Json GOOD_EQUIP = Json::parse("[3, 0, 1, 0, 2]");

// Apart from the first and last case, one list is bad and the other good, which shows that they
// are judged separately. The JSON library itself would convert 1.5 and true to 1 and narrow
// 4294967296, which is 2 to the power 32, to 0, so types and range must be checked before
// converting. Counts above the number of boxes are accepted unchanged.
INSTANTIATE_TEST_SUITE_P(
    Files, PerksStoredTest,
    ::testing::Values(
        StoredCase{"both", GOOD_PERKS, GOOD_EQUIP, true, true},
        StoredCase{"perks_one_short", Json::parse("[2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0]"), GOOD_EQUIP,
                   false, true},
        StoredCase{"perks_one_long", Json::parse("[2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1]"),
                   GOOD_EQUIP, false, true},
        StoredCase{"equip_short", GOOD_PERKS, Json::parse("[3, 0, 1, 0]"), true, false},
        StoredCase{"perks_absent", Json(), GOOD_EQUIP, false, true},
        StoredCase{"equip_not_a_list", GOOD_PERKS, Json(5), true, false},
        StoredCase{"text_tick", GOOD_PERKS, Json::parse(R"([3, 0, "1", 0, 2])"), true, false},
        StoredCase{"fraction_tick", GOOD_PERKS, Json::parse("[3, 0, 1.5, 0, 2]"), true, false},
        StoredCase{"boolean_tick", Json::parse("[2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, true]"),
                   GOOD_EQUIP, false, true},
        StoredCase{"too_large_tick", GOOD_PERKS, Json::parse("[3, 0, 4294967296, 0, 2]"), true,
                   false},
        StoredCase{"above_box_counts", Json::parse("[9, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3]"),
                   Json::parse("[8, 9, 9, 9, 9]"), true, true}),
    [](const auto& info) { return info.param.what; });

// Unlike a wrong type, a negative number costs only its own entry: -3 and -1 become 0 while their
// neighbours survive.
TEST_F(PerksTest, ANegativeTickReadsAsNoneAndKeepsTheOtherTicks) {
  write_perk_file("lantern_perks.cfg", Json::parse("[2, 1, 0, 0, 1, 0, 0, 0, 0, 0, -3, 1]"),
                  Json::parse("[-1, 0, 1, 0, 2]"));
  perks_.init_perks("lantern");
  EXPECT_EQ(perks_.get_perks_checks(), (std::vector<int>{2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(perks_.get_equip_checks(), (std::vector<int>{0, 0, 1, 0, 2}));
}

TEST_F(PerksTest, UnreadablePerkFileGivesZeroTicks) {
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 2), equip_ticks(EQUIP_CHEST, 3));
  // The temporary stream is destroyed at the end of this statement, so the truncated text is on
  // disk before load_config reads it. The ticks set above are not zero, so zeros afterwards prove
  // that they were replaced.
  std::ofstream(data_dir_.file("lantern_perks.cfg")) << "{\"Perks\": [1, 2";

  perks_.load_config();

  EXPECT_EQ(perks_.get_perks_checks(), zeros(12));
  EXPECT_EQ(perks_.get_equip_checks(), zeros(5));
}

// Rebuilding the composition -------------------------------------------------------------------

TEST_F(PerksTest, NoTicksRebuildTheDefaultDeckOfEveryCharacterInBothEditions) {
  // No perk file is ever written here, so each character starts with zero ticks and the rebuild
  // must change nothing.
  for (bool qv : {false, true}) {
    use_qv_perks(qv);
    for (std::string_view name : CharData::ICONS) {
      perks_.init_perks(name);
      perks_.set_card_counts();
      EXPECT_EQ(composition(perks_.get_perks_deck()), deck_data_.make_default_deck(name))
          << name << (qv ? " (QV)" : "");
    }
  }
}

// Lantern starts with five of card 5. Two ticks of an entry that removes two leave 5 - 4 = 1. The
// second rebuild starts from the default again, giving 5 - 4 + 3 = 4; continuing from the previous
// deck would give 1 - 4 + 3 = 0.
TEST_F(PerksTest, TwoTicksOfTwoMinusOnesThenThreeChestTicks) {
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 2), zeros(5));
  perks_.set_card_counts();
  EXPECT_EQ(count_of(perks_.get_perks_deck(), MINUS1_CARD), 1);

  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 2), equip_ticks(EQUIP_CHEST, 3));
  perks_.set_card_counts();
  EXPECT_EQ(count_of(perks_.get_perks_deck(), MINUS1_CARD), 4);
}

TEST_F(PerksTest, RebuildingFromTheSameTicksGivesTheSameComposition) {
  constexpr int ICE_PLUS2_CARD = 9;
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_ICE_PLUS2, 1), equip_ticks(EQUIP_CHEST, 2));

  perks_.set_card_counts();
  const CardList first = composition(perks_.get_perks_deck());
  EXPECT_EQ(count_of(perks_.get_perks_deck(), ICE_PLUS2_CARD), 1);
  // get_card points into the live perks deck, so this edit is real. The next rebuild must discard
  // it, because it starts from the default counts and not from the current ones.
  perks_.get_perks_deck().get_card(DeckData::NULL_CURSE)->count = 3;  // as the controller does
  perks_.set_card_counts();

  EXPECT_EQ(count_of(perks_.get_perks_deck(), ICE_PLUS2_CARD), 1);
  EXPECT_EQ(composition(perks_.get_perks_deck()), first);
}

// Ticks one entry at a time and works out the expected counts independently from the table. For
// [2, -5, -5] the loop skips the 2 and lowers card 5 twice.
TEST_F(PerksTest, EveryTableEntryChangesTheCardsItNames) {
  for (bool qv : {false, true}) {
    use_qv_perks(qv);
    for (std::string_view name : CharData::ICONS) {
      perks_.init_perks(name);
      const auto& entries = perks_.get_char_perks_data();
      for (std::size_t i = 0; i < entries.size(); ++i) {
        std::vector<int> ticks = zeros(entries.size());
        ticks[i] = 1;
        perks_.set_checks(ticks, zeros(5));
        perks_.set_card_counts();
        CardList expected = deck_data_.make_default_deck(*perks_.get_char_name());
        for (std::size_t position = 1; position < entries[i].size(); ++position) {
          const int code = entries[i][position];
          // Codes from PERKS_EXTRA upwards stand for effects without a card. Used as an index they
          // would make at() throw.
          if (code >= PerksData::PERKS_EXTRA) continue;
          expected.at(code < 0 ? -code : code).count += code < 0 ? -1 : 1;
        }
        EXPECT_EQ(composition(perks_.get_perks_deck()), expected) << name << " entry " << i;
      }
    }
  }
}

// Neither loading nor rebuilding limits ticks to the boxes of an entry. Two ticks of four removals
// take eight from a count of six and leave -2.
TEST_F(PerksTest, StoredTicksAboveTheBoxCountApplyAsStoredAndMayGoNegative) {
  write_perk_file("lantern_perks.cfg", lantern_ticks(LANTERN_FOUR_PLUS0, 2), zeros(5));
  perks_.init_perks("lantern");
  perks_.set_card_counts();
  EXPECT_EQ(count_of(perks_.get_perks_deck(), PLUS0_CARD), 6 - 8);
}

// Four removals per tick, INT_MAX times, pass the lower limit, and 5 + INT_MAX passes the upper
// one. Each count must stop at the limit of int, since signed overflow is undefined.
TEST_F(PerksTest, HugeStoredTicksSaturateInsteadOfOverflowing) {
  write_perk_file("lantern_perks.cfg", lantern_ticks(LANTERN_FOUR_PLUS0, INT_MAX),
                  equip_ticks(EQUIP_CHEST, INT_MAX));
  perks_.init_perks("lantern");
  perks_.set_card_counts();
  EXPECT_EQ(count_of(perks_.get_perks_deck(), PLUS0_CARD), INT_MIN);
  EXPECT_EQ(count_of(perks_.get_perks_deck(), MINUS1_CARD), INT_MAX);
}

// Missing trailing ticks count as zero, for the empty equipment list too. The single 2 belongs to
// entry 0, which removes two cards per tick, hence the 4.
TEST_F(PerksTest, ShortTickListsLeaveTheOtherEntriesAtTheirDefault) {
  perks_.init_perks("lantern");
  perks_.set_checks({2}, {});
  perks_.set_card_counts();
  CardList expected = deck_data_.make_default_deck("lantern");
  expected[MINUS1_CARD].count -= 4;
  EXPECT_EQ(composition(perks_.get_perks_deck()), expected);
}

// Before the reset the deck holds 5 - 4 + 5 = 6 of card 5, so it differs from the default and the
// comparison can detect a reset that does nothing.
TEST_F(PerksTest, ResetDeckReturnsTheRebuiltDeckToTheDefault) {
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 2), equip_ticks(EQUIP_CHEST, 5));
  perks_.set_card_counts();
  perks_.reset_deck();
  EXPECT_EQ(composition(perks_.get_perks_deck()), deck_data_.make_default_deck("lantern"));
}

// Texts --------------------------------------------------------------------------------------

struct TextCase {
  int code;
  bool qv_icons;
  std::string text;
};

class PerksTextTest : public PerksTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PerksTextTest, DescribesTheCardOfTheCodeByItsIcons) {
  perks_.init_perks("lantern");
  perks_.set_qv_icons(GetParam().qv_icons);
  EXPECT_EQ(perks_.get_perks_text(GetParam().code), GetParam().text);
}

// The sign of a card code does not affect the text, so -5 and 5 read alike. The icon switch
// changes pull and immobilize but leaves minus1 and rolling as they are. Effect codes have text
// only when positive, and codes without any give an empty string. INT_MIN belongs here because its
// negation does not fit in an int.
INSTANTIATE_TEST_SUITE_P(
    Lantern, PerksTextTest,
    ::testing::Values(TextCase{-5, false, image("minus1.png")},
                      TextCase{5, true, image("minus1.png")},
                      TextCase{9, false, image("ice.png") + " " + image("plus2.png")},
                      TextCase{10, false, image("plus1.png") + " " + image("rolling.png")},
                      TextCase{11, false, image("pull.png") + " 1 " + image("rolling.png")},
                      TextCase{11, true, image("qv_pull.png") + " 1 " + image("rolling.png")},
                      TextCase{-13, true, image("qv_immobilize.png") + " " + image("rolling.png")},
                      TextCase{1000, true, "Ignore scenario effects"},
                      TextCase{1002, false, image("chest.png") + " : "}, TextCase{16, false, ""},
                      TextCase{-1000, false, ""}, TextCase{INT_MIN, false, ""}));

// The perk list hands in its translation: each table entry of a card passes through it whole,
// the spaces that join a card's effects never do, and no text stays none.
TEST_F(PerksTest, EachTableEntryOfATextPassesThroughTheGivenWording) {
  perks_.init_perks("lantern");
  const auto bracket = [](std::string_view text) {
    std::string bracketed = "<";
    bracketed.append(text).append(">");
    return bracketed;
  };
  // Card 9 has two effects, so the wording runs twice and the joining space stays outside the
  // brackets. Wrapping the finished text once would give a single pair.
  EXPECT_EQ(perks_.get_perks_text(9, bracket),
            bracket(image("ice.png")).append(" ").append(bracket(image("plus2.png"))));
  EXPECT_EQ(perks_.get_perks_text(1000, bracket), "<Ignore scenario effects>");
  // The wording must not be applied to an empty result, or this would be a pair of brackets around
  // nothing.
  EXPECT_EQ(perks_.get_perks_text(16, bracket), "");
}

// A perk may describe a card the deck holds no copy of: the default lantern deck has none of card
// 9, yet its text exists.
TEST_F(PerksTest, TextOfACardDoesNotDependOnItsCount) {
  perks_.init_perks("lantern");
  const std::string before = perks_.get_perks_text(9);
  perks_.get_perks_deck().get_card(9)->count = 4;
  EXPECT_EQ(perks_.get_perks_text(9), before);
}

// The live ticks leave 5 - 2 = 3 of card 5, while the previewed ones give 5 - 4 + 3 = 4, so a
// preview that touched the deck would show.
TEST_F(PerksTest, ACompositionForOtherTicksIsTheOneTheyWouldBuildAndChangesNothing) {
  perks_.init_perks("lantern");
  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 1), zeros(5));
  perks_.set_card_counts();
  const CardList before = composition(perks_.get_perks_deck());
  const std::vector<int> ticks_before = perks_.get_perks_checks();

  const CardList preview =
      perks_.composition_for(lantern_ticks(LANTERN_TWO_MINUS1, 2), equip_ticks(EQUIP_CHEST, 3));

  EXPECT_EQ(composition(perks_.get_perks_deck()), before);
  EXPECT_EQ(perks_.get_perks_checks(), ticks_before);
  // Now the previewed ticks are applied for real, which ties composition_for to the result of
  // set_card_counts.
  perks_.set_checks(lantern_ticks(LANTERN_TWO_MINUS1, 2), equip_ticks(EQUIP_CHEST, 3));
  perks_.set_card_counts();
  EXPECT_EQ(composition(perks_.get_perks_deck()), preview);
}

}  // namespace
