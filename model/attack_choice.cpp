/*
 * Decides which of two drawn attacks counts and what damage follows. result_of folds one attack's
 * cards, in draw order, into a single result; better ranks two results, and pick turns that
 * ranking round for disadvantage. damage follows the pick, or takes the higher or lower damage
 * when the choice is the player's.
 */
#include "model/attack_choice.h"

#include <algorithm>

namespace {

using Kind = AttackOutcome::Kind;
using Pick = AttackChoice::Pick;

int rank(Kind kind) {
  switch (kind) {
    case Kind::MISS:
      return 0;
    case Kind::TOTAL:
      return 1;
    case Kind::DOUBLE:
      return 2;
  }
  return 1;
}

// The better of the two by the rule, or YOURS.
Pick better(const AttackResult& first, const AttackResult& second, int attack) {
  const int first_rank = rank(first.kind);
  const int second_rank = rank(second.kind);
  if (first_rank != second_rank) return first_rank > second_rank ? Pick::FIRST : Pick::SECOND;
  if (first.kind == Kind::MISS) return Pick::YOURS;
  const int first_damage = AttackChoice::damage_of(first, attack);
  const int second_damage = AttackChoice::damage_of(second, attack);
  if (first_damage == second_damage) return Pick::YOURS;
  const bool first_higher = first_damage > second_damage;
  const AttackResult& lower = first_higher ? second : first;
  // A +2 against a +1 with an effect is left to the player, but a +2 with an effect still beats a
  // bare +1.
  if (lower.effects) return Pick::YOURS;
  return first_higher ? Pick::FIRST : Pick::SECOND;
}

}  // namespace

int AttackChoice::damage_of(const AttackResult& result, int attack) {
  return DeckOdds::damage_of({result.kind, result.total, {}}, attack);
}

// A miss or a double ends the attack, and cards after it are ignored, effects included. A +1
// followed by a double gives DOUBLE with total 1; a miss drops the total to 0. No cards at all
// give a total of 0.
AttackResult AttackChoice::result_of(const std::vector<CardModifier>& cards) {
  AttackResult result;
  for (const CardModifier& card : cards) {
    result.effects = result.effects || card.effects;
    if (card.kind == CardModifier::Kind::MISS) return {Kind::MISS, 0, result.effects};
    if (card.kind == CardModifier::Kind::DOUBLE) {
      result.kind = Kind::DOUBLE;
      return result;
    }
    result.total += card.add;
  }
  return result;
}

bool AttackChoice::goes_on_after(const CardModifier& card) {
  return card.kind == CardModifier::Kind::ADD && card.rolling;
}

Pick AttackChoice::pick(TwoAttacks mode, const AttackResult& first, const AttackResult& second,
                        int attack) {
  const Pick best = better(first, second, attack);
  if (mode == TwoAttacks::ADVANTAGE || best == Pick::YOURS) return best;
  // The better attack is settled here, so under disadvantage the other one counts.
  return best == Pick::FIRST ? Pick::SECOND : Pick::FIRST;
}

int AttackChoice::damage(TwoAttacks mode, const AttackResult& first, const AttackResult& second,
                         int attack) {
  const int first_damage = damage_of(first, attack);
  const int second_damage = damage_of(second, attack);
  switch (pick(mode, first, second, attack)) {
    case Pick::FIRST:
      return first_damage;
    case Pick::SECOND:
      return second_damage;
    case Pick::YOURS:
      break;
  }
  return mode == TwoAttacks::ADVANTAGE ? std::max(first_damage, second_damage)
                                       : std::min(first_damage, second_damage);
}
