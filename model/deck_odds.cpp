#include "model/deck_odds.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <type_traits>

#include "model/deck.h"
#include "model/deck_data.h"
#include "model/rolling_ways.h"

namespace {

using Int = Fraction::Int;
using Kind = CardModifier::Kind;

int add_slot(int add) {
  return std::clamp(add, LOWEST_ADD, HIGHEST_ADD) - LOWEST_ADD;
}

// The cards of the pool by what they do to a chain: rolling cards that add go on, every other
// card ends it.
struct PoolClasses {
  std::array<int, ADD_VALUES> rolling{};  // rolling cards adding each value
  std::array<int, ADD_VALUES> plain{};    // cards adding each value and ending the chain
  int misses = 0;
  int doubles = 0;
  int rolling_total = 0;
  int size = 0;
  int ending() const { return size - rolling_total; }
};

// One step of the draw order: a card the player knows, or `count` cards of the pool at random.
struct DrawStep {
  static constexpr int AT_RANDOM = KnownPile::UNSEEN;
  int card_id = AT_RANDOM;
  int count = 1;
};

std::vector<DrawStep> draw_order(const KnownPile& pile) {
  std::vector<DrawStep> steps;
  const auto add = [&steps](int card_id, int count) {
    if (count <= 0) return;
    if (card_id == DrawStep::AT_RANDOM && !steps.empty() &&
        steps.back().card_id == DrawStep::AT_RANDOM) {
      steps.back().count += count;
      return;
    }
    steps.push_back({card_id, count});
  };
  for (auto card = pile.tops.rbegin(); card != pile.tops.rend(); ++card) add(*card, 1);
  add(DrawStep::AT_RANDOM, pile.multiset_size());
  for (int card : pile.bottoms) add(card, 1);
  return steps;
}

int trailing_zeros(Int number) {
  const auto low = static_cast<std::uint64_t>(number);
  if (low != 0) return __builtin_ctzll(low);
  return 64 + __builtin_ctzll(static_cast<std::uint64_t>(number >> 64));
}

// lcm(1..P) as its prime powers, to bring n / lcm(1..P) to lowest terms without a 128-bit
// gcd: an odd p divides n exactly when n times the inverse of p modulo 2^128 is at most
// (2^128 - 1) / p, and that product is then n / p.
class SmoothUnit {
 public:
  explicit SmoothUnit(int n) {
    for (int p = 2; p <= n; ++p) {
      if (!is_prime(p)) continue;
      int exponent = 0;
      for (long power = p; power <= n; power *= p) ++exponent;
      unit_ *= power_of(p, exponent);
      if (p == 2) {
        twos_ = exponent;
        continue;
      }
      Int inverse = static_cast<Int>(p);  // right in its lowest 3 bits; each step doubles them
      for (int step = 0; step < 7; ++step) inverse *= 2 - static_cast<Int>(p) * inverse;
      odd_.push_back({inverse, ~Int(0) / static_cast<Int>(p), exponent});
    }
  }

  Int unit() const { return unit_; }

  Fraction over_unit(Int numerator) const {
    if (numerator == 0) return {};
    Int denominator = unit_;
    const int twos = std::min(trailing_zeros(numerator), twos_);
    numerator >>= twos;
    denominator >>= twos;
    for (const OddPrime& prime : odd_) {
      for (int left = prime.exponent; left > 0; --left) {
        const Int quotient = numerator * prime.inverse;
        if (quotient > prime.limit) break;
        numerator = quotient;
        denominator *= prime.inverse;  // exact: the unit holds this power of p
      }
    }
    return Fraction::of_lowest_terms(numerator, denominator);
  }

  // Whether lcm(1..n) fits in 128 bits.
  static bool fits(int n) { return n <= 88; }

 private:
  struct OddPrime {
    Int inverse;
    Int limit;
    int exponent;
  };

  static bool is_prime(int n) {
    for (int d = 2; d * d <= n; ++d) {
      if (n % d == 0) return false;
    }
    return n >= 2;
  }

  static Int power_of(int p, int exponent) {
    Int power = 1;
    for (int i = 0; i < exponent; ++i) power *= static_cast<Int>(p);
    return power;
  }

  Int unit_ = 1;
  int twos_ = 0;
  std::vector<OddPrime> odd_;
};

// Made once per pool size: the two attacks' odds ask for many piles of few sizes.
const SmoothUnit& smooth_unit(int n) {
  static const std::vector<SmoothUnit> units = [] {
    std::vector<SmoothUnit> all;
    for (int size = 0; SmoothUnit::fits(size); ++size) all.emplace_back(size);
    return all;
  }();
  return units[static_cast<std::size_t>(n)];
}

// The chances of a chain, as exact multiples of 1 / lcm(1..P) or as doubles.
struct ExactChances {
  using Number = Int;
  const SmoothUnit& unit;  // every chance is a whole multiple of 1 / unit.unit()
  std::vector<Int> alive;  // unit / C(P, j): the first j cards of the pool are a given j
  Number of_ways(double ways) const { return static_cast<Int>(static_cast<std::uint64_t>(ways)); }
  Fraction fraction(Number value) const { return unit.over_unit(value); }
};

struct ApproximateChances {
  using Number = double;
  std::vector<double> alive;  // 1 / C(P, j)
  Number of_ways(double ways) const { return ways; }
  Fraction fraction(Number value) const { return Fraction::approximately(value); }
};

}  // namespace

// Works out one known pile: the draw order is walked step by step. After j cards of the pool,
// the chain is still going with the rolling cards drawn adding up to s with chance
// W(j, s) / C(P, j), W counting the ways to choose j rolling cards adding up to s; the next
// card of the pool ends it with chance e / (P - j) for the e cards of each ending kind, and a
// known card either ends it or adds on.
class DeckOdds::Builder {
 public:
  Builder(const std::vector<CardModifier>& cards, Chains chains, DeckOdds& odds)
      : cards_(cards), bare_(chains == Chains::WITHOUT_EFFECTS), odds_(odds) {}

  void run(const KnownPile& pile) {
    odds_.cards_to_draw_ = pile.cards_to_draw();
    if (odds_.cards_to_draw_ == 0) {
      odds_.status_ = Status::EMPTY;
      return;
    }
    odds_.status_ = Status::READY;
    pool_ = classify(pile.pool);
    steps_ = draw_order(pile);
    if (pool_.ending() == 0) lump_certain_rolling();
    const int needed = std::min(pool_.rolling_total, pool_cards_before_known_end());
    if (needed > MAX_ROLLING) {
      odds_.status_ = Status::TOO_MANY_ROLLING;
      return;
    }
    const RollingWays ways(pool_.rolling, needed);
    if (SmoothUnit::fits(pool_.size) && pool_.rolling_total <= RollingWays::EXACT_ROLLING) {
      walk(ways, exact_chances(needed));
    } else {
      walk(ways, approximate_chances(needed));
    }
  }

 private:
  CardModifier modifier_of(int card_id) const {
    if (card_id < 0 || card_id >= static_cast<int>(cards_.size())) return {};
    return cards_[static_cast<std::size_t>(card_id)];
  }

  PoolClasses classify(const std::vector<int>& pool) const {
    PoolClasses classes;
    for (std::size_t card_id = 0; card_id < pool.size(); ++card_id) {
      const int copies = pool[card_id];
      if (copies <= 0) continue;
      const CardModifier modifier = modifier_of(static_cast<int>(card_id));
      classes.size += copies;
      // Counted without effects, such a card ends the chain and gives no outcome.
      if (bare_ && modifier.effects) continue;
      if (modifier.kind == Kind::MISS) {
        classes.misses += copies;
      } else if (modifier.kind == Kind::DOUBLE) {
        classes.doubles += copies;
      } else if (modifier.rolling) {
        classes.rolling[static_cast<std::size_t>(add_slot(modifier.add))] += copies;
        classes.rolling_total += copies;
      } else {
        classes.plain[static_cast<std::size_t>(add_slot(modifier.add))] += copies;
      }
    }
    return classes;
  }

  // A pool of rolling cards alone, with no known card ending the chain before its last card:
  // every one of them is drawn, whatever the order, so together they add one certain sum.
  void lump_certain_rolling() {
    if (pool_cards_before_known_end() < pool_.size) return;
    for (int slot = 0; slot < ADD_VALUES; ++slot)
      lumped_ += pool_.rolling[static_cast<std::size_t>(slot)] * (slot + LOWEST_ADD);
    pool_ = PoolClasses{};
    std::erase_if(steps_, [](const DrawStep& step) { return step.card_id == DrawStep::AT_RANDOM; });
  }

  bool ends_chain(int card_id) const {
    const CardModifier modifier = modifier_of(card_id);
    return modifier.kind != Kind::ADD || !modifier.rolling || (bare_ && modifier.effects);
  }

  // How many cards of the pool the chain can reach: those before the first known card that
  // ends it.
  int pool_cards_before_known_end() const {
    int drawn = 0;
    for (const DrawStep& step : steps_) {
      if (step.card_id != DrawStep::AT_RANDOM && ends_chain(step.card_id)) break;
      if (step.card_id == DrawStep::AT_RANDOM) drawn += step.count;
    }
    return drawn;
  }

  ExactChances exact_chances(int needed) const {
    ExactChances chances{smooth_unit(pool_.size), {}};
    const Int unit = chances.unit.unit();
    Int choose = 1;  // C(P, j), which divides lcm(1..P)
    for (int j = 0; j <= needed; ++j) {
      chances.alive.push_back(unit / choose);
      choose = choose * static_cast<Int>(pool_.size - j) / static_cast<Int>(j + 1);
    }
    return chances;
  }

  ApproximateChances approximate_chances(int needed) const {
    ApproximateChances chances;
    double inverse = 1;  // 1 / C(P, j)
    for (int j = 0; j <= needed; ++j) {
      chances.alive.push_back(inverse);
      if (j < pool_.size) inverse = inverse * (j + 1) / (pool_.size - j);
    }
    return chances;
  }

  template <typename Chances>
  struct Sums {
    using Number = typename Chances::Number;
    int lowest = 0;               // the total at index 0
    std::vector<Number> totals;   // by total
    std::vector<Number> doubles;  // by the rolled total before the double
    Number misses = 0;
  };

  template <typename Chances>
  void walk(const RollingWays& ways, const Chances& chances) {
    using Number = typename Chances::Number;
    Sums<Chances> sums = make_sums<Chances>(ways);
    int rolled = lumped_;
    int drawn = 0;  // cards of the pool drawn so far
    std::vector<Number> ending(static_cast<std::size_t>(ways.end_of_all() - ways.lowest_of_all()));
    for (const DrawStep& step : steps_) {
      if (step.card_id == DrawStep::AT_RANDOM) {
        end_in_pool(ways, chances, drawn, step.count, rolled, sums, ending);
        drawn += step.count;
        if (drawn > ways.most()) break;
        continue;
      }
      const CardModifier modifier = modifier_of(step.card_id);
      if (!ends_chain(step.card_id)) {
        rolled += modifier.add;
        continue;
      }
      end_on_known(ways, chances, drawn, modifier, rolled, sums);
      drawn = ways.most() + 1;
      break;
    }
    if (drawn <= ways.most()) {
      // The pile ran out while the chain went on: the attack is what was drawn.
      const double* row = ways.row(drawn);
      for (int s = ways.lowest_sum(drawn); s < ways.end_sum(drawn); ++s) {
        const double w = row[s - ways.lowest_sum(drawn)];
        if (w == 0) continue;
        sums.totals[static_cast<std::size_t>(rolled + s - sums.lowest)] +=
            chances.of_ways(w) * chances.alive[static_cast<std::size_t>(drawn)];
      }
    }
    // Room for every outcome at once: hundreds of them for a deck of many rolling cards.
    const auto has_chance = [](const auto& chance) { return chance != 0; };
    const std::size_t outcomes =
        1 + static_cast<std::size_t>(
                std::count_if(sums.totals.begin(), sums.totals.end(), has_chance) +
                std::count_if(sums.doubles.begin(), sums.doubles.end(), has_chance));
    odds_.outcomes_.reserve(outcomes);
    if constexpr (std::is_same_v<Number, Int>) odds_.shares_.reserve(outcomes);
    push(AttackOutcome::Kind::MISS, &sums.misses, 1, 0, chances);
    push(AttackOutcome::Kind::TOTAL, sums.totals.data(), sums.totals.size(), sums.lowest, chances);
    push(AttackOutcome::Kind::DOUBLE, sums.doubles.data(), sums.doubles.size(), sums.lowest,
         chances);
  }

  // Room for every total the walk can reach: each rolled total of a known card, plus the
  // rolling cards of the pool, plus one ending modifier.
  template <typename Chances>
  Sums<Chances> make_sums(const RollingWays& ways) const {
    int rolled = lumped_;
    int lowest = rolled;
    int highest = rolled;
    for (const DrawStep& step : steps_) {
      if (step.card_id == DrawStep::AT_RANDOM) continue;
      rolled += modifier_of(step.card_id).add;
      lowest = std::min(lowest, rolled);
      highest = std::max(highest, rolled);
    }
    Sums<Chances> sums;
    sums.lowest = lowest + ways.lowest_of_all() + LOWEST_ADD;
    const int end = highest + ways.end_of_all() + HIGHEST_ADD;
    sums.totals.assign(static_cast<std::size_t>(end - sums.lowest), 0);
    sums.doubles.assign(sums.totals.size(), 0);
    return sums;
  }

  // The chain ends on the (j + 1)-th card of the pool, for each j of a run of `count` cards at
  // random: gathered by rolled sum first, then spread over the ending kinds.
  template <typename Chances, typename Number>
  void end_in_pool(const RollingWays& ways, const Chances& chances, int drawn, int count,
                   int rolled, Sums<Chances>& sums, std::vector<Number>& ending) const {
    if (pool_.ending() == 0) return;
    const int last = std::min(drawn + count - 1, ways.most());
    if (last < drawn) return;
    const int lowest = ways.lowest_of_all();
    std::fill(ending.begin(), ending.end(), Number(0));
    if constexpr (std::is_same_v<Number, double>) {
      std::vector<double> factors;
      for (int j = drawn; j <= last; ++j) factors.push_back(end_factor(chances, j));
      ways.add_rows(drawn, last, factors.data(), ending.data());
    } else {
      for (int j = drawn; j <= last; ++j) {
        const double* row = ways.row(j);
        const int length = ways.end_sum(j) - ways.lowest_sum(j);
        const int offset = ways.lowest_sum(j) - lowest;
        const Number factor = end_factor(chances, j);
        for (int i = 0; i < length; ++i) {
          if (row[i] != 0)
            ending[static_cast<std::size_t>(offset + i)] += chances.of_ways(row[i]) * factor;
        }
      }
    }
    const int length = ways.end_of_all() - lowest;
    for (int i = 0; i < length; ++i) {
      const Number gathered = ending[static_cast<std::size_t>(i)];
      if (gathered == 0) continue;
      const int at = rolled + lowest + i - sums.lowest;
      sums.misses += gathered * static_cast<Number>(pool_.misses);
      sums.doubles[static_cast<std::size_t>(at)] += gathered * static_cast<Number>(pool_.doubles);
      for (int slot = 0; slot < ADD_VALUES; ++slot) {
        const int plain = pool_.plain[static_cast<std::size_t>(slot)];
        if (plain == 0) continue;
        sums.totals[static_cast<std::size_t>(at + slot + LOWEST_ADD)] +=
            gathered * static_cast<Number>(plain);
      }
    }
  }

  // 1 / (C(P, j) * (P - j)): a given j cards of the pool, then a given card of the rest.
  template <typename Chances>
  typename Chances::Number end_factor(const Chances& chances, int j) const {
    return chances.alive[static_cast<std::size_t>(j)] /
           static_cast<typename Chances::Number>(pool_.size - j);
  }

  template <typename Chances>
  void end_on_known(const RollingWays& ways, const Chances& chances, int drawn,
                    const CardModifier& modifier, int rolled, Sums<Chances>& sums) const {
    if (bare_ && modifier.effects) return;
    const double* row = ways.row(drawn);
    for (int s = ways.lowest_sum(drawn); s < ways.end_sum(drawn); ++s) {
      const double w = row[s - ways.lowest_sum(drawn)];
      if (w == 0) continue;
      const auto chance = chances.of_ways(w) * chances.alive[static_cast<std::size_t>(drawn)];
      const int at = rolled + s - sums.lowest;
      if (modifier.kind == Kind::MISS) {
        sums.misses += chance;
      } else if (modifier.kind == Kind::DOUBLE) {
        sums.doubles[static_cast<std::size_t>(at)] += chance;
      } else {
        sums.totals[static_cast<std::size_t>(at + modifier.add)] += chance;
      }
    }
  }

  template <typename Chances, typename Number>
  void push(AttackOutcome::Kind kind, const Number* chances, std::size_t count, int lowest,
            const Chances& form) {
    for (std::size_t i = 0; i < count; ++i) {
      if (chances[i] == 0) continue;
      odds_.outcomes_.push_back({kind, lowest + static_cast<int>(i), form.fraction(chances[i])});
      if constexpr (std::is_same_v<Number, Int>) odds_.shares_.push_back(chances[i]);
    }
    if constexpr (std::is_same_v<Number, Int>) odds_.unit_ = form.unit.unit();
  }

  const std::vector<CardModifier>& cards_;
  const bool bare_;  // only the chains in which no card carries an effect
  DeckOdds& odds_;
  PoolClasses pool_;
  std::vector<DrawStep> steps_;
  int lumped_ = 0;  // the certain sum of a pool of rolling cards alone
};

DeckOdds DeckOdds::of_piles(const std::vector<CardModifier>& cards, const std::vector<int>& tops,
                            const std::vector<int>& remaining, const std::vector<int>& bottoms) {
  return of_known(cards, KnownPile{tops, remaining, bottoms});
}

DeckOdds DeckOdds::of_known(const std::vector<CardModifier>& cards, const KnownPile& pile,
                            Chains chains) {
  DeckOdds odds;
  Builder(cards, chains, odds).run(pile);
  return odds;
}

std::vector<CardModifier> DeckOdds::modifiers_of(const Deck& deck) {
  std::vector<CardModifier> cards;
  cards.reserve(static_cast<std::size_t>(deck.get_card_data_count()));
  for (int card_id = 0; card_id < deck.get_card_data_count(); ++card_id)
    cards.push_back(card_modifier(*deck.get_card(card_id)));
  return cards;
}

DeckOdds DeckOdds::of(const Deck& deck) {
  const std::vector<CardModifier> cards = modifiers_of(deck);
  std::vector<std::pair<Fraction, DeckOdds>> piles;
  for (const auto& [weight, pile] : deck.knowledge().piles(deck))
    piles.emplace_back(weight, of_known(cards, pile));
  return mixed(piles);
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

// Each outcome counted `weight(outcome)` times. Over the common unit of one pile the sum is
// whole numbers, reduced once; fractions of several piles or of no common unit add up one by one.
template <typename Weight>
Fraction DeckOdds::sum_over(Weight weight) const {
  if (unit_ != 0) {
    Fraction::Int total = 0;
    bool fits = true;
    for (std::size_t i = 0; i < outcomes_.size() && fits; ++i) {
      const std::uint64_t times = weight(outcomes_[i]);
      Fraction::Int part = 0;
      fits = !__builtin_mul_overflow(shares_[i], static_cast<Fraction::Int>(times), &part) &&
             !__builtin_add_overflow(total, part, &total);
    }
    if (fits) return Fraction::of(total, unit_);
  }
  // One chance known only as a number makes the sum one too: added up as numbers.
  const bool exact =
      std::all_of(outcomes_.begin(), outcomes_.end(),
                  [](const AttackOutcome& outcome) { return outcome.chance.is_exact(); });
  if (!exact) {
    long double sum = 0;
    for (const AttackOutcome& outcome : outcomes_)
      sum += static_cast<long double>(outcome.chance.value()) * weight(outcome);
    return Fraction::approximately(sum);
  }
  Fraction sum;
  for (const AttackOutcome& outcome : outcomes_) {
    const std::uint64_t times = weight(outcome);
    if (times != 0) sum += outcome.chance.times(times);
  }
  return sum;
}

Fraction DeckOdds::miss_chance() const {
  return sum_over([](const AttackOutcome& outcome) -> std::uint64_t {
    return outcome.kind == AttackOutcome::Kind::MISS ? 1 : 0;
  });
}

Fraction DeckOdds::double_chance() const {
  return sum_over([](const AttackOutcome& outcome) -> std::uint64_t {
    return outcome.kind == AttackOutcome::Kind::DOUBLE ? 1 : 0;
  });
}

Fraction DeckOdds::negative_chance() const {
  return sum_over([](const AttackOutcome& outcome) -> std::uint64_t {
    return outcome.kind == AttackOutcome::Kind::TOTAL && outcome.total < 0 ? 1 : 0;
  });
}

int DeckOdds::damage_of(const AttackOutcome& outcome, int attack) {
  switch (outcome.kind) {
    case AttackOutcome::Kind::MISS:
      return 0;
    case AttackOutcome::Kind::DOUBLE:
      return 2 * std::max(attack + outcome.total, 0);
    case AttackOutcome::Kind::TOTAL:
      break;
  }
  return std::max(attack + outcome.total, 0);
}

Fraction DeckOdds::expected_damage(int attack) const {
  return sum_over([attack](const AttackOutcome& outcome) {
    return static_cast<std::uint64_t>(damage_of(outcome, attack));
  });
}

DeckOdds DeckOdds::mixed(const std::vector<std::pair<Fraction, DeckOdds>>& piles) {
  if (piles.size() == 1) return piles.front().second;
  DeckOdds odds;
  std::map<std::pair<AttackOutcome::Kind, int>, Fraction> chances;
  for (const auto& [weight, pile] : piles) {
    if (pile.status_ == Status::TOO_MANY_ROLLING) odds.status_ = Status::TOO_MANY_ROLLING;
    if (pile.status_ == Status::READY && odds.status_ == Status::EMPTY)
      odds.status_ = Status::READY;
    odds.cards_to_draw_ = std::max(odds.cards_to_draw_, pile.cards_to_draw_);
    for (const AttackOutcome& outcome : pile.outcomes_)
      chances[{outcome.kind, outcome.total}] += weight.times(outcome.chance);
  }
  if (odds.status_ == Status::TOO_MANY_ROLLING) return odds;
  // The map's order is the outcome list's: misses, the totals from the lowest, the doubles.
  for (const auto& [key, chance] : chances)
    odds.outcomes_.push_back({key.first, key.second, chance});
  return odds;
}
