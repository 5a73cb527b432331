#include "model/card_modifier.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "model/deck_data.h"
#include "model/tables/effects.h"

namespace {

using Kind = CardModifier::Kind;

constexpr bool ROLLS = true;
constexpr bool EFFECTS_TOO = true;

CardModifier adds(int add, bool rolling = false, bool effects = false) {
  return {Kind::ADD, add, rolling, effects};
}
CardModifier miss(bool rolling = false, bool effects = false) {
  return {Kind::MISS, 0, rolling, effects};
}
CardModifier doubles(bool rolling = false, bool effects = false) {
  return {Kind::DOUBLE, 0, rolling, effects};
}

struct ModifierCase {
  CardRecord card;
  CardModifier expected;
};

TEST(CardModifier, ReadsEachRuleOfTheEffects) {
  const ModifierCase cases[] = {
      {{0, effect::NULL_CURSE, -1, -1}, miss()},                           // curse
      {{0, effect::DOUBLE_BLESS, -1, -1}, doubles()},                      // bless
      {{1, effect::NULL_EFFECT, -1, -1}, miss()},                          // null
      {{1, effect::DOUBLE, -1, -1}, doubles()},                            // double
      {{1, effect::MINUS2, -1, -1}, adds(-2)},                             // minus2
      {{5, effect::MINUS1, -1, -1}, adds(-1)},                             // minus1
      {{6, effect::PLUS0, -1, -1}, adds(0)},                               // plus0
      {{1, effect::PLUS4, -1, -1}, adds(4)},                               // plus4
      {{1, effect::PLUS1, -1, effect::ROLLING}, adds(1, ROLLS)},           // rolling +1
      {{1, effect::PLUS1, effect::ICE, -1}, adds(1, false, EFFECTS_TOO)},  // +1 with an ice icon
      {{1, effect::PLUS1, effect::FIRE, effect::LIGHT},
       adds(1, false, EFFECTS_TOO)},  // an element on the right
      {{1, effect::AIR, effect::PLUS1, -1},
       adds(1, false, EFFECTS_TOO)},  // effect card carrying +1
      {{1, effect::AIR, effect::MINUS2, -1},
       adds(-2, false, EFFECTS_TOO)},  // effect card carrying -2
      {{1, effect::AIR, effect::PLUS4, effect::ROLLING},
       adds(4, ROLLS, EFFECTS_TOO)},  // rolling effect card, +4
      {{1, effect::AIR, effect::DOUBLE, -1},
       doubles(false, EFFECTS_TOO)},  // effect card carrying a double
      {{1, effect::AIR, effect::DOUBLE, effect::ROLLING},
       doubles(ROLLS, EFFECTS_TOO)},  // a rolling double still doubles
      {{1, effect::AIR, effect::NULL_EFFECT, -1},
       adds(0, false, EFFECTS_TOO)},  // a null icon is no modifier
      {{1, effect::AIR, effect::ICE, -1},
       adds(0, false, EFFECTS_TOO)},  // effect card with an element
      {{1, effect::PLUS2_NEXT, -1, -1}, adds(0, false, EFFECTS_TOO)},  // active card
      {{1, effect::PLUS2_NEXT, effect::PLUS2, -1},
       adds(2, false, EFFECTS_TOO)},  // active card carrying +2
      {{1, effect::PULL2_PUSH2, -1, effect::ROLLING},
       adds(0, ROLLS, EFFECTS_TOO)},                                // rolling effect card
      {{1, effect::ROLLING, -1, -1}, adds(0, false, EFFECTS_TOO)},  // the rolling image as main
      {{0, effect::NULL_EFFECT, effect::PLUS2, effect::ROLLING},
       miss(ROLLS)},                                                     // the main effect decides
      {{1, effect::PLUS1_INFUSE, -1, -1}, adds(1, false, EFFECTS_TOO)},  // plus 1 and infuse
      {{1, effect::PLUS1_INFUSE, -1, effect::ROLLING},
       adds(1, ROLLS, EFFECTS_TOO)},                                   // rolling plus 1 and infuse
      {{1, effect::PLUS2_TIDE, -1, -1}, adds(0, false, EFFECTS_TOO)},  // plus 2 at high tide: +0
      {{1, effect::PLUS1_NEG, -1, -1},
       adds(0, false, EFFECTS_TOO)},  // plus 1 per negative condition
      {{1, effect::PLUS4_SUMMON, -1, -1}, adds(0, false, EFFECTS_TOO)},  // plus 4 for a summon
  };
  for (const ModifierCase& c : cases) {
    EXPECT_EQ(card_modifier(c.card), c.expected)
        << "record [" << c.card.count << ", " << c.card.main << ", " << c.card.left << ", "
        << c.card.right << "]";
  }
}

// What a card's picture says, read from the effect names alone: "plus3" adds 3, "minus1"
// subtracts 1; the null and double pictures miss and double.
std::optional<int> number_named(int effect) {
  if (effect < 0) return std::nullopt;
  const std::string name(EFFECTS[static_cast<std::size_t>(effect)]);
  if (name.size() == 5 && name.rfind("plus", 0) == 0 && std::isdigit(name[4])) return name[4] - '0';
  if (name.size() == 6 && name.rfind("minus", 0) == 0 && std::isdigit(name[5]))
    return -(name[5] - '0');
  return std::nullopt;
}

// Effects whose names carry a value and hold on every attack; the others with a value in their
// name hold only under a condition ("plus2_tide", "plus1_neg", ...) and count +0.
std::optional<int> unconditional_value_named(const std::string& name) {
  if (name == "plus1_infuse") return 1;
  return std::nullopt;
}

bool is_bare(int effect) {
  if (effect < 0) return true;
  const std::string name(EFFECTS[static_cast<std::size_t>(effect)]);
  return name == "null" || name == "null_curse" || name == "double" || name == "double_bless" ||
         number_named(effect).has_value();
}

CardModifier as_printed(const CardRecord& card) {
  const bool rolling =
      card.right >= 0 && EFFECTS[static_cast<std::size_t>(card.right)] == "rolling";
  const bool effects = !is_bare(card.main) || !is_bare(card.left) || (card.right >= 0 && !rolling);
  const std::string main(EFFECTS[static_cast<std::size_t>(card.main)]);
  if (main == "null" || main == "null_curse") return miss(rolling, effects);
  if (main == "double" || main == "double_bless") return doubles(rolling, effects);
  if (const auto number = number_named(card.main)) return adds(*number, rolling, effects);
  if (const auto number = unconditional_value_named(main)) return adds(*number, rolling, effects);
  if (card.left >= 0 && EFFECTS[static_cast<std::size_t>(card.left)] == "double")
    return doubles(rolling, effects);
  return adds(number_named(card.left).value_or(0), rolling, effects);
}

TEST(CardModifier, EveryRecordOfEveryDefaultDeckReadsAsPrinted) {
  DeckData data;
  data.fill_in_decks();
  int records = 0;
  int rolling = 0;
  for (std::string_view name : data.deck_names()) {
    for (const CardRecord& card : data.make_default_deck(name)) {
      const CardModifier modifier = card_modifier(card);
      EXPECT_EQ(modifier, as_printed(card))
          << name << " record [" << card.main << ", " << card.left << ", " << card.right << "]";
      ++records;
      rolling += modifier.rolling ? 1 : 0;
    }
  }
  // Every default deck was read, rolling cards among them.
  EXPECT_GT(records, 62 * DeckData::COMMON_SIZE);
  EXPECT_GT(rolling, 62);
}

}  // namespace
