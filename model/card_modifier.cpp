#include "model/card_modifier.h"

#include "model/tables/effects.h"

namespace {

bool is_number_effect(int effect) {
  return effect >= effect::MINUS2 && effect <= effect::PLUS4;
}

// Curse, bless, null, double and the numbers say nothing beyond the attack's value.
bool is_bare_effect(int effect) {
  return effect >= effect::NULL_CURSE && effect <= effect::PLUS4;
}

bool carries_effects(const CardRecord& card) {
  const bool main_effect = !is_bare_effect(card.main);
  const bool left_effect = card.left >= 0 && !is_bare_effect(card.left);
  const bool right_effect = card.right >= 0 && card.right != effect::ROLLING;
  return main_effect || left_effect || right_effect;
}

}  // namespace

CardModifier card_modifier(const CardRecord& card) {
  CardModifier modifier;
  modifier.rolling = card.right == effect::ROLLING;
  modifier.effects = carries_effects(card);
  const int main = card.main;
  // A number as main effect decides before a double icon, so the two doubles stay apart.
  // NOLINTBEGIN(bugprone-branch-clone)
  if (main == effect::NULL_CURSE || main == effect::NULL_EFFECT) {
    modifier.kind = CardModifier::Kind::MISS;
  } else if (main == effect::DOUBLE_BLESS || main == effect::DOUBLE) {
    modifier.kind = CardModifier::Kind::DOUBLE;
  } else if (is_number_effect(main)) {
    modifier.add = main - effect::PLUS0;
  } else if (main == effect::PLUS1_INFUSE) {
    modifier.add = 1;
  } else if (card.left == effect::DOUBLE) {
    modifier.kind = CardModifier::Kind::DOUBLE;
  } else if (is_number_effect(card.left)) {
    modifier.add = card.left - effect::PLUS0;
  }
  // NOLINTEND(bugprone-branch-clone)
  return modifier;
}
