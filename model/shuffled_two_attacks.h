#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "model/attack_choice.h"
#include "model/card_modifier.h"
#include "model/fraction.h"

// Two attacks drawn one after the other from a shuffled pile, no card of it at a place the
// player knows, in closed form rather than card by card. In a shuffled pile every order is as
// likely as any other, so a given set X of a rolling cards, then a given ending card, then a
// given set Y of b rolling cards, then a given ending card come first with chance
// a! b! / (P (P - 1) ... (P - a - b - 1)), whatever else the pile holds; the attacks depend on
// X and Y only through their totals and whether they carry effects, and on the two ending
// cards only through their kinds. So the work is one pass over the ways to share each kind of
// rolling card between the two attacks and the rest of the pile, and one over pairs of ending
// kinds, instead of one second attack worked out for every pile the first can leave.
//
// With one ending card in the pile the second attack is every rolling card left (none when the
// first took them all); with none the first takes the whole pile and there is no second.
class ShuffledTwoAttacks {
 public:
  using Pair = std::pair<AttackResult, std::optional<AttackResult>>;

  // Each pair with its chance; every pair at most once, in no particular order. The chances are
  // whole multiples of 1 / `unit` while that fits in 128 bits (then `approximate` is empty),
  // doubles in `approximate` otherwise (then `unit` is 0).
  struct Chances {
    Fraction::Int unit = 0;
    std::vector<std::pair<Pair, Fraction::Int>> shares;
    std::vector<std::pair<Pair, double>> approximate;
  };

  // `kinds` holds the modifier of each card id and `pool` how many cards of each id the pile
  // holds; every card id of the pool has a modifier. Nothing for an empty pile, or one whose
  // rolling cards can add up to too many totals to tabulate: that is left to a card-by-card
  // count.
  static std::optional<Chances> of(const std::vector<CardModifier>& kinds,
                                   const std::vector<int>& pool);
};
