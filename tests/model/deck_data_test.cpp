/*
 * Checks the built-in catalogue of decks and the images that go with it. Expected decks are put
 * together here from the common deck and the extra card tables, then compared with what
 * make_default_deck returns under both settings of the QV perks switch. The image tests point the
 * asset root at a temporary folder of empty files, load once with fill_in_textures, and then look
 * textures up by effect or name. Deck data has to be filled in before it is asked for: a lookup
 * before loading gives no image.
 */
#include "model/deck_data.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "model/char_data.h"
#include "model/tables/effects.h"
#include "model/tables/extra_card_tables.h"
#include "platform/assets.h"
#include "tests/support/temp_data_dir.h"

namespace {

const CardList& table_rows(std::string_view name) {
  // Static because the function returns a reference: a name without a table still needs an object
  // that outlives the call.
  static const CardList none;
  for (const ExtraCardTable& table : extra_card_tables()) {
    if (table.name == name) return table.rows;
  }
  return none;
}

// Builds the expected deck on a copy, so the shared common deck stays as it is. A name without
// rows, such as "monsters", gives just the nine common records.
CardList common_then(std::string_view table) {
  CardList deck = DeckData::common_deck();
  const CardList& rows = table_rows(table);
  deck.insert(deck.end(), rows.begin(), rows.end());
  return deck;
}

// GoogleTest makes a new fixture for each test, so a QV switch left on by one test does not reach
// the next.
class DefaultDeckTest : public ::testing::Test {
 protected:
  DefaultDeckTest() { data_.fill_in_decks(); }

  DeckData data_;
};

TEST_F(DefaultDeckTest, NoNameGetsTheTwentyCardCommonDeck) {
  const CardList deck = data_.make_default_deck(std::nullopt);
  ASSERT_EQ(deck.size(), 9u);
  std::vector<int> counts;
  int total = 0;
  for (std::size_t id = 0; id < deck.size(); ++id) {
    counts.push_back(deck[id].count);
    total += deck[id].count;
    // The special card ids are the main effects of their rows.
    EXPECT_EQ(deck[id].main, static_cast<int>(id));
    EXPECT_EQ(deck[id].left, -1);
    EXPECT_EQ(deck[id].right, -1);
  }
  // The position in this list is the card id: ids 0 and 1 start with no cards, and 1+1+1+5+6+5+1
  // makes the twenty.
  EXPECT_EQ(counts, (std::vector<int>{0, 0, 1, 1, 1, 5, 6, 5, 1}));
  EXPECT_EQ(total, 20);
}

// The list mixes no name, an empty one, an unknown one, a doubled prefix and a capital letter.
// "Lantern" gets the common deck while "lantern" has its own, so the lookup is case sensitive.
TEST_F(DefaultDeckTest, NamesWithoutADefaultDeckGetTheCommonDeck) {
  const std::vector<std::optional<std::string_view>> names = {
      std::nullopt, "monsters", "qv_monsters", "qv_tower", "qv_qv_lantern", "dragon", "", "Lantern",
  };
  for (const bool qv : {false, true}) {
    data_.swap_qv_perks(qv);
    for (const auto& name : names) {
      EXPECT_EQ(data_.make_default_deck(name), DeckData::common_deck())
          << name.value_or("(none)") << " with QV perks " << qv;
    }
  }
}

TEST_F(DefaultDeckTest, EveryDeckIsTheCommonDeckThenItsOwnTable) {
  ASSERT_EQ(data_.deck_names().size(), 62u);
  for (const std::string_view name : data_.deck_names()) {
    const CardList deck = data_.make_default_deck(name);
    EXPECT_EQ(deck, common_then(name)) << name;
    // Ids from COMMON_SIZE on are the deck's own kinds. They start at count 0, so a default deck
    // knows these cards but still plays with the common twenty.
    for (std::size_t id = DeckData::COMMON_SIZE; id < deck.size(); ++id) {
      EXPECT_EQ(deck[id].count, 0) << name << " card id " << id;
    }
  }
}

struct SwitchCase {
  std::string_view name;
  bool qv_perks;
  std::string_view table;  // whose rows follow the common deck
  std::size_t records;
};

// The boundary lies between "quill", at roster index 21, and "monsters", at 22: the first switches
// to its QV table and the second does not. A name that already starts with "qv_" gives the same
// deck with the switch on or off. Record counts include the nine common ones, so "arrows" goes
// from 9+6 to 9+5.
TEST_F(DefaultDeckTest, TheQvPerksSwitchPicksTheQvDeckOfTheFirst22Names) {
  const std::vector<SwitchCase> cases = {
      {"lantern", false, "lantern", 16},
      {"lantern", true, "qv_lantern", 16},
      {"quill", true, "qv_quill", 16},
      {"tower", true, "tower", 15},
      {"web", true, "web", 14},
      {"monsters", true, "monsters", 9},
      {"qv_lantern", false, "qv_lantern", 16},
      {"qv_lantern", true, "qv_lantern", 16},
      {"raven", false, "raven", 13},
      {"compass", false, "compass", 19},
      {"arrows", false, "arrows", 15},
      {"arrows", true, "qv_arrows", 14},
      {"wheel", true, "qv_wheel", 17},
      {"orb", false, "orb", 19},
  };
  for (const SwitchCase& test : cases) {
    data_.swap_qv_perks(test.qv_perks);
    const CardList deck = data_.make_default_deck(test.name);
    EXPECT_EQ(deck.size(), test.records) << test.name << " with QV perks " << test.qv_perks;
    EXPECT_EQ(deck, common_then(test.table)) << test.name << " with QV perks " << test.qv_perks;
  }
}

TEST_F(DefaultDeckTest, SwitchingQvPerksOffAgainGivesTheBaseDeck) {
  data_.swap_qv_perks(true);
  data_.swap_qv_perks(false);
  EXPECT_EQ(data_.make_default_deck("lantern"), common_then("lantern"));
}

TEST_F(DefaultDeckTest, ChangingAReturnedDeckLeavesTheCatalogueUnchanged) {
  // Both sources are tried, a deck with its own table and the bare common deck, since either could
  // hand out shared storage.
  for (const std::optional<std::string_view> name :
       {std::optional<std::string_view>("lantern"), std::optional<std::string_view>()}) {
    const CardList before = data_.make_default_deck(name);
    CardList changed = data_.make_default_deck(name);
    for (CardRecord& record : changed) {
      record.count = 7;
      record.main = 40;
    }
    changed.push_back({1, effect::PLUS2_NEXT, -1, -1});
    EXPECT_EQ(data_.make_default_deck(name), before);
  }
  EXPECT_EQ(DeckData::common_deck()[6].count, 6);
}

// The neighbours 62 and 64 are tested too, so a check written as a range instead of an exact match
// would fail.
TEST(DeckDataTest, OnlyThePlusTwoNextEffectIsActive) {
  EXPECT_TRUE(DeckData::is_active(63));
  for (const int effect : {-1, 0, 8, 62, 64, 90, 91}) {
    EXPECT_FALSE(DeckData::is_active(effect)) << effect;
  }
}

// A temporary asset folder holding the given empty image files; the previous folder is restored
// afterwards.
class AssetFolder {
 public:
  // The old root is read in the initializer list, before set_root replaces it; read any later, it
  // would be the temporary folder itself.
  explicit AssetFolder(std::initializer_list<std::string_view> files)
      : previous_(platform::Assets::root()) {
    for (const std::string_view file : files) add(file);
    platform::Assets::set_root(folder_.path());
  }
  // The destructor body runs before the members are destroyed, so the root has moved back by the
  // time folder_ goes.
  ~AssetFolder() { platform::Assets::set_root(previous_); }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  // Opening the stream creates the file, and the temporary closes it at the end of the statement.
  // That is enough here, as the tests compare file names and not pixels.
  void add(std::string_view file) { std::ofstream(folder_.file(std::string(file))); }

 private:
  TempDataDir folder_;
  std::filesystem::path previous_;
};

// The texture value expected for a loaded file; a missing image is std::nullopt instead.
platform::Texture image(std::string_view file) {
  return std::string(file);
}

TEST(DeckDataTextures, IndexesOutsideTheEffectListGiveNoImage) {
  AssetFolder assets({"null_curse_card.png", "null_curse.png", "pull2_push2_card.png"});
  DeckData data;
  EXPECT_EQ(data.get_card_texture(effect::NULL_CURSE), std::nullopt) << "nothing is loaded yet";
  data.fill_in_textures();
  for (const bool qv : {false, true}) {
    data.swap_qv_icons(qv);
    for (const int index : {-1, EFFECT_COUNT, -100, 1000}) {
      EXPECT_EQ(data.get_card_texture(index), std::nullopt) << index;
      EXPECT_EQ(data.get_side_texture(index), std::nullopt) << index;
    }
  }
}

TEST(DeckDataTextures, QvIconsFallBackToTheBaseImageEffectByEffect) {
  AssetFolder assets({"null_curse_card.png", "plus1_card.png", "plus1.png", "plus2_card.png",
                      "qv_plus2_card.png", "qv_ice.png", "pull2_push2_card.png"});
  DeckData data;
  data.fill_in_textures();

  struct Lookup {
    bool qv;
    int index;
    platform::Texture card;
    platform::Texture side;
  };
  // Card and side images are looked up separately: PLUS2 has a card image in both sets but no side
  // image in either. Falling back goes one way, so ICE, which has just a QV side image, shows
  // nothing while QV icons are off.
  const std::vector<Lookup> lookups = {
      {false, effect::NULL_CURSE, image("null_curse_card.png"), std::nullopt},
      {false, effect::PLUS1, image("plus1_card.png"), image("plus1.png")},
      {false, effect::PLUS2, image("plus2_card.png"), std::nullopt},
      {false, effect::ICE, std::nullopt, std::nullopt},
      {false, effect::PULL2_PUSH2, image("pull2_push2_card.png"), std::nullopt},
      {true, effect::PLUS1, image("plus1_card.png"), image("plus1.png")},
      {true, effect::PLUS2, image("qv_plus2_card.png"), std::nullopt},
      {true, effect::ICE, std::nullopt, image("qv_ice.png")},
      {true, effect::PULL2_PUSH2, image("pull2_push2_card.png"), std::nullopt},
  };
  for (const Lookup& lookup : lookups) {
    // The icons are switched after the single load, with no further fill_in_textures call.
    data.swap_qv_icons(lookup.qv);
    EXPECT_EQ(data.get_card_texture(lookup.index), lookup.card) << lookup.index << " " << lookup.qv;
    EXPECT_EQ(data.get_side_texture(lookup.index), lookup.side) << lookup.index << " " << lookup.qv;
  }
}

TEST(DeckDataTextures, ASecondLoadReadsNothingAgain) {
  AssetFolder assets({});
  DeckData data;
  data.fill_in_textures();
  assets.add("minus1_card.png");
  data.fill_in_textures();
  EXPECT_EQ(data.get_card_texture(effect::MINUS1), std::nullopt);
  // Lists filled by appending would have doubled on the second load, and an index just past the
  // end would then find an entry.
  EXPECT_EQ(data.get_card_texture(EFFECT_COUNT + 5), std::nullopt) << "the lists grew";
}

TEST(CharDataTest, RosterOrderAndNames) {
  const std::set<std::string_view> distinct(CharData::ICONS.begin(), CharData::ICONS.end());
  EXPECT_EQ(distinct.size(), 40u);
  EXPECT_EQ(CharData::ICONS.front(), "lantern");
  EXPECT_EQ(CharData::ICONS[21], "quill");
  EXPECT_EQ(CharData::ICONS[22], "monsters");
  EXPECT_EQ(CharData::ICONS[23], "tower");
  EXPECT_EQ(CharData::ICONS.back(), "web");
  EXPECT_TRUE(CharData::is_roster_name("monsters"));
  EXPECT_FALSE(CharData::is_roster_name("qv_lantern"));
  EXPECT_FALSE(CharData::is_roster_name(""));
}

TEST(CharDataTest, IconsAreTheRosterImagesThatExist) {
  // The plain "lantern.png" is a decoy: the icon has to come from the file with the "wh_" prefix.
  AssetFolder assets({"wh_lantern.png", "wh_web.png", "lantern.png"});
  CharData roster;
  EXPECT_EQ(roster.get_texture("lantern"), std::nullopt) << "nothing is loaded yet";
  roster.fill_in_textures();
  EXPECT_EQ(roster.get_texture("lantern"), image("wh_lantern.png"));
  EXPECT_EQ(roster.get_texture("web"), image("wh_web.png"));
  EXPECT_EQ(roster.get_texture("anchor"), std::nullopt);
  EXPECT_EQ(roster.get_texture("dragon"), std::nullopt);

  assets.add("wh_anchor.png");
  roster.fill_in_textures();
  EXPECT_EQ(roster.get_texture("anchor"), std::nullopt) << "a second load reads nothing again";
}

}  // namespace
