/*
 * Checks the perk tables, the perk texts and the PerksData lookups against rules and expected
 * values written out here. A perk entry is a check box count followed by codes: a positive card id
 * adds a card, a negative one removes it, and codes from PERKS_EXTRA up stand for text.
 * PerkTableShape runs its checks once for each index of perk_tables(), with one filled DeckData
 * shared by the suite. The plain tests compare tables with each other, parse the image markup of
 * the texts and try edge codes on the lookups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/char_data.h"
#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "model/tables/perk_tables.h"
#include "perks/perks_data.h"

namespace {

constexpr int PERKS_EXTRA = PerksData::PERKS_EXTRA;
constexpr int FIRST_CLASS_CODE = 1006;
// The class codes split here: the 17 characters from tower on take three each, 1006 to 1056, and
// the 22 QV tables take one each, 1057 to 1078. Another table would move these bounds, which
// own_class_codes counts from.
constexpr int FIRST_QV_CLASS_CODE = 1057;
constexpr int LAST_CLASS_CODE = 1078;
// Counts positions from the start of CharData::ICONS, so the characters with a QV table must stay
// at the front of that roster.
constexpr int QV_CHARACTERS = 22;
constexpr int FIRST_EXTRA_CARD = 9;

// An empty qv_entries marks a character without a QV table, and the roster test then expects no
// "qv_" table for it.
struct TableSize {
  std::string_view deck;
  int entries;
  std::optional<int> qv_entries;
};

// Entries per perk table, in roster order ("monsters" has none).
const std::vector<TableSize> TABLE_SIZES = {
    {"lantern", 12, 12}, {"anchor", 10, 9},     {"hourglass", 11, 11}, {"crown", 11, 10},
    {"feather", 11, 10}, {"compass", 11, 12},   {"owl", 10, 10},       {"lotus", 10, 11},
    {"serpent", 10, 10}, {"crescent", 10, 10},  {"comet", 10, 10},     {"harp", 12, 13},
    {"raven", 8, 8},     {"hammer", 9, 9},      {"candle", 11, 10},    {"arrows", 10, 9},
    {"pyramid", 13, 13}, {"orb", 13, 13},       {"barrel", 9, 10},     {"bridge", 10, 10},
    {"wheel", 10, 10},   {"quill", 9, 11},      {"tower", 10, {}},     {"wing", 11, {}},
    {"mask", 10, {}},    {"conch", 10, {}},     {"veil", 11, {}},      {"wave", 12, {}},
    {"boulder", 13, {}}, {"horseshoe", 11, {}}, {"mirror", 12, {}},    {"prism", 10, {}},
    {"bell", 11, {}},    {"spindle", 10, {}},   {"kite", 12, {}},      {"ember", 12, {}},
    {"thorn", 11, {}},   {"pine", 9, {}},       {"web", 10, {}},
};

// Both bounds are strict, so PERKS_EXTRA and its negative are not card codes. Zero and anything at
// or below -PERKS_EXTRA is neither card nor text, and the card code test rejects it on that
// ground.
bool is_card_code(int code) {
  return code != 0 && code > -PERKS_EXTRA && code < PERKS_EXTRA;
}
// There is no upper limit here; the form and ownership checks narrow text codes down to the known
// ones.
bool is_text_code(int code) {
  return code >= PERKS_EXTRA;
}
bool is_class_code(int code) {
  return code >= FIRST_CLASS_CODE && code <= LAST_CLASS_CODE;
}
bool is_rule_code(int code) {
  return code == 1000 || code == 1001;
}
bool is_equip_label(int code) {
  return code >= 1002 && code <= 1005;
}
bool is_qv(std::string_view name) {
  return name.starts_with("qv_");
}

// The entry must hold at least its box count, since the copy starts one past the first element. An
// entry with nothing else gives an empty vector, which the first shape test rejects.
std::vector<int> codes_of(const PerkEntry& entry) {
  return {entry.begin() + 1, entry.end()};
}

std::string describe(const PerkEntry& entry) {
  std::string text = "[";
  for (std::size_t i = 0; i < entry.size(); ++i) text += (i ? ", " : "") + std::to_string(entry[i]);
  return text + "]";
}

// "owl" and "qv_owl" share position 6, because the prefix is cut off before the search. A name
// outside the roster gives ICONS.size() instead of an error, so has_two_editions answers false for
// it.
int roster_position(std::string_view name) {
  const std::string_view deck = is_qv(name) ? name.substr(3) : name;
  return static_cast<int>(std::find(CharData::ICONS.begin(), CharData::ICONS.end(), deck) -
                          CharData::ICONS.begin());
}

bool has_two_editions(std::string_view name) {
  return roster_position(name) < QV_CHARACTERS;
}

// The class perk codes that belong to a table: three for each character without a QV table, one
// for each QV table, handed out in roster order.
std::set<int> own_class_codes(std::string_view name) {
  // Worked positions: wing stands one past tower and gets 1009 to 1011, web stands 16 past it and
  // gets 1054 to 1056, and qv_quill at position 21 gets 1057 + 21 = 1078.
  const int position = roster_position(name);
  if (is_qv(name)) return {FIRST_QV_CLASS_CODE + position};
  const int first_late = roster_position("tower");
  // The first edition table of a character that also has a QV table owns no class code, so the
  // empty set makes the text test refuse one there.
  if (position < first_late) return {};
  const int code = FIRST_CLASS_CODE + 3 * (position - first_late);
  return {code, code + 1, code + 2};
}

// The one form a perk entry with a text-only code may take, or none.
bool has_valid_text_form(const std::vector<int>& codes, bool equipment) {
  // A list of card codes alone passes at once, and so does an empty list. Past this line there is
  // at least one code, so front() and begin() + 1 are valid.
  if (std::none_of(codes.begin(), codes.end(), is_text_code)) return true;
  const int first = codes.front();
  const bool rest_are_cards = std::all_of(codes.begin() + 1, codes.end(), is_card_code);
  // A lone slot label fails here in both modes, because a label needs a card after it.
  if (codes.size() == 1) return is_rule_code(first) || is_class_code(first);
  if (equipment) return codes.size() == 2 && is_equip_label(first) && is_card_code(codes[1]);
  // Rule 1001 may carry a class perk name, so the list 1001, 1006 passes. Rule 1000 followed by a
  // name falls through to the last line and fails, since a name is not a card code.
  if (first == 1001 && codes.size() == 2 && is_class_code(codes[1])) return true;
  return is_rule_code(first) && rest_are_cards;
}

std::string image(std::string_view file) {
  return "[img=0x64]" + std::string(file) + "[/img]";
}

// Splits a text at its image tags; nothing for a text whose markup is broken.
struct Markup {
  std::vector<std::string> images;
  std::string plain;
};

// Text outside the tags is joined into plain: "[img=0x64]heal.png[/img] 1, Self" gives the image
// "heal.png" and the plain text " 1, Self". An empty text gives an empty Markup, not nullopt.
std::optional<Markup> parse_markup(std::string_view text) {
  constexpr std::string_view open = "[img=0x64]";
  constexpr std::string_view close = "[/img]";
  Markup markup;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ']') return std::nullopt;
    if (text[at] != '[') {
      markup.plain += text[at++];
      continue;
    }
    // substr stops at the end of the text, so a tag that is cut short compares unequal and nothing
    // is read past the end.
    if (text.substr(at, open.size()) != open) return std::nullopt;
    const std::size_t name_start = at + open.size();
    // Stopping at either bracket catches a second tag opened inside a file name: the bracket found
    // must begin the closing tag, or the text is rejected.
    const std::size_t name_end = text.find_first_of("[]", name_start);
    if (name_end == std::string_view::npos || name_end == name_start) return std::nullopt;
    if (text.substr(name_end, close.size()) != close) return std::nullopt;
    markup.images.emplace_back(text.substr(name_start, name_end - name_start));
    at = name_end + close.size();
  }
  return markup;
}

// The images the artwork generator draws besides the base icons of effects 2 to 61.
const std::set<std::string> NAMED_IMAGES = {
    "pull.png",       "qv_pull.png", "push.png",      "qv_push.png",       "pierce.png",
    "qv_pierce.png",  "wound.png",   "qv_wound.png",  "qv_immobilize.png", "qv_disarm.png",
    "qv_stun.png",    "shield.png",  "qv_shield.png", "heal.png",          "regen.png",
    "strengthen.png", "brittle.png", "chest.png",     "head.png",          "feet.png",
    "hand.png",
};

std::set<std::string> drawable_images() {
  std::set<std::string> images = NAMED_IMAGES;
  // Both ends are included. An effect placed after BRITTLE_SELF would not count as drawable until
  // this bound moves.
  for (int effect = effect::NULL_EFFECT; effect <= effect::BRITTLE_SELF; ++effect)
    images.insert(std::string(EFFECTS[effect]) + ".png");
  return images;
}

// The parameter is an index into perk_tables(), so a failing test points at one table.
class PerkTableShape : public testing::TestWithParam<std::size_t> {
 protected:
  // Runs once for the suite and not once per table, and fills the decks before last_card_id asks
  // for one. The suite owns the object until TearDownTestSuite deletes it.
  static void SetUpTestSuite() {
    catalogue_ = new DeckData();
    catalogue_->fill_in_decks();
  }
  static void TearDownTestSuite() {
    delete catalogue_;
    catalogue_ = nullptr;
  }

  const PerkTable& table() const { return perk_tables().at(GetParam()); }
  // The last card id of the default deck of this table's name and edition.
  int last_card_id() const {
    // Card ids count from 0, so a deck of 16 elements ends at id 15, the highest id in the lantern
    // table.
    return static_cast<int>(catalogue_->make_default_deck(table().name).size()) - 1;
  }

  // Static because gtest builds a new fixture object for each test, while the catalogue has to
  // outlive them all.
  static DeckData* catalogue_;
};

DeckData* PerkTableShape::catalogue_ = nullptr;

TEST_P(PerkTableShape, EqualCodesStandTogetherAtMostFourInARow) {
  for (const PerkEntry& entry : table().entries) {
    const std::vector<int> codes = codes_of(entry);
    ASSERT_FALSE(codes.empty()) << describe(entry);
    // Holds the codes whose run has ended. For -7, -7, 8, 8 the first 8 puts -7 in here and sets
    // run back to 1, so a later -7 in the same entry would fail.
    std::set<int> finished;
    std::size_t run = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      run = (i > 0 && codes[i] == codes[i - 1]) ? run + 1 : 1;
      if (i > 0 && codes[i] != codes[i - 1]) finished.insert(codes[i - 1]);
      EXPECT_FALSE(finished.contains(codes[i])) << describe(entry);
      EXPECT_LE(run, 4u) << describe(entry);
    }
  }
}

TEST_P(PerkTableShape, RemovalsComeBeforeAdditions) {
  for (const PerkEntry& entry : table().entries) {
    bool added = false;
    for (int code : codes_of(entry)) {
      // Text codes leave the flag alone, so a rule code may stand in front of a removal.
      if (code > 0 && code < PERKS_EXTRA) added = true;
      if (code < 0) {
        EXPECT_FALSE(added) << describe(entry);
      }
    }
  }
}

TEST_P(PerkTableShape, CardCodesNameCardsOfTheSameDefaultDeck) {
  const int last = last_card_id();
  int largest = 0;
  for (const PerkEntry& entry : table().entries) {
    for (int code : codes_of(entry)) {
      // Stops the test at a value that is neither card nor text, before its absolute value is
      // taken for a card id.
      ASSERT_TRUE(is_card_code(code) || is_text_code(code)) << describe(entry);
      if (is_text_code(code)) continue;
      const int card_id = std::abs(code);
      EXPECT_GE(card_id, 4) << describe(entry);
      EXPECT_LE(card_id, last) << describe(entry);
      largest = std::max(largest, card_id);
    }
  }
  // The loop keeps ids from passing the last card; this makes the table reach it. A card kind
  // appended to a deck without a perk that names it fails here.
  EXPECT_EQ(largest, last);
}

TEST_P(PerkTableShape, EveryExtraCardKindIsAddedBySomePerk) {
  std::set<int> added;
  for (const PerkEntry& entry : table().entries) {
    for (int code : codes_of(entry)) {
      if (is_card_code(code) && code > 0) added.insert(code);
    }
  }
  // Finds gaps in the middle that the largest id cannot show. For lantern it asks for an addition
  // of each id from 9 to 15.
  for (int card_id = FIRST_EXTRA_CARD; card_id <= last_card_id(); ++card_id)
    EXPECT_TRUE(added.contains(card_id)) << "card id " << card_id;
}

TEST_P(PerkTableShape, RemovalsNameWeakCommonCardsOrAnAddedExtraCard) {
  // Additions are gathered in a pass of their own, because a removal may stand in an earlier entry
  // than the perk that adds the card.
  std::set<int> added;
  for (const PerkEntry& entry : table().entries) {
    for (int code : codes_of(entry)) {
      if (is_card_code(code) && code > 0) added.insert(code);
    }
  }
  for (const PerkEntry& entry : table().entries) {
    for (int code : codes_of(entry)) {
      if (code >= 0) continue;
      // Id 8 goes to the else branch and fails its upper limit of 7, so a perk may add that card
      // but not remove it.
      if (-code >= FIRST_EXTRA_CARD) {
        EXPECT_FALSE(is_qv(table().name)) << describe(entry);
        EXPECT_TRUE(added.contains(-code)) << describe(entry);
      } else {
        EXPECT_GE(-code, 4) << describe(entry);
        EXPECT_LE(-code, 7) << describe(entry);
      }
    }
  }
}

TEST_P(PerkTableShape, TextOnlyCodesTakeOneOfTheirForms) {
  const std::set<int> own = own_class_codes(table().name);
  for (const PerkEntry& entry : table().entries) {
    const std::vector<int> codes = codes_of(entry);
    // Passing false makes the slot labels 1002 to 1005 fail, which keeps them out of the character
    // tables.
    EXPECT_TRUE(has_valid_text_form(codes, false)) << describe(entry);
    for (int code : codes) {
      if (is_text_code(code)) {
        EXPECT_TRUE(is_rule_code(code) || own.contains(code)) << code;
      }
    }
  }
}

TEST_P(PerkTableShape, CheckBoxesAddUpForTheEdition) {
  int total = 0;
  for (const PerkEntry& entry : table().entries) {
    const int boxes = entry.front();
    const bool owl_four = table().name == "qv_owl" && boxes == 4;
    EXPECT_TRUE((boxes >= 1 && boxes <= 3) || owl_four) << describe(entry);
    total += boxes;
  }
  // A QV name counts as two-edition too, so both tables of such a character must reach 15. Lantern
  // gets there with three entries of two boxes and nine of one: 6 + 9 = 15.
  EXPECT_EQ(total, has_two_editions(table().name) ? 15 : 18);
}

// gtest needs unique test names made of letters, digits and underscores, so table names have to
// keep to that.
std::string table_name(const testing::TestParamInfo<std::size_t>& info) {
  return std::string(perk_tables().at(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, PerkTableShape,
                         testing::Range<std::size_t>(0, perk_tables().size()), table_name);

TEST(PerkTables, FollowTheRosterWithTheirEntryCounts) {
  std::vector<std::pair<std::string, std::size_t>> expected;
  // Two passes, because all first edition tables come before the first QV table: 39 and then 22,
  // 61 in all.
  for (const TableSize& size : TABLE_SIZES)
    expected.emplace_back(size.deck, static_cast<std::size_t>(size.entries));
  for (const TableSize& size : TABLE_SIZES) {
    if (size.qv_entries)
      expected.emplace_back("qv_" + std::string(size.deck),
                            static_cast<std::size_t>(*size.qv_entries));
  }
  std::vector<std::pair<std::string, std::size_t>> actual;
  for (const PerkTable& table : perk_tables())
    actual.emplace_back(std::string(table.name), table.entries.size());
  EXPECT_EQ(actual, expected);

  std::vector<std::string_view> roster(CharData::ICONS.begin(), CharData::ICONS.end());
  // Rows are compared by position, so a roster entry without a table has to go first or the rows
  // after it would be off by one.
  std::erase(roster, "monsters");
  for (std::size_t i = 0; i < roster.size(); ++i) EXPECT_EQ(TABLE_SIZES[i].deck, roster[i]);
}

TEST(PerkTables, LanternFirstEditionIsTheTellingTable) {
  const std::vector<PerkEntry> lantern = {
      {2, -5, -5},     {1, -6, -6, -6, -6}, {1, -7, -7, 8, 8}, {1, -4, 6}, {2, 9},      {2, 10, 10},
      {1, 11, 11, 11}, {1, 12, 12, 12},     {1, 13, 13},       {1, 14},    {1, 15, 12}, {1, 1000},
  };
  EXPECT_EQ(perk_tables().front().name, "lantern");
  EXPECT_EQ(perk_tables().front().entries, lantern);
}

TEST(PerkTables, OnlyOneFirstEditionTableTakesBackAnExtraCard) {
  std::vector<std::string_view> takers;
  for (const PerkTable& table : perk_tables()) {
    for (const PerkEntry& entry : table.entries) {
      const std::vector<int> codes = codes_of(entry);
      // Negating the code singles out removals: -9 becomes 9 and matches, while an added 9 becomes
      // -9 and does not.
      if (std::any_of(codes.begin(), codes.end(),
                      [](int code) { return is_card_code(code) && -code >= FIRST_EXTRA_CARD; })) {
        takers.push_back(table.name);
        // One name per table is enough; without the break, two such entries in one table would
        // look like two tables.
        break;
      }
    }
  }
  ASSERT_EQ(takers.size(), 1u);
  EXPECT_FALSE(is_qv(takers.front()));
}

TEST(PerkTables, EveryClassPerkNameBelongsToExactlyOneTable) {
  // Table names are kept in sets, so a code used twice within one table still counts as one user.
  std::map<int, std::set<std::string_view>> users;
  int rule_with_name = 0;
  for (const PerkTable& table : perk_tables()) {
    for (const PerkEntry& entry : table.entries) {
      const std::vector<int> codes = codes_of(entry);
      for (int code : codes) {
        if (is_class_code(code)) users[code].insert(table.name);
      }
      if (codes.size() == 2 && codes[0] == 1001 && is_class_code(codes[1])) ++rule_with_name;
    }
  }
  for (int code = FIRST_CLASS_CODE; code <= LAST_CLASS_CODE; ++code) {
    // Indexing the map creates an empty set for an unused code. The assertion then ends the test
    // before begin() of that empty set is read.
    ASSERT_EQ(users[code].size(), 1u) << code;
    EXPECT_TRUE(own_class_codes(*users[code].begin()).contains(code)) << code;
  }
  EXPECT_EQ(rule_with_name, 3);
}

TEST(PerkTables, OnlyTheQvOwlHasAFourBoxPerk) {
  std::vector<std::string_view> four_boxes;
  for (const PerkTable& table : perk_tables()) {
    for (const PerkEntry& entry : table.entries) {
      // The loop goes on after a match, so a second four-box entry in the same table would add its
      // name again and fail the comparison.
      if (entry.front() == 4) four_boxes.push_back(table.name);
    }
  }
  EXPECT_EQ(four_boxes, std::vector<std::string_view>{"qv_owl"});
}

TEST(PerkTables, EquipmentPerksAddOneMinusOneCardPerSlot) {
  // Label 1005, the hand image, stands twice, so the two entries are equal on purpose and must not
  // be merged.
  const std::vector<PerkEntry> equipment = {
      {5, 1002, 5}, {2, 1003, 5}, {2, 1004, 5}, {3, 1005, 5}, {3, 1005, 5},
  };
  EXPECT_EQ(equip_perk_table(), equipment);
  for (const PerkEntry& entry : equip_perk_table())
    EXPECT_TRUE(has_valid_text_form(codes_of(entry), true)) << describe(entry);
}

// The tail is shared by both editions, which differ in the image alone. An empty qv_image means
// the row must have no QV text.
struct NamedIconRow {
  int row;
  std::string_view image;
  std::string_view tail;
  std::optional<std::string_view> qv_image;
};

// Rows 2 to 61 that do not simply show the icon named after their effect.
const std::vector<NamedIconRow> NAMED_ICON_ROWS = {
    {18, "pull.png", " 1", "qv_pull.png"},
    {19, "pull.png", " 2", "qv_pull.png"},
    {20, "push.png", " 1", "qv_push.png"},
    {21, "push.png", " 2", "qv_push.png"},
    {22, "pierce.png", " 3", "qv_pierce.png"},
    {25, "wound.png", "", "qv_wound.png"},
    {26, "immobilize.png", "", "qv_immobilize.png"},
    {27, "disarm.png", "", "qv_disarm.png"},
    {28, "stun.png", "", "qv_stun.png"},
    {32, "shield.png", " 1, Ally", "qv_shield.png"},
    {33, "shield.png", " 1, Self", "qv_shield.png"},
    {34, "heal.png", " 1, Ally", {}},
    {35, "heal.png", " 1, Self", {}},
    {36, "heal.png", " 2, Self", {}},
    {37, "heal.png", " 3, Self", {}},
    {40, "heal.png", " 2, Ally", {}},
    {41, "regen.png", " Self", {}},
    {57, "push.png", " 3", "qv_push.png"},
    {59, "strengthen.png", " Ally", {}},
    {61, "brittle.png", " Self", {}},
};

TEST(PerkTexts, EffectRowsShowTheirIcon) {
  const auto& texts = perk_text_table();
  for (int row : {0, 1}) {
    EXPECT_EQ(texts[row].first, "") << row;
    EXPECT_FALSE(texts[row].qv) << row;
  }
  std::map<int, NamedIconRow> named;
  for (const NamedIconRow& entry : NAMED_ICON_ROWS) named[entry.row] = entry;
  for (int row = 2; row <= 61; ++row) {
    const PerkText& text = texts[row];
    // A row whose icon carries the effect's own name still needs a NAMED_ICON_ROWS entry if it has
    // a QV variant, because this branch demands that there is none.
    if (!named.contains(row)) {
      EXPECT_EQ(text.first, image(std::string(EFFECTS[row]) + ".png")) << row;
      EXPECT_FALSE(text.qv) << row;
      continue;
    }
    const NamedIconRow& expected = named[row];
    // Row 22 expects "[img=0x64]pierce.png[/img] 3", and its QV text swaps in qv_pierce.png before
    // the same " 3".
    EXPECT_EQ(text.first, image(expected.image) + std::string(expected.tail)) << row;
    if (expected.qv_image) {
      ASSERT_TRUE(text.qv) << row;
      EXPECT_EQ(*text.qv, image(*expected.qv_image) + std::string(expected.tail)) << row;
    } else {
      EXPECT_FALSE(text.qv) << row;
    }
  }
}

TEST(PerkTexts, ThirteenRowsHaveAQvVariant) {
  std::vector<int> rows;
  for (int row = 0; row < static_cast<int>(perk_text_table().size()); ++row) {
    if (perk_text_table()[row].qv) rows.push_back(row);
  }
  // Twelve of these come from NAMED_ICON_ROWS; row 90 is a class effect whose QV text must show
  // pull before push.
  EXPECT_EQ(rows, (std::vector<int>{18, 19, 20, 21, 22, 25, 26, 27, 28, 32, 33, 57, 90}));
  const std::optional<Markup> pull_push = parse_markup(*perk_text_table()[90].qv);
  ASSERT_TRUE(pull_push);
  EXPECT_EQ(pull_push->images, (std::vector<std::string>{"qv_pull.png", "qv_push.png"}));
}

TEST(PerkTexts, MarkupIsOnlyClosedImageTags) {
  for (std::string_view text : every_perk_text()) EXPECT_TRUE(parse_markup(text)) << text;
}

TEST(PerkTexts, ClassEffectRowsAreQuotedSentencesOrImages) {
  const std::set<int> image_rows = {74, 78, 79};
  const std::set<std::string> drawable = drawable_images();
  int quoted = 0;
  int line_breaks = 0;
  for (int row = 62; row <= 90; ++row) {
    const std::string_view text = perk_text_table()[row].first;
    const std::optional<Markup> markup = parse_markup(text);
    ASSERT_TRUE(markup) << row;
    for (const std::string& file : markup->images) EXPECT_TRUE(drawable.contains(file)) << row;
    // Counted before the image rows leave the loop, so the total covers all 29 rows.
    if (text.find('\n') != std::string_view::npos) ++line_breaks;
    if (image_rows.contains(row)) {
      EXPECT_EQ(markup->plain, "") << row;
      EXPECT_FALSE(markup->images.empty()) << row;
      continue;
    }
    // Quotes are checked with the images taken out, so a picture may stand inside the sentence.
    // Three characters are the least that leaves something between the quotes.
    const std::string& plain = markup->plain;
    ASSERT_GE(plain.size(), 3u) << row;
    EXPECT_EQ(plain.front(), '"') << row;
    EXPECT_EQ(plain.back(), '"') << row;
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '"'), 2) << row;
    ++quoted;
  }
  // Rows 62 to 90 are 29 rows, and the three image rows leave 26.
  EXPECT_EQ(quoted, 26);
  EXPECT_EQ(line_breaks, 4);
}

TEST(PerkTexts, EveryNamedImageIsDrawableAndListedOnce) {
  // A vector with a search, not a set, because perk_text_images() must list the files in the order
  // the texts first name them.
  std::vector<std::string> named;
  for (std::string_view text : every_perk_text()) {
    // Broken markup counts as a text without images here, as the markup test already reports it.
    // The loop binds to a member of the temporary Markup, which keeps that object alive until the
    // loop ends.
    for (const std::string& file : parse_markup(text).value_or(Markup{}).images) {
      if (std::find(named.begin(), named.end(), file) == named.end()) named.push_back(file);
    }
  }
  const std::vector<std::string_view> listed = perk_text_images();
  EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.end()), named);
  const std::set<std::string> drawable = drawable_images();
  for (const std::string& file : named) EXPECT_TRUE(drawable.contains(file)) << file;
}

TEST(PerkTexts, ExtraTextsStartWithTheSharedRulesAndSlots) {
  const auto& texts = extra_text_table();
  EXPECT_EQ(texts[0], "Ignore scenario effects");
  EXPECT_EQ(texts[1], "Ignore item " + image("minus1.png") + " effects");
  EXPECT_EQ(texts[2], image("chest.png") + " : ");
  EXPECT_EQ(texts[3], image("head.png") + " : ");
  EXPECT_EQ(texts[4], image("feet.png") + " : ");
  EXPECT_EQ(texts[5], image("hand.png") + " : ");
}

TEST(PerkTexts, ClassPerkNamesAreShortTitleCasePhrases) {
  const std::set<std::string_view> small_words = {"of", "the", "and", "as", "a", "to"};
  std::set<std::string_view> seen;
  // Rows are codes less PERKS_EXTRA, the same step that the text lookup cases expect.
  for (int row = FIRST_CLASS_CODE - PERKS_EXTRA; row <= LAST_CLASS_CODE - PERKS_EXTRA; ++row) {
    const std::string_view name = extra_text_table()[row];
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(name.find_first_of("[]\n\""), std::string_view::npos) << name;
    EXPECT_LE(name.size(), 28u) << name;
    std::size_t start = 0;
    int word = 0;
    while (start < name.size()) {
      // The last word has no space after it, so find gives npos and min turns that into the end of
      // the name. The next start then lies past the end and stops the loop.
      const std::size_t end = std::min(name.find(' ', start), name.size());
      const std::string_view token = name.substr(start, end - start);
      // A leading or doubled space shows up as an empty token, and stopping here keeps front()
      // from reading one.
      ASSERT_FALSE(token.empty()) << name;
      // The first word must start with a capital even if it is on the small list.
      const bool small = word > 0 && small_words.contains(token);
      EXPECT_TRUE(small || std::isupper(static_cast<unsigned char>(token.front()))) << name;
      start = end + 1;
      ++word;
    }
  }
}

TEST(PerksDataLookup, CharacterTablesByPerkName) {
  const PerksData data;
  EXPECT_TRUE(data.get_char_perks_data("monsters").empty());
  EXPECT_TRUE(data.get_char_perks_data(std::nullopt).empty());
  EXPECT_TRUE(data.get_char_perks_data("qv_tower").empty());
  EXPECT_TRUE(data.get_char_perks_data("").empty());
  // Comparing addresses proves that the lookup hands out the table's own entries and not a copy.
  for (const PerkTable& table : perk_tables())
    EXPECT_EQ(&data.get_char_perks_data(table.name), &table.entries) << table.name;
  EXPECT_EQ(&data.get_equip_perks_data(), &equip_perk_table());
  EXPECT_EQ(data.get_equip_size(), 5);
}

TEST(PerksDataLookup, OnlyTheFirstTwentyTwoHaveAQvTable) {
  const PerksData data;
  for (int i = 0; i < static_cast<int>(CharData::ICONS.size()); ++i)
    EXPECT_EQ(data.has_qv(CharData::ICONS[i]), i < QV_CHARACTERS) << CharData::ICONS[i];
  // has_qv takes the plain character name, so a name that already has the prefix is answered with
  // false.
  EXPECT_FALSE(data.has_qv("qv_lantern"));
  EXPECT_FALSE(data.has_qv(""));
}

TEST(PerksDataLookup, OnlyEquipmentLabelsStopTheJoin) {
  const PerksData data;
  for (int code : {1002, 1003, 1004, 1005}) EXPECT_TRUE(data.no_after_and(code)) << code;
  // 1001 and 1006 are the direct neighbours of the label range, and -1002 shows that the sign is
  // not dropped here, unlike in the text lookup.
  for (int code : {0, 5, -1002, 1000, 1001, 1006, 1078}) EXPECT_FALSE(data.no_after_and(code));
}

struct TextCase {
  int code;
  bool do_qv;
  std::string expected;
};

TEST(PerksDataLookup, TextOfACode) {
  const PerksData data;
  // A removal reads like the addition of the same card, so -7 gives the text of 7, but -1000 gives
  // nothing. Asking for QV falls back to the first text where a row has no variant, as for 7.
  // Codes 91 and 1079 lie just past the last rows. INT_MIN has no positive counterpart in an int,
  // so the lookup must turn it down without negating it.
  const std::vector<TextCase> cases = {
      {25, false, image("wound.png")},
      {25, true, image("qv_wound.png")},
      {7, true, image("plus1.png")},
      {-7, false, image("plus1.png")},
      {-25, true, image("qv_wound.png")},
      {0, false, ""},
      {0, true, ""},
      {1000, true, "Ignore scenario effects"},
      {1002, false, image("chest.png") + " : "},
      {1078, false, std::string(extra_text_table()[78])},
      {90, true, std::string(*perk_text_table()[90].qv)},
      {91, false, ""},
      {-91, false, ""},
      {-1000, false, ""},
      {1079, true, ""},
      {INT_MAX, false, ""},
      {INT_MIN, true, ""},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(data.get_perks_text(c.code, c.do_qv), c.expected) << c.code << " " << c.do_qv;
}

}  // namespace
