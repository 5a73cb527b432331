#include "model/card_modifier.h"

namespace {

constexpr int CURSE = 0;
constexpr int BLESS = 1;
constexpr int NULL_EFFECT = 2;
constexpr int DOUBLE_EFFECT = 3;
constexpr int MINUS2 = 4;
constexpr int PLUS4 = 10;
constexpr int PLUS0 = 6;
constexpr int ROLLING = 11;
constexpr int PLUS1_INFUSE = 76;

bool is_number_effect(int effect) {
  return effect >= MINUS2 && effect <= PLUS4;
}

// Curse, bless, null, double and the numbers say nothing beyond the attack's value.
bool is_bare_effect(int effect) {
  return effect >= CURSE && effect <= PLUS4;
}

bool carries_effects(const CardRecord& card) {
  const bool main_effect = !is_bare_effect(card.main);
  const bool left_effect = card.left >= 0 && !is_bare_effect(card.left);
  const bool right_effect = card.right >= 0 && card.right != ROLLING;
  return main_effect || left_effect || right_effect;
}

}  // namespace

CardModifier card_modifier(const CardRecord& card) {
  CardModifier modifier;
  modifier.rolling = card.right == ROLLING;
  modifier.effects = carries_effects(card);
  const int main = card.main;
  if (main == CURSE || main == NULL_EFFECT) {
    modifier.kind = CardModifier::Kind::MISS;
  } else if (main == BLESS || main == DOUBLE_EFFECT) {
    modifier.kind = CardModifier::Kind::DOUBLE;
  } else if (is_number_effect(main)) {
    modifier.add = main - PLUS0;
  } else if (main == PLUS1_INFUSE) {
    modifier.add = 1;
  } else if (card.left == DOUBLE_EFFECT) {
    modifier.kind = CardModifier::Kind::DOUBLE;
  } else if (is_number_effect(card.left)) {
    modifier.add = card.left - PLUS0;
  }
  return modifier;
}
