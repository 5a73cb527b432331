#pragma once

#include <compare>
#include <vector>

#include "model/card_modifier.h"
#include "model/deck_odds.h"

// One attack as two attacks are compared: how it ended, its total, and whether any of its cards
// carries an effect (an element, a condition...), which damage alone cannot weigh.
struct AttackResult {
  AttackOutcome::Kind kind = AttackOutcome::Kind::TOTAL;
  int total = 0;
  bool effects = false;
  auto operator<=>(const AttackResult&) const = default;
};

// With advantage the better of two attacks counts, with disadvantage the worse.
enum class TwoAttacks { ADVANTAGE, DISADVANTAGE };

// Which of two attacks counts, by our rule: a miss is below every total and a double above
// every total; two totals, or two doubles, are compared by their damage at the base attack.
// Equal damage, or a lower damage whose cards carry effects (which may be worth more than the
// difference), leave the choice to the player. A miss and a double are never weighed by their
// effects: nothing beats or sinks below them.
class AttackChoice {
 public:
  enum class Pick { FIRST, SECOND, YOURS };

  static Pick pick(TwoAttacks mode, const AttackResult& first, const AttackResult& second,
                   int attack);
  // The damage the attacks deal when the player chooses: with advantage the higher of the
  // two, with disadvantage the lower, which is also the damage of the one the rule picks.
  static int damage(TwoAttacks mode, const AttackResult& first, const AttackResult& second,
                    int attack);
  static int damage_of(const AttackResult& result, int attack);
  // One attack drawn, its cards in draw order, as DeckOdds plays it.
  static AttackResult result_of(const std::vector<CardModifier>& cards);
  // Whether the attack goes on after this card: it rolls and neither misses nor doubles.
  static bool goes_on_after(const CardModifier& card);
};
