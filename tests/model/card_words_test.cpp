#include "model/card_words.h"

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "model/tables/perk_tables.h"

namespace {

using card_words::card_words;
using card_words::effect_words;
using card_words::image_words;

bool runs_a_number_into_a_word(const std::string& words) {
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(words[i])) &&
        std::isalpha(static_cast<unsigned char>(words[i - 1])))
      return true;
  }
  return false;
}

// Every effect is named in words a player says: never empty, never a file stem ("plus1",
// "shield1_ally"), never holding the ", " that joins a card's effects. No two effects read
// alike, except the curse card and the curse a card inflicts.
TEST(CardWordsTest, EveryEffectHasWordsOfItsOwn) {
  std::set<std::string> seen;
  for (int effect = 0; effect < EFFECT_COUNT; ++effect) {
    SCOPED_TRACE(EFFECTS[static_cast<std::size_t>(effect)]);
    const std::string words = effect_words(effect);
    EXPECT_FALSE(words.empty());
    EXPECT_FALSE(runs_a_number_into_a_word(words)) << words;
    EXPECT_EQ(words.find(", "), std::string::npos) << words;
    EXPECT_EQ(words.find('_'), std::string::npos) << words;
    if (effect != effect::CURSE) {
      EXPECT_TRUE(seen.insert(words).second) << words;
    }
  }
  EXPECT_EQ(effect_words(effect::CURSE), effect_words(effect::NULL_CURSE));
}

TEST(CardWordsTest, CommonDeckReadsAsItsModifiers) {
  const std::vector<std::string> expected = {"curse",   "bless",  "null",   "double", "minus 2",
                                             "minus 1", "plus 0", "plus 1", "plus 2"};
  const CardList& common = DeckData::common_deck();
  ASSERT_EQ(common.size(), expected.size());
  for (std::size_t i = 0; i < common.size(); ++i) EXPECT_EQ(card_words(common[i]), expected[i]);
}

TEST(CardWordsTest, CardsReadMainThenLeftThenRight) {
  struct Case {
    CardRecord card;
    std::string words;
  };
  const Case cases[] = {
      {{5, effect::PLUS1, effect::PUSH1, effect::ROLLING}, "plus 1, push 1, rolling"},
      {{1, effect::PLUS2, effect::ICE, -1}, "plus 2, ice"},
      {{1, effect::PLUS0, -1, effect::FIRE}, "plus 0, fire"},
      {{1, effect::PLUS2_NEXT, -1, -1}, "active card plus 2 to your next attack"},
      {{1, EFFECT_COUNT, -1, -1}, "blank card"},
      {{1, -1, EFFECT_COUNT, effect::ROLLING}, "blank card, rolling"},
  };
  for (const Case& c : cases) EXPECT_EQ(card_words(c.card), c.words);
  EXPECT_EQ(effect_words(-1), "");
  EXPECT_EQ(effect_words(EFFECT_COUNT), "");
}

// Each word is translated on its own, the join as well.
TEST(CardWordsTest, EveryWordGoesThroughTheTranslation) {
  // Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) for operator+.
  const auto shout = [](const char* english) { return std::string("<").append(english) + ">"; };
  EXPECT_EQ(card_words({1, effect::PLUS1, effect::PUSH1, -1}, shout), "<plus 1><, ><push 1>");
  EXPECT_EQ(card_words({1, EFFECT_COUNT, -1, -1}, shout), "<blank card>");
  EXPECT_EQ(image_words("qv_pull.png", shout), "<pull>");
}

TEST(CardWordsTest, ImagesReadAsTheirEffectOrIcon) {
  EXPECT_EQ(image_words("minus1.png"), "minus 1");
  EXPECT_EQ(image_words("qv_stun.png"), "stun");
  EXPECT_EQ(image_words("heal.png"), "heal");
  EXPECT_EQ(image_words("chest.png"), "body item");
  EXPECT_EQ(image_words("unheard_of.png"), "unheard_of");
}

// A perk sentence read aloud must never fall back to a file stem.
TEST(CardWordsTest, EveryPerkTextImageHasWords) {
  for (const std::string_view file : perk_text_images()) {
    SCOPED_TRACE(file);
    const std::string words = image_words(file);
    EXPECT_EQ(words.find('_'), std::string::npos);
    EXPECT_EQ(words.find(".png"), std::string::npos);
    EXPECT_FALSE(words.empty());
  }
}

}  // namespace
