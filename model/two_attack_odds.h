#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "model/attack_choice.h"
#include "model/card_modifier.h"
#include "model/deck_odds.h"
#include "model/fraction.h"
#include "model/known_pile.h"

class Deck;

// The exact odds of an advantage or a disadvantage draw: two attacks from the same pile, the
// second drawn after the first, each as a single attack is drawn, and the one that counts
// chosen by AttackChoice. Where the rule leaves the choice to the player, the figures count the
// attack of the higher damage with advantage and of the lower with disadvantage. When the pile
// runs out before the second attack has a card, the first is the only attack and counts.
//
// A shuffled pile, no card of it at a known place, is counted in closed form
// (ShuffledTwoAttacks). Otherwise the first attack is followed card by card, cards that do the same
// to an attack taken as one kind and each pile it can leave behind kept once with its chance; the
// second attack's odds of each such pile come from DeckOdds, once with every chain and once with
// the chains without effects, so the chance of each outcome with effects is the difference. Every
// chance is a whole multiple of 1 / (F(P, d) lcm(1..P)), F(P, d) = P (P - 1) ... (P - d + 1) for
// the d cards of the pool the first attack can take at most, and is counted as such while that fits
// in 128 bits (every default deck, in play or rebuilt from its perks), as a double otherwise.
class TwoAttackOdds {
 public:
  // The first attack's piles are followed one card at a time, one for each choice of the
  // pool's rolling cards it may draw: a pile with more such choices than this (the product of
  // one more than the copies of each kind of rolling card) is not worked out
  // (Status::TOO_MANY_ROLLING). Every default deck, in play or rebuilt from all its perks, has
  // far fewer.
  static constexpr long MOST_CHOICES = 256;

  static TwoAttackOdds of(const Deck& deck);
  static TwoAttackOdds of_known(const std::vector<CardModifier>& cards, const KnownPile& pile);

  DeckOdds::Status status() const { return status_; }
  // The first attack and the second, none when the pile ran out before it.
  using Pair = std::pair<AttackResult, std::optional<AttackResult>>;
  // The chance of each pair of attacks.
  std::map<Pair, Fraction> pairs() const;

  Fraction miss_chance(TwoAttacks mode, int attack) const;
  Fraction double_chance(TwoAttacks mode, int attack) const;
  Fraction expected_damage(TwoAttacks mode, int attack) const;
  // The chance that the rule leaves the choice to the player.
  Fraction choice_chance(TwoAttacks mode, int attack) const;

 private:
  class Builder;
  // The pairs of one pile the player may face, with that pile's chance.
  struct Part {
    Fraction weight;
    Fraction::Int unit = 0;  // 0: the chances are doubles
    // Each pair at most once.
    std::vector<std::pair<Pair, Fraction::Int>> shares;
    std::vector<std::pair<Pair, double>> approximate;
  };
  template <typename Weight>
  Fraction sum_over(Weight weight) const;

  DeckOdds::Status status_ = DeckOdds::Status::EMPTY;
  std::vector<Part> parts_;
};
