#include "model/card_modifier.h"

#include "model/tables/effects.h"

namespace {

bool is_number_effect(int effect) {
  return effect >= effect::MINUS2 && effect <= effect::PLUS4;
}

}  // namespace

CardModifier card_modifier(const CardRecord& card) {
  CardModifier modifier;
  modifier.rolling = card.right == effect::ROLLING;
  const int main = card.main;
  if (main == effect::NULL_CURSE || main == effect::NULL_EFFECT) {
    modifier.kind = CardModifier::Kind::MISS;
  } else if (main == effect::DOUBLE_BLESS || main == effect::DOUBLE) {
    modifier.kind = CardModifier::Kind::DOUBLE;
  } else if (is_number_effect(main)) {
    modifier.add = main - effect::PLUS0;
  } else if (card.left == effect::DOUBLE) {
    modifier.kind = CardModifier::Kind::DOUBLE;
  } else if (is_number_effect(card.left)) {
    modifier.add = card.left - effect::PLUS0;
  }
  return modifier;
}
