/*
 * Checks the extra card tables against a hand-written list of their names, sizes and layouts, and
 * against rules that hold for whole editions. The parameterised tests take one listed table at a
 * time, look up the real one by name and go through its rows. The plain tests walk the tables in
 * the order extra_card_tables() gives them and count or collect the rows that stand out. Rows are
 * read in place, and no test changes a table.
 */
#include "model/tables/extra_card_tables.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/char_data.h"
#include "model/deck_data.h"
#include "model/tables/effects.h"

namespace {

// The first 22 names of the roster also have a qv_ table; the other 18 have a base table only,
// which gives 40 + 22 = 62 tables.
constexpr std::size_t QV_CHARACTERS = 22;

// How a table draws a modifier that carries an effect.
enum class Layout {
  ModifierMain,  // the modifier card, the effect as left icon
  EffectMain,    // the effect card, the modifier as left icon
};

struct ExpectedTable {
  std::string_view name;
  std::size_t rows;
  Layout layout;
};

// Names the table in failure messages instead of dumping its bytes.
void PrintTo(const ExpectedTable& table, std::ostream* out) {
  *out << table.name;
}

constexpr Layout M = Layout::ModifierMain;
constexpr Layout E = Layout::EffectMain;

// Key order, sizes and layout of all 62 tables.
const std::vector<ExpectedTable> EXPECTED = {
    {"lantern", 7, M},    {"anchor", 5, M},      {"hourglass", 7, M},    {"crown", 8, M},
    {"feather", 5, M},    {"compass", 10, M},    {"owl", 7, M},          {"lotus", 7, M},
    {"serpent", 5, M},    {"crescent", 7, M},    {"comet", 6, M},        {"harp", 10, M},
    {"raven", 4, M},      {"hammer", 6, M},      {"candle", 5, M},       {"arrows", 6, M},
    {"pyramid", 8, M},    {"orb", 10, M},        {"barrel", 5, M},       {"bridge", 6, M},
    {"wheel", 9, M},      {"quill", 7, M},       {"monsters", 0, E},     {"tower", 6, E},
    {"wing", 5, E},       {"mask", 5, E},        {"conch", 7, E},        {"veil", 5, E},
    {"wave", 6, E},       {"boulder", 6, E},     {"horseshoe", 6, E},    {"mirror", 7, E},
    {"prism", 6, E},      {"bell", 6, E},        {"spindle", 7, E},      {"kite", 6, E},
    {"ember", 5, E},      {"thorn", 6, E},       {"pine", 6, E},         {"web", 5, E},
    {"qv_lantern", 7, E}, {"qv_anchor", 5, E},   {"qv_hourglass", 7, E}, {"qv_crown", 8, E},
    {"qv_feather", 5, E}, {"qv_compass", 10, E}, {"qv_owl", 7, E},       {"qv_lotus", 7, E},
    {"qv_serpent", 5, E}, {"qv_crescent", 7, E}, {"qv_comet", 6, E},     {"qv_harp", 10, E},
    {"qv_raven", 4, E},   {"qv_hammer", 6, E},   {"qv_candle", 5, E},    {"qv_arrows", 5, E},
    {"qv_pyramid", 7, E}, {"qv_orb", 9, E},      {"qv_barrel", 5, E},    {"qv_bridge", 6, E},
    {"qv_wheel", 8, E},   {"qv_quill", 7, E},
};

// Holds only while the effect constants number the modifiers in one unbroken run from DOUBLE to
// PLUS4; a constant put between them would count as a modifier.
bool is_modifier(int effect) {
  return effect >= effect::DOUBLE && effect <= effect::PLUS4;
}
bool is_qv(std::string_view name) {
  return name.starts_with("qv_");
}

// The one first-edition card printed with the effect large although its table draws the
// modifier large.
bool is_reversed(const CardRecord& row) {
  // Effect cards in the effect-large tables pass this test too when they have a modifier icon, so
  // the answer says something only about a table that draws the modifier large.
  return !is_modifier(row.main) && is_modifier(row.left);
}

// Gives null for an unknown name, which callers must rule out before they read rows. The pointer
// leads into the list itself, not to a copy.
const ExtraCardTable* find_table(std::string_view name) {
  for (const ExtraCardTable& table : extra_card_tables()) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

std::vector<const CardRecord*> all_rows(bool qv) {
  std::vector<const CardRecord*> rows;
  for (const ExtraCardTable& table : extra_card_tables()) {
    if (is_qv(table.name) != qv) continue;
    for (const CardRecord& row : table.rows) rows.push_back(&row);
  }
  return rows;
}

// A table's rows follow the common cards in a deck, so with 9 common cards row 2 is card id 11.
std::string describe(std::string_view table, std::size_t row) {
  return std::string(table) + " row " + std::to_string(row) + " (card id " +
         std::to_string(DeckData::COMMON_SIZE + row) + ")";
}

TEST(ExtraCardTables, KeysAreTheRosterThenTheQvNamesInRosterOrder) {
  // Whole lists are compared, so a missing, extra or swapped table fails too.
  std::vector<std::string> expected(CharData::ICONS.begin(), CharData::ICONS.end());
  for (std::size_t i = 0; i < QV_CHARACTERS; ++i) {
    expected.push_back("qv_" + std::string(CharData::ICONS[i]));
  }
  std::vector<std::string> names;
  for (const ExtraCardTable& table : extra_card_tables()) names.emplace_back(table.name);
  EXPECT_EQ(names, expected);
}

class ExtraCardTableTest : public ::testing::TestWithParam<ExpectedTable> {};

TEST_P(ExtraCardTableTest, HasItsSizeZeroCountsAndItsLayout) {
  const ExpectedTable& expected = GetParam();
  const ExtraCardTable* table = find_table(expected.name);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows.size(), expected.rows);

  for (std::size_t i = 0; i < table->rows.size(); ++i) {
    const CardRecord& row = table->rows[i];
    SCOPED_TRACE(describe(table->name, i));
    EXPECT_EQ(row.count, 0);
    EXPECT_GE(row.main, 5);
    EXPECT_LE(row.main, DeckData::MAIN_MAX);
    EXPECT_NE(row.main, effect::ROLLING);
    EXPECT_TRUE(row.left == -1 || (row.left >= effect::DOUBLE && row.left != effect::ROLLING))
        << row.left;
    EXPECT_TRUE(row.right == -1 || row.right == effect::ROLLING || row.right == effect::LIGHT)
        << row.right;
    if (is_modifier(row.main)) {
      // A modifier card never carries a second modifier, and where the effect is drawn large
      // the modifier card carries nothing on the left.
      EXPECT_FALSE(is_modifier(row.left)) << row.left;
      if (expected.layout == Layout::EffectMain) {
        EXPECT_EQ(row.left, -1);
      }
    } else if (expected.layout == Layout::ModifierMain && !is_reversed(row)) {
      // Only an icon other than a modifier can fail here: an effect card with a modifier on the
      // left counts as reversed and goes to the last branch.
      EXPECT_EQ(row.left, -1) << "an effect card carries no left icon here";
    } else {
      EXPECT_TRUE(row.left == -1 || is_modifier(row.left)) << row.left;
    }
  }
}

TEST_P(ExtraCardTableTest, DefaultDeckHoldsNoTwoRecordsOfOneKind) {
  const ExtraCardTable* table = find_table(GetParam().name);
  ASSERT_NE(table, nullptr);
  CardList deck = DeckData::common_deck();
  // Puts the rows behind the common cards, so an index is a card id. Each pair is compared once:
  // lantern's 7 rows make 16 cards and 120 pairs.
  deck.insert(deck.end(), table->rows.begin(), table->rows.end());
  for (std::size_t i = 0; i < deck.size(); ++i) {
    for (std::size_t j = i + 1; j < deck.size(); ++j) {
      EXPECT_FALSE(deck[i].same_kind(deck[j])) << "card ids " << i << " and " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllTables, ExtraCardTableTest, ::testing::ValuesIn(EXPECTED),
                         [](const ::testing::TestParamInfo<ExpectedTable>& info) {
                           // GoogleTest takes only letters, digits and underscores in a test name
                           // and wants each one different, which the table names satisfy.
                           return std::string(info.param.name);
                         });

TEST(ExtraCardTables, RowTotalsPerEdition) {
  // The same sums as the sizes in EXPECTED: 150 rows in the first 22 tables and 100 in the other
  // 18 base tables, then 146 in the qv_ ones.
  EXPECT_EQ(all_rows(false).size(), 250u);
  EXPECT_EQ(all_rows(true).size(), 146u);
}

TEST(ExtraCardTables, OnlyOneFirstEditionCardIsPrintedWithTheEffectLarge) {
  std::vector<std::string> reversed;
  for (std::size_t t = 0; t < QV_CHARACTERS; ++t) {
    // Goes by position and so relies on the key order checked above: the first 22 tables are those
    // that draw the modifier large.
    const ExtraCardTable& table = extra_card_tables()[t];
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      if (is_reversed(table.rows[i])) reversed.push_back(std::string(table.name));
    }
  }
  // A name goes in once per reversed card, so this also fails on a second such card in the same
  // table.
  EXPECT_EQ(reversed, std::vector<std::string>{"barrel"});
}

TEST(ExtraCardTables, OneBaseCardCarriesTheLightIconAndNoQvCardDoes) {
  const auto carries_light = [](const CardRecord* row) { return row->right == effect::LIGHT; };
  const auto base = all_rows(false);
  const auto qv = all_rows(true);
  EXPECT_EQ(std::count_if(base.begin(), base.end(), carries_light), 1);
  EXPECT_EQ(std::count_if(qv.begin(), qv.end(), carries_light), 0);
}

TEST(ExtraCardTables, TheOnlyActiveCardIsInTheWingTable) {
  std::vector<std::string> holders;
  for (const ExtraCardTable& table : extra_card_tables()) {
    for (const CardRecord& row : table.rows) {
      if (DeckData::is_active(row.main)) holders.push_back(std::string(table.name));
    }
  }
  EXPECT_EQ(holders, std::vector<std::string>{"wing"});
}

TEST(ExtraCardTables, QvRollingCardsMostlyCarryThePlusZeroIcon) {
  int rolling = 0;
  int with_plus0 = 0;
  for (const CardRecord* row : all_rows(true)) {
    if (row->right != effect::ROLLING) continue;
    ++rolling;
    if (row->left == effect::PLUS0) ++with_plus0;
  }
  // A strict majority without division: 6 of 10 passes as 12 > 10, 5 of 10 fails, and so does a
  // set without rolling cards, as 0 > 0 is false.
  EXPECT_GT(2 * with_plus0, rolling);
}

}  // namespace
