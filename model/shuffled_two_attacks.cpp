#include "model/shuffled_two_attacks.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Int = Fraction::Int;
using Kind = AttackOutcome::Kind;

struct KindCount {
  CardModifier modifier;
  int copies;
};

// The pile sorted out: rolling cards go on, every other card ends an attack.
struct Pile {
  std::vector<KindCount> rolling;
  std::vector<KindCount> ending;
  int size = 0;
  int rolling_cards = 0;
  int lowest_sum = 0;  // what a set of its rolling cards can add up to
  int highest_sum = 0;
  int ending_cards() const { return size - rolling_cards; }
  // The ending cards the two attacks take: two, or as many as there are.
  int enders_taken() const { return std::min(ending_cards(), 2); }
};

Pile sort_out(const std::vector<CardModifier>& kinds, const std::vector<int>& pool) {
  Pile pile;
  for (std::size_t card_id = 0; card_id < pool.size(); ++card_id) {
    const int copies = pool[card_id];
    if (copies <= 0) continue;
    const CardModifier& modifier = kinds[card_id];
    pile.size += copies;
    if (!AttackChoice::goes_on_after(modifier)) {
      pile.ending.push_back({modifier, copies});
      continue;
    }
    pile.rolling.push_back({modifier, copies});
    pile.rolling_cards += copies;
    (modifier.add < 0 ? pile.lowest_sum : pile.highest_sum) += modifier.add * copies;
  }
  return pile;
}

// Whole numbers over one unit: unit = P! / (P - R - g)! for the R rolling cards and the g ending
// cards the attacks take, so that the chance a! b! (P - a - b - g)! / P! of two given sets of a
// and b rolling cards is a! b! (P - a - b - g)! / (P - R - g)! units.
class ExactCount {
 public:
  using Number = Int;

  explicit ExactCount(const Pile& pile) {
    factorial_.push_back(1);
    for (int n = 1; n <= pile.rolling_cards; ++n)
      factorial_.push_back(factorial_.back() * static_cast<Int>(n));
    // by m: (P - R - g + m)! / (P - R - g)!, for the m rolling cards neither attack takes
    const int left = pile.size - pile.rolling_cards - pile.enders_taken();
    rest_.push_back(1);
    for (int m = 1; m <= pile.rolling_cards; ++m)
      rest_.push_back(rest_.back() * static_cast<Int>(left + m));
    int most = 0;
    for (const KindCount& kind : pile.rolling) most = std::max(most, kind.copies);
    for (int n = 0; n <= most; ++n) {
      std::vector<Int> row(static_cast<std::size_t>(n + 1), 1);
      for (int k = 1; k < n; ++k)
        row[static_cast<std::size_t>(k)] = pascal_.back()[static_cast<std::size_t>(k - 1)] +
                                           pascal_.back()[static_cast<std::size_t>(k)];
      pascal_.push_back(std::move(row));
    }
    rolling_ = pile.rolling_cards;
  }

  // P! / (P - R - g)!, or 0 when it does not fit in 128 bits.
  static Int unit_of(const Pile& pile) {
    Int unit = 1;
    for (int n = pile.size; n > pile.size - pile.rolling_cards - pile.enders_taken(); --n) {
      if (__builtin_mul_overflow(unit, static_cast<Int>(n), &unit)) return 0;
    }
    return unit;
  }

  Number choose(int n, int k) const {
    return pascal_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
  }
  Number order(int a, int b) const {
    return factorial_[static_cast<std::size_t>(a)] * factorial_[static_cast<std::size_t>(b)] *
           rest_[static_cast<std::size_t>(rolling_ - a - b)];
  }

 private:
  int rolling_ = 0;
  std::vector<Int> factorial_;
  std::vector<Int> rest_;
  std::vector<std::vector<Int>> pascal_;
};

// The same chances as doubles, through the logarithms of the factorials.
class ApproximateCount {
 public:
  using Number = double;

  explicit ApproximateCount(const Pile& pile) : size_(pile.size), taken_(pile.enders_taken()) {
    for (int n = 0; n <= pile.size; ++n) log_factorial_.push_back(std::lgamma(n + 1.0));
  }

  Number choose(int n, int k) const { return std::exp(log(n) - log(k) - log(n - k)); }
  Number order(int a, int b) const {
    return std::exp(log(a) + log(b) + log(size_ - a - b - taken_) - log(size_));
  }

 private:
  double log(int n) const { return log_factorial_[static_cast<std::size_t>(n)]; }

  int size_;
  int taken_;
  std::vector<double> log_factorial_;
};

}  // namespace

namespace {

// The chance of each way the rolling cards can fall, by the two attacks' rolling totals, whether
// their rolling cards carry effects and whether the second drew any (which matters only when
// one ending card is left, and it is then the second attack's end).
template <typename Number>
class Splits {
 public:
  explicit Splits(const Pile& pile)
      : lowest_(pile.lowest_sum), sums_(pile.highest_sum - pile.lowest_sum + 1) {
    chances_.assign(static_cast<std::size_t>(FLAGS * sums_ * sums_), Number(0));
  }

  // Per pair of totals: the first attack's effects, the second's, and whether the second drew.
  static constexpr int FLAGS = 8;

  std::size_t at(int first_sum, bool first_effects, int second_sum, bool second_effects,
                 bool second_drew) const {
    const int first = (first_sum - lowest_) * 2 + first_effects;
    const int second = (second_sum - lowest_) * 2 + second_effects;
    return static_cast<std::size_t>(((first * sums_ * 2 + second) * 2) + second_drew);
  }
  Number& operator[](std::size_t index) { return chances_[index]; }

  // Calls f(first_sum, first_effects, second_sum, second_effects, second_drew, chance) for each
  // way with a chance.
  template <typename F>
  void for_each(F f) const {
    for (std::size_t index = 0; index < chances_.size(); ++index) {
      if (chances_[index] == 0) continue;
      const int at = static_cast<int>(index);
      const bool drew = at % 2 != 0;
      const int second = at / 2 % (sums_ * 2);
      const int first = at / 2 / (sums_ * 2);
      f(first / 2 + lowest_, first % 2 != 0, second / 2 + lowest_, second % 2 != 0, drew,
        chances_[index]);
    }
  }

  // Whether the table stays small: a pile whose rolling cards span a wide range of totals is
  // left to the card-by-card count.
  static bool fits(const Pile& pile) {
    const long sums = pile.highest_sum - pile.lowest_sum + 1;
    return sums * sums * FLAGS <= MOST_ENTRIES;
  }

 private:
  static constexpr long MOST_ENTRIES = 1L << 16;
  int lowest_;
  int sums_;
  std::vector<Number> chances_;
};

// Every way to share each kind of rolling card among the first attack, the second and the rest
// of the pile, weighed by the ways to pick those cards and by the chance that they come first.
template <typename Count, typename Number = typename Count::Number>
class SplitCounter {
 public:
  SplitCounter(const Pile& pile, const Count& count, Splits<Number>& splits)
      : pile_(pile), count_(count), splits_(splits) {}

  void count_all() { share(0, {}, Number(1)); }

 private:
  struct Drawn {
    int cards = 0;
    int sum = 0;
    bool effects = false;
  };

  void share(std::size_t kind, std::pair<Drawn, Drawn> drawn, Number ways) {
    if (kind == pile_.rolling.size()) {
      const auto& [first, second] = drawn;
      splits_[splits_.at(first.sum, first.effects, second.sum, second.effects, second.cards > 0)] +=
          ways * count_.order(first.cards, second.cards);
      return;
    }
    const KindCount& rolling = pile_.rolling[kind];
    const int copies = rolling.copies;
    for (int in_first = 0; in_first <= copies; ++in_first) {
      for (int in_second = 0; in_first + in_second <= copies; ++in_second) {
        if (!may_leave(copies - in_first - in_second, in_second)) continue;
        auto next = drawn;
        add(next.first, rolling.modifier, in_first);
        add(next.second, rolling.modifier, in_second);
        share(kind + 1, next,
              ways * count_.choose(copies, in_first) * count_.choose(copies - in_first, in_second));
      }
    }
  }

  // With one ending card every rolling card falls in one of the attacks; with none the first
  // takes them all.
  bool may_leave(int left, int in_second) const {
    if (pile_.ending_cards() >= 2) return true;
    if (left > 0) return false;
    return pile_.ending_cards() == 1 || in_second == 0;
  }

  static void add(Drawn& drawn, const CardModifier& modifier, int cards) {
    if (cards == 0) return;
    drawn.cards += cards;
    drawn.sum += modifier.add * cards;
    drawn.effects = drawn.effects || modifier.effects;
  }

  const Pile& pile_;
  const Count& count_;
  Splits<Number>& splits_;
};

AttackResult ended_by(const CardModifier& ender, int rolled, bool effects) {
  effects = effects || ender.effects;
  if (ender.kind == CardModifier::Kind::MISS) return {Kind::MISS, 0, effects};
  if (ender.kind == CardModifier::Kind::DOUBLE) return {Kind::DOUBLE, rolled, effects};
  return {Kind::TOTAL, rolled + ender.add, effects};
}

// The pairs of attacks gathered by a number for each, over a square table.
template <typename Number>
class PairTable {
 public:
  int id_of(const AttackResult& result) {
    const auto [at, added] = ids_.emplace(result, static_cast<int>(results_.size()));
    if (added) results_.push_back(result);
    return at->second;
  }

  void size_up() {
    side_ = static_cast<int>(results_.size()) + 1;
    chances_.assign(static_cast<std::size_t>(side_ * side_), Number(0));
  }
  // The second attack's place for "none".
  int none() const { return side_ - 1; }
  Number& at(int first, int second) {
    return chances_[static_cast<std::size_t>(first * side_ + second)];
  }

  std::vector<std::pair<ShuffledTwoAttacks::Pair, Number>> pairs() const {
    std::vector<std::pair<ShuffledTwoAttacks::Pair, Number>> pairs;
    for (int first = 0; first + 1 < side_; ++first) {
      for (int second = 0; second < side_; ++second) {
        const Number chance = chances_[static_cast<std::size_t>(first * side_ + second)];
        if (chance == 0) continue;
        std::optional<AttackResult> other;
        if (second != none()) other = results_[static_cast<std::size_t>(second)];
        pairs.push_back({{results_[static_cast<std::size_t>(first)], other}, chance});
      }
    }
    return pairs;
  }

 private:
  std::map<AttackResult, int> ids_;
  std::vector<AttackResult> results_;
  int side_ = 0;
  std::vector<Number> chances_;
};

// Which row of the pair table holds the attack an ending kind (or none, -1: the pile ran out)
// ends after rolling cards of a sum, with or without effects; looked up once each.
template <typename Number>
class EndIds {
 public:
  EndIds(const Pile& pile, PairTable<Number>& table)
      : pile_(pile),
        table_(table),
        sums_(pile.highest_sum - pile.lowest_sum + 1),
        ids_(static_cast<std::size_t>((pile.ending.size() + 1) * 2) *
                 static_cast<std::size_t>(sums_),
             -1) {}

  int operator()(int ender, int sum, bool effects) {
    int& id = ids_[static_cast<std::size_t>(((ender + 1) * sums_ + sum - pile_.lowest_sum) * 2 +
                                            effects)];
    if (id < 0) id = table_.id_of(result_of(ender, sum, effects));
    return id;
  }

 private:
  AttackResult result_of(int ender, int sum, bool effects) const {
    if (ender < 0) return {Kind::TOTAL, sum, effects};
    return ended_by(pile_.ending[static_cast<std::size_t>(ender)].modifier, sum, effects);
  }

  const Pile& pile_;
  PairTable<Number>& table_;
  int sums_;
  std::vector<int> ids_;
};

// The ends of both attacks for each way the rolling cards fell: f(first, second, chance) with
// the rows of the attacks (-1 for no second attack). With two ending cards or more, the two
// that end the attacks are any two of them in order: a pair of kinds in as many ways as their
// copies allow.
template <typename Number, typename F>
void for_each_end(const Pile& pile, const Splits<Number>& splits, EndIds<Number>& ids, F f) {
  const int enders = static_cast<int>(pile.ending.size());
  const int ending_cards = pile.ending_cards();
  splits.for_each([&](int first_sum, bool first_effects, int second_sum, bool second_effects,
                      bool second_drew, Number chance) {
    if (ending_cards == 0) {
      f(ids(-1, first_sum, first_effects), -1, chance);
      return;
    }
    if (ending_cards == 1) {
      f(ids(0, first_sum, first_effects), second_drew ? ids(-1, second_sum, second_effects) : -1,
        chance);
      return;
    }
    for (int first = 0; first < enders; ++first) {
      const int first_copies = pile.ending[static_cast<std::size_t>(first)].copies;
      const int first_id = ids(first, first_sum, first_effects);
      for (int second = 0; second < enders; ++second) {
        const int second_copies =
            pile.ending[static_cast<std::size_t>(second)].copies - (first == second ? 1 : 0);
        if (second_copies == 0) continue;
        f(first_id, ids(second, second_sum, second_effects),
          chance * static_cast<Number>(first_copies) * static_cast<Number>(second_copies));
      }
    }
  });
}

template <typename Number>
std::vector<std::pair<ShuffledTwoAttacks::Pair, Number>> pair_up(const Pile& pile,
                                                                 const Splits<Number>& splits) {
  PairTable<Number> table;
  EndIds<Number> ids(pile, table);
  // Every attack first, so that the table knows its size.
  for_each_end(pile, splits, ids, [](int, int, Number) {});
  table.size_up();
  for_each_end(pile, splits, ids, [&table](int first, int second, Number chance) {
    table.at(first, second < 0 ? table.none() : second) += chance;
  });
  return table.pairs();
}

template <typename Count, typename Number = typename Count::Number>
std::vector<std::pair<ShuffledTwoAttacks::Pair, Number>> count_pairs(const Pile& pile) {
  const Count count(pile);
  Splits<Number> splits(pile);
  SplitCounter<Count>(pile, count, splits).count_all();
  return pair_up(pile, splits);
}

}  // namespace

std::optional<ShuffledTwoAttacks::Chances> ShuffledTwoAttacks::of(
    const std::vector<CardModifier>& kinds, const std::vector<int>& pool) {
  const Pile pile = sort_out(kinds, pool);
  if (pile.size == 0 || !Splits<double>::fits(pile)) return std::nullopt;
  Chances chances;
  chances.unit = ExactCount::unit_of(pile);
  if (chances.unit != 0) {
    chances.shares = count_pairs<ExactCount>(pile);
  } else {
    chances.approximate = count_pairs<ApproximateCount>(pile);
  }
  return chances;
}
