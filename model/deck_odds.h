#pragma once

#include <utility>
#include <vector>

#include "model/card_modifier.h"
#include "model/card_record.h"
#include "model/fraction.h"
#include "model/known_pile.h"

class Deck;

// One way the next attack can end, with its chance.
struct AttackOutcome {
  enum class Kind {
    MISS,    // a miss card ended it
    TOTAL,   // `total` is the sum of every modifier drawn
    DOUBLE,  // a double ended it; `total` is the sum of the rolling modifiers drawn before
  };
  Kind kind = Kind::TOTAL;
  int total = 0;
  Fraction chance;
};

// The exact odds of the next attack from a deck's draw pile as the player knows it (see
// KnownPile and DeckKnowledge): the top stack from its end, then the multiset at random, then the
// bottom queue, where a card the player did not see placed is a card of the pool at random. A
// rolling card is followed by another draw whose modifier adds on; a miss or a double ends the
// attack, rolling or not, and a double after negative rolling modifiers doubles a value that
// never goes below zero: 2 x max(0, A + rolled). When the draw pile runs out in a chain, the
// attack is what was drawn. The deck is only read: nothing is drawn and its generator is never
// used.
//
// Every chance of a pool of P cards is a multiple of 1 / lcm(1..P), so the figures are exact
// fractions whenever that fits in 128 bits (P <= 88) and the pool holds at most
// RollingWays::EXACT_ROLLING rolling cards; beyond that they are floating-point only
// (Fraction::is_exact). A chain through more than MAX_ROLLING rolling cards of the pool is not
// worked out (Status::TOO_MANY_ROLLING): no real deck comes near, and the work grows with the
// cube of that number.
class DeckOdds {
 public:
  static constexpr int MAX_ROLLING = 100;
  // The base attacks a player asks the expected damage for.
  static constexpr int MIN_ATTACK = 1;
  static constexpr int MAX_ATTACK = 6;
  static constexpr int DEFAULT_ATTACK = 3;

  enum class Status {
    READY,
    EMPTY,  // no card to draw
    TOO_MANY_ROLLING,
  };

  // The draw pile of the deck as it is now.
  static DeckOdds of(const Deck& deck);
  // The modifier of every card id of the deck.
  static std::vector<CardModifier> modifiers_of(const Deck& deck);
  // A deck of this composition right after a full shuffle: every copy in the multiset but the
  // active cards still in play, which the shuffle holds back, lowest card id first.
  static DeckOdds of_fresh_deck(const CardList& composition, int active_in_play);
  // A draw pile given by its parts, `cards` holding the modifier of each card id.
  static DeckOdds of_piles(const std::vector<CardModifier>& cards, const std::vector<int>& tops,
                           const std::vector<int>& remaining, const std::vector<int>& bottoms);
  // Which attacks count: all, or only those in which no card carries an effect (so that the
  // chance of an outcome with effects is the difference), for comparing two attacks.
  enum class Chains { ALL, WITHOUT_EFFECTS };
  static DeckOdds of_known(const std::vector<CardModifier>& cards, const KnownPile& pile,
                           Chains chains = Chains::ALL);
  // The odds of each pile the player may be facing, weighted by its chance (the weights add
  // up to 1): one outcome list, each outcome's chance the weighted sum of its chances.
  static DeckOdds mixed(const std::vector<std::pair<Fraction, DeckOdds>>& piles);

  Status status() const { return status_; }
  int cards_to_draw() const { return cards_to_draw_; }
  // Misses first, then the totals from the lowest, then the doubles; chances above zero only.
  const std::vector<AttackOutcome>& outcomes() const { return outcomes_; }
  Fraction miss_chance() const;
  Fraction double_chance() const;
  Fraction negative_chance() const;
  // Expected damage for a base attack value: a miss does nothing, a double twice the attack
  // with the modifiers rolled before it, anything else the attack plus the total, never below 0.
  Fraction expected_damage(int attack) const;
  // While every chance is exact over one common unit: that unit (lcm(1..P) of the pool), and
  // for each outcome its chance times the unit. A unit of 0 when they are not.
  Fraction::Int unit() const { return unit_; }
  const std::vector<Fraction::Int>& shares() const { return shares_; }
  // The damage of one outcome at a base attack, by the same rule.
  static int damage_of(const AttackOutcome& outcome, int attack);

 private:
  class Builder;
  template <typename Weight>
  Fraction sum_over(Weight weight) const;

  Status status_ = Status::EMPTY;
  int cards_to_draw_ = 0;
  std::vector<AttackOutcome> outcomes_;
  // While every chance is exact over one pile's common unit: each outcome's chance times it.
  Fraction::Int unit_ = 0;
  std::vector<Fraction::Int> shares_;
};
