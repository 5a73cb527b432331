#include "model/deck_odds.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "model/deck.h"
#include "model/deck_data.h"

namespace {

using Int = Fraction::Int;
using Kind = CardModifier::Kind;

// Rolling and plain modifiers add -2 to +4: seven values, indexed from the lowest.
constexpr int LOWEST_ADD = -2;
constexpr int HIGHEST_ADD = 4;
constexpr int ADD_VALUES = HIGHEST_ADD - LOWEST_ADD + 1;

int add_slot(int add) {
  return std::clamp(add, LOWEST_ADD, HIGHEST_ADD) - LOWEST_ADD;
}

// The cards of the multiset by what they do to a chain: rolling cards that add go on, every
// other card ends it.
struct MultisetClasses {
  std::array<int, ADD_VALUES> rolling{};  // rolling cards adding each value
  std::array<int, ADD_VALUES> plain{};    // cards adding each value and ending the chain
  int misses = 0;
  int doubles = 0;
  int rolling_total = 0;
  int size = 0;
  int ending() const { return size - rolling_total; }
};

// Binomial coefficients of one row, exact while they fit and always as floating point.
struct Binomial {
  Int exact = 1;
  long double approx = 1;
  bool fits = true;
};

}  // namespace

// Works out one draw pile. The chain through the top stack and the bottom queue is certain; in
// the multiset, k rolling cards and then a card that ends the chain are drawn with chance
// W(k, s) * e / (C(N, k) * (N - k)), where W(k, s) counts the ways to pick k of the R rolling
// cards adding up to s, e is the number of cards of the ending kind and N the multiset's size.
class DeckOdds::Builder {
 public:
  Builder(const std::vector<CardModifier>& cards, DeckOdds& odds) : cards_(cards), odds_(odds) {}

  void run(const std::vector<int>& tops, const std::vector<int>& remaining,
           const std::vector<int>& bottoms) {
    const MultisetClasses multiset = classify(remaining);
    odds_.cards_to_draw_ =
        static_cast<int>(tops.size()) + multiset.size + static_cast<int>(bottoms.size());
    if (odds_.cards_to_draw_ == 0) {
      odds_.status_ = Status::EMPTY;
      return;
    }
    odds_.status_ = Status::READY;
    for (auto card = tops.rbegin(); card != tops.rend(); ++card) {
      if (ends_chain(modifier_of(*card))) return;
    }
    if (multiset.ending() > 0) {
      if (multiset.rolling_total > MAX_ROLLING) {
        odds_.status_ = Status::TOO_MANY_ROLLING;
        return;
      }
      draw_from_multiset(multiset);
      return;
    }
    // Only rolling cards in the multiset: all of them are drawn, whatever the order.
    for (int slot = 0; slot < ADD_VALUES; ++slot)
      rolled_ += multiset.rolling[slot] * (slot + LOWEST_ADD);
    for (int card : bottoms) {
      if (ends_chain(modifier_of(card))) return;
    }
    finish_certain(AttackOutcome::Kind::TOTAL, rolled_);
  }

 private:
  CardModifier modifier_of(int card_id) const {
    if (card_id < 0 || card_id >= static_cast<int>(cards_.size())) return {};
    return cards_[static_cast<std::size_t>(card_id)];
  }

  MultisetClasses classify(const std::vector<int>& remaining) const {
    MultisetClasses classes;
    for (std::size_t card_id = 0; card_id < remaining.size(); ++card_id) {
      const int copies = remaining[card_id];
      if (copies <= 0) continue;
      const CardModifier modifier = modifier_of(static_cast<int>(card_id));
      classes.size += copies;
      if (modifier.kind == Kind::MISS) {
        classes.misses += copies;
      } else if (modifier.kind == Kind::DOUBLE) {
        classes.doubles += copies;
      } else if (modifier.rolling) {
        classes.rolling[add_slot(modifier.add)] += copies;
        classes.rolling_total += copies;
      } else {
        classes.plain[add_slot(modifier.add)] += copies;
      }
    }
    return classes;
  }

  // A card drawn for certain; true when the attack ends with it.
  bool ends_chain(const CardModifier& modifier) {
    if (modifier.kind == Kind::MISS) {
      finish_certain(AttackOutcome::Kind::MISS, 0);
    } else if (modifier.kind == Kind::DOUBLE) {
      finish_certain(AttackOutcome::Kind::DOUBLE, rolled_);
    } else {
      rolled_ += modifier.add;
      if (modifier.rolling) return false;
      finish_certain(AttackOutcome::Kind::TOTAL, rolled_);
    }
    return true;
  }

  void finish_certain(AttackOutcome::Kind kind, int total) {
    odds_.outcomes_.push_back({kind, total, Fraction::of(1, 1)});
  }

  // W(k, s) for every k and s: the ways to choose k rolling cards adding up to s, indexed by
  // k * width + (s - lowest sum).
  std::vector<Int> rolling_ways(const MultisetClasses& multiset, int width, int lowest) const {
    const int most = multiset.rolling_total;
    std::vector<Int> ways(static_cast<std::size_t>((most + 1) * width), 0);
    ways[static_cast<std::size_t>(-lowest)] = 1;
    int drawn_so_far = 0;
    for (int slot = 0; slot < ADD_VALUES; ++slot) {
      const int copies = multiset.rolling[slot];
      if (copies == 0) continue;
      const int add = slot + LOWEST_ADD;
      std::vector<Int> next(ways.size(), 0);
      Int choose = 1;  // C(copies, taken)
      for (int taken = 0; taken <= copies; ++taken) {
        for (int k = 0; k <= drawn_so_far; ++k) {
          for (int index = 0; index < width; ++index) {
            const Int before = ways[static_cast<std::size_t>(k * width + index)];
            if (before == 0) continue;
            const int to = (k + taken) * width + index + taken * add;
            next[static_cast<std::size_t>(to)] += before * choose;
          }
        }
        choose = choose * static_cast<Int>(copies - taken) / static_cast<Int>(taken + 1);
      }
      drawn_so_far += copies;
      ways = std::move(next);
    }
    return ways;
  }

  void draw_from_multiset(const MultisetClasses& multiset) {
    const int most = multiset.rolling_total;
    const int lowest = LOWEST_ADD * most;
    const int width = (HIGHEST_ADD - LOWEST_ADD) * most + 1;
    const std::vector<Int> ways = rolling_ways(multiset, width, lowest);
    const int size = multiset.size;
    // Totals after the ending card reach one modifier further on either side.
    const int total_lowest = rolled_ + lowest + LOWEST_ADD;
    std::vector<Fraction> totals(static_cast<std::size_t>(width + ADD_VALUES - 1));
    std::vector<Fraction> doubles(static_cast<std::size_t>(width));
    Fraction misses;
    std::vector<Int> total_ways(totals.size());
    std::vector<Int> double_ways(doubles.size());
    Binomial binomial;  // C(size, k)
    for (int k = 0; k <= most; ++k) {
      std::fill(total_ways.begin(), total_ways.end(), 0);
      std::fill(double_ways.begin(), double_ways.end(), 0);
      Int miss_ways = 0;
      for (int index = 0; index < width; ++index) {
        const Int w = ways[static_cast<std::size_t>(k * width + index)];
        if (w == 0) continue;
        miss_ways += w * static_cast<Int>(multiset.misses);
        double_ways[static_cast<std::size_t>(index)] += w * static_cast<Int>(multiset.doubles);
        for (int slot = 0; slot < ADD_VALUES; ++slot) {
          total_ways[static_cast<std::size_t>(index + slot)] +=
              w * static_cast<Int>(multiset.plain[slot]);
        }
      }
      const int left = size - k;
      add_chances(&misses, &miss_ways, 1, binomial, left);
      add_chances(doubles.data(), double_ways.data(), doubles.size(), binomial, left);
      add_chances(totals.data(), total_ways.data(), totals.size(), binomial, left);
      next_binomial(binomial, size, k);
    }
    push(AttackOutcome::Kind::MISS, &misses, 1, 0);
    push(AttackOutcome::Kind::TOTAL, totals.data(), totals.size(), total_lowest);
    push(AttackOutcome::Kind::DOUBLE, doubles.data(), doubles.size(), rolled_ + lowest);
  }

  // Adds ways[i] / (C(size, k) * left) to chances[i]: the chain of k rolling cards, then one
  // ending card out of the `left` cards still in the multiset.
  static void add_chances(Fraction* chances, const Int* ways, std::size_t count,
                          const Binomial& binomial, int left) {
    Int denominator = 0;
    const bool exact = binomial.fits && !__builtin_mul_overflow(
                                            binomial.exact, static_cast<Int>(left), &denominator);
    const long double approx_denominator = binomial.approx * left;
    for (std::size_t i = 0; i < count; ++i) {
      if (ways[i] == 0) continue;
      chances[i] +=
          exact ? Fraction::of(ways[i], denominator)
                : Fraction::approximately(static_cast<long double>(ways[i]) / approx_denominator);
    }
  }

  // C(size, k) to C(size, k + 1).
  static void next_binomial(Binomial& binomial, int size, int k) {
    binomial.approx = binomial.approx * (size - k) / (k + 1);
    if (!binomial.fits) return;
    // C(size, k) * (size - k) is divisible by k + 1. With g = gcd(C(size, k), k + 1), the rest
    // of k + 1 shares nothing with C(size, k) / g and so divides size - k: dividing first keeps
    // the product as small as the result.
    const Int common = Fraction::gcd(binomial.exact, static_cast<Int>(k + 1));
    const Int step = static_cast<Int>(size - k) / (static_cast<Int>(k + 1) / common);
    Int product = 0;
    binomial.fits = !__builtin_mul_overflow(binomial.exact / common, step, &product);
    if (binomial.fits) binomial.exact = product;
  }

  void push(AttackOutcome::Kind kind, const Fraction* chances, std::size_t count, int lowest) {
    for (std::size_t i = 0; i < count; ++i) {
      if (chances[i].is_zero()) continue;
      odds_.outcomes_.push_back({kind, lowest + static_cast<int>(i), chances[i]});
    }
  }

  const std::vector<CardModifier>& cards_;
  DeckOdds& odds_;
  int rolled_ = 0;  // the rolling modifiers drawn so far
};

DeckOdds DeckOdds::of_piles(const std::vector<CardModifier>& cards, const std::vector<int>& tops,
                            const std::vector<int>& remaining, const std::vector<int>& bottoms) {
  DeckOdds odds;
  Builder(cards, odds).run(tops, remaining, bottoms);
  return odds;
}

DeckOdds DeckOdds::of(const Deck& deck) {
  std::vector<CardModifier> cards;
  cards.reserve(static_cast<std::size_t>(deck.get_card_data_count()));
  for (int card_id = 0; card_id < deck.get_card_data_count(); ++card_id)
    cards.push_back(card_modifier(*deck.get_card(card_id)));
  return of_piles(cards, deck.get_tops(), deck.get_remaining(), deck.get_bottoms());
}

DeckOdds DeckOdds::of_fresh_deck(const CardList& composition, int active_in_play) {
  std::vector<CardModifier> cards;
  std::vector<int> remaining;
  cards.reserve(composition.size());
  remaining.reserve(composition.size());
  int held_back = std::max(active_in_play, 0);
  for (const CardRecord& record : composition) {
    cards.push_back(card_modifier(record));
    int copies = std::max(record.count, 0);
    // The shuffle keeps active cards still in play in the discard pile, lowest card id first.
    if (DeckData::is_active(record.main)) {
      const int kept = std::min(copies, held_back);
      copies -= kept;
      held_back -= kept;
    }
    remaining.push_back(copies);
  }
  return of_piles(cards, {}, remaining, {});
}

Fraction DeckOdds::miss_chance() const {
  Fraction chance;
  for (const AttackOutcome& outcome : outcomes_) {
    if (outcome.kind == AttackOutcome::Kind::MISS) chance += outcome.chance;
  }
  return chance;
}

Fraction DeckOdds::double_chance() const {
  Fraction chance;
  for (const AttackOutcome& outcome : outcomes_) {
    if (outcome.kind == AttackOutcome::Kind::DOUBLE) chance += outcome.chance;
  }
  return chance;
}

Fraction DeckOdds::negative_chance() const {
  Fraction chance;
  for (const AttackOutcome& outcome : outcomes_) {
    if (outcome.kind == AttackOutcome::Kind::TOTAL && outcome.total < 0) chance += outcome.chance;
  }
  return chance;
}

Fraction DeckOdds::expected_damage(int attack) const {
  Fraction damage;
  for (const AttackOutcome& outcome : outcomes_) {
    int dealt = 0;
    if (outcome.kind == AttackOutcome::Kind::DOUBLE) dealt = 2 * (attack + outcome.total);
    if (outcome.kind == AttackOutcome::Kind::TOTAL) dealt = attack + outcome.total;
    if (dealt > 0) damage += outcome.chance.times(static_cast<std::uint64_t>(dealt));
  }
  return damage;
}
