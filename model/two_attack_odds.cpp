/*
 * Works out the joint chances of two attacks drawn one after the other from the same pile, and
 * turns them into miss, double, damage and choice figures. Cards with the same modifier are merged
 * first; Builder then follows the first attack card by card, asks DeckOdds for the second attack's
 * odds from the pile left behind, and multiplies the two. Shares are whole numbers over one unit
 * while that unit fits its integer type, and doubles otherwise. A deck may stand for several
 * weighted piles; each becomes a part, and the public figures are sums over the parts.
 */
#include "model/two_attack_odds.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "model/deck.h"
#include "model/shuffled_two_attacks.h"

namespace {

using Kind = AttackOutcome::Kind;

// A first attack under way: the pile left, the rolling modifiers drawn and whether any card
// drawn carries an effect. Its pile tells how many cards of the pool it took.
struct Chain {
  KnownPile pile;
  // The sum of the rolling modifiers, not the number of cards.
  int rolled = 0;
  bool effects = false;
  // The maps below use chains as keys, so chains that agree in all three fields are merged and
  // their chances added. A further field would split chains that now count as one.
  auto operator<=>(const Chain&) const = default;
};

// One card the pile can give next: chosen among `copies` cards of the pool, or from a known
// place, and the pile it leaves.
struct NextCard {
  int copies;
  // Tells whether the chance has to be shared out over the pool. A card from a known place is
  // certain to come and leaves the pool as it is.
  bool from_pool;
  int card_id;
  KnownPile after;
};

// A card of the pool at random, for an unseen place or the multiset.
void draw_from_pool(const KnownPile& pile, std::vector<NextCard>& next) {
  // Gives one entry for each id with copies left, each with its own pile that is one card shorter:
  // a pool of {3, 0, 2} gives two entries, with 3 and 2 copies.
  for (std::size_t card_id = 0; card_id < pile.pool.size(); ++card_id) {
    const int copies = pile.pool[card_id];
    if (copies <= 0) continue;
    KnownPile after = pile;
    --after.pool[card_id];
    next.push_back({copies, true, static_cast<int>(card_id), std::move(after)});
  }
}

// The next card lies at the back of `tops`, else in the multiset, else at the front of `bottoms`.
// An empty result means the pile has run out, which follow_first_attack() takes as the end of the
// attack.
std::vector<NextCard> next_cards(const KnownPile& pile) {
  std::vector<NextCard> next;
  KnownPile after = pile;
  int place = KnownPile::UNSEEN;
  if (!pile.tops.empty()) {
    place = after.tops.back();
    after.tops.pop_back();
  } else if (pile.multiset_size() > 0) {
    draw_from_pool(pile, next);
    return next;
  } else if (!pile.bottoms.empty()) {
    place = after.bottoms.front();
    after.bottoms.erase(after.bottoms.begin());
  } else {
    return next;
  }
  // `after` has already lost the place. An unseen place still needs a card from the pool, so it
  // branches over the pool of `after`; a known one has a single way to come.
  if (place == KnownPile::UNSEEN) {
    draw_from_pool(after, next);
  } else {
    next.push_back({1, false, place, std::move(after)});
  }
  return next;
}

// The choices of the pool's rolling cards a first attack can draw, up to `most` + 1.
long rolling_choices(const std::vector<CardModifier>& cards, const KnownPile& pile, long most) {
  long choices = 1;
  for (std::size_t card_id = 0; card_id < pile.pool.size() && card_id < cards.size(); ++card_id) {
    if (!cards[card_id].rolling || pile.pool[card_id] <= 0) continue;
    // An id with 2 copies can be drawn 0, 1 or 2 times and counts 3; with another id of one copy
    // that makes 3 * 2 = 6. Leaving at the first product above `most` stops it from growing
    // further.
    choices *= pile.pool[card_id] + 1;
    if (choices > most) return most + 1;
  }
  return choices;
}

int rolling_cards(const std::vector<CardModifier>& cards, const KnownPile& pile) {
  int rolling = 0;
  for (std::size_t card_id = 0; card_id < pile.pool.size() && card_id < cards.size(); ++card_id) {
    if (cards[card_id].rolling) rolling += pile.pool[card_id];
  }
  return rolling;
}

using Int = Fraction::Int;

// lcm(1..n), or nothing when it does not fit.
std::optional<Int> lcm_up_to(int n) {
  Int lcm = 1;
  for (int i = 2; i <= n; ++i) {
    // Multiplies by just what i adds: for n = 6 the factors are 2, 3, 2, 5 and 1, which gives 60.
    const Int factor = static_cast<Int>(i) / Fraction::gcd(lcm, static_cast<Int>(i));
    if (__builtin_mul_overflow(lcm, factor, &lcm)) return std::nullopt;
  }
  return lcm;
}

// n (n - 1) ... (n - count + 1), or nothing when it does not fit.
std::optional<Int> falling(int n, int count) {
  // falling(5, 3) is 5 * 4 * 3 = 60. A count of 0 gives 1, which first() needs for an attack that
  // took `most` cards.
  Int product = 1;
  for (int i = 0; i < count; ++i) {
    if (__builtin_mul_overflow(product, static_cast<Int>(n - i), &product)) return std::nullopt;
  }
  return product;
}

// Chances as whole multiples of 1 / unit, unit = F(P, most) lcm(1..P): a first attack that
// took d cards of the pool has its chance over F(P, d), the second attack's over lcm(1..P - d).
struct ExactScale {
  using Number = Int;
  int pool_size;
  int most;
  Int unit;
  Int lcm;
  Number first(Number chance_over_falling, int taken) const {
    // Widens F(P, d) to F(P, most): with P = 5, most = 3 and d = 1, a numerator over 5 is
    // multiplied by 4 * 3 to stand over 60. The factor divides F(P, most), which is known to fit,
    // so reading the optional is allowed as long as `taken` is at most `most`.
    return chance_over_falling * *falling(pool_size - taken, most - taken);
  }
  Number second(const DeckOdds& odds, std::size_t outcome) const {
    // The division must leave no remainder, so the unit of the second odds has to divide `lcm`.
    return odds.shares()[outcome] * (lcm / odds.unit());
  }
  Number certain_second() const { return lcm; }
  static Number one() { return 1; }
  // Ignores the pool size: after d draws the number is a numerator over F(P, d), and first()
  // settles the denominator later.
  static Number draw(Number chance, int copies, int) { return chance * static_cast<Int>(copies); }
};

// Offers the same calls as ExactScale, but its numbers are the chances themselves, so draw()
// divides by the pool at once and first() has nothing left to scale.
struct ApproximateScale {
  using Number = double;
  Number first(Number chance, int) const { return chance; }
  static Number second(const DeckOdds& odds, std::size_t outcome) {
    return odds.outcomes()[outcome].chance.value();
  }
  static Number certain_second() { return 1; }
  static Number one() { return 1; }
  static Number draw(Number chance, int copies, int pool) { return chance * copies / pool; }
};

// The same pile with one card id per kind of modifier: cards that do the same to an attack
// leave the same piles behind, so far fewer piles are followed.
struct ByModifier {
  std::vector<CardModifier> cards;
  KnownPile pile;
};

// Renumbers the kinds in the order they are met. If ids 0 and 1 are both a plain +1 and id 2 is a
// miss, a pool of {2, 3, 1} becomes {5, 1}, and a known top card 1 becomes 0.
ByModifier by_modifier(const std::vector<CardModifier>& cards, const KnownPile& pile) {
  ByModifier grouped;
  std::map<std::tuple<CardModifier::Kind, int, bool, bool>, int> ids;
  const auto id_of = [&](int card_id) {
    if (card_id < 0 || card_id >= static_cast<int>(cards.size())) return card_id;
    const CardModifier& card = cards[static_cast<std::size_t>(card_id)];
    const auto key = std::make_tuple(card.kind, card.add, card.rolling, card.effects);
    const auto [at, added] = ids.emplace(key, static_cast<int>(grouped.cards.size()));
    // Cards and pool grow together, so an id indexes both. A kind met only at a known place keeps
    // 0 copies in the pool.
    if (added) {
      grouped.cards.push_back(card);
      grouped.pile.pool.push_back(0);
    }
    return at->second;
  };
  for (std::size_t card_id = 0; card_id < pile.pool.size(); ++card_id) {
    if (pile.pool[card_id] <= 0) continue;
    const int id = id_of(static_cast<int>(card_id));
    grouped.pile.pool[static_cast<std::size_t>(id)] += pile.pool[card_id];
  }
  for (int card_id : pile.tops) grouped.pile.tops.push_back(id_of(card_id));
  for (int card_id : pile.bottoms) grouped.pile.bottoms.push_back(id_of(card_id));
  return grouped;
}

}  // namespace

// Fills one Part from one pile. The counting is written once as templates, and the scale passed in
// decides between whole numbers and doubles. It keeps references, so the cards and the part must
// outlive it.
class TwoAttackOdds::Builder {
 public:
  Builder(const std::vector<CardModifier>& cards, Part& part) : cards_(cards), part_(part) {}

  DeckOdds::Status run(const KnownPile& pile) {
    if (pile.cards_to_draw() == 0) return DeckOdds::Status::EMPTY;
    // The cards are already grouped here, so two ids that both roll the same +1 count as 3 choices
    // instead of 2 * 2 = 4.
    if (rolling_choices(cards_, pile, MOST_CHOICES) > MOST_CHOICES)
      return DeckOdds::Status::TOO_MANY_ROLLING;
    // With no known places the order of the cards doesn't matter, and ShuffledTwoAttacks may
    // answer directly; when it returns nothing, the general count below takes over.
    if (pile.tops.empty() && pile.bottoms.empty()) {
      if (std::optional<ShuffledTwoAttacks::Chances> chances =
              ShuffledTwoAttacks::of(cards_, pile.pool)) {
        part_.unit = chances->unit;
        part_.shares = std::move(chances->shares);
        part_.approximate = std::move(chances->approximate);
        return DeckOdds::Status::READY;
      }
    }
    const int size = pile.pool_size();
    // An attack takes at most all rolling cards of the pool and one more that ends it. Cards from
    // known places don't count, as they take nothing from the pool.
    const int most = std::min(size, rolling_cards(cards_, pile) + 1);
    const std::optional<Int> lcm = lcm_up_to(size);
    const std::optional<Int> first = falling(size, most);
    Int unit = 0;
    // The shares of all pairs add up to the unit, so once it fits, the sums made in count() fit
    // too.
    if (lcm && first && !__builtin_mul_overflow(*lcm, *first, &unit)) {
      part_.unit = unit;
      return count(pile, ExactScale{size, most, unit, *lcm}, part_.shares);
    }
    return count(pile, ApproximateScale{}, part_.approximate);
  }

  template <typename Scale, typename Number = typename Scale::Number>
  DeckOdds::Status count(const KnownPile& pile, const Scale& scale,
                         std::vector<std::pair<Pair, Number>>& pairs) {
    // The map adds up equal pairs before they are copied out in order. When the status isn't READY
    // the copy may be partial; of_known() then drops the part.
    std::map<Pair, Number> counted;
    const DeckOdds::Status status = count(pile, scale, counted);
    pairs.assign(counted.begin(), counted.end());
    return status;
  }

 private:
  CardModifier modifier_of(int card_id) const {
    if (card_id < 0 || card_id >= static_cast<int>(cards_.size())) return {};
    return cards_[static_cast<std::size_t>(card_id)];
  }

  template <typename Scale, typename Number = typename Scale::Number>
  DeckOdds::Status count(const KnownPile& pile, const Scale& scale, std::map<Pair, Number>& pairs) {
    const int size = pile.pool_size();
    const std::map<std::pair<KnownPile, AttackResult>, Number> firsts =
        follow_first_attack(pile, scale);
    std::map<KnownPile, Seconds> seconds;
    for (const auto& [ended, chance] : firsts) {
      // The second attack depends only on the pile left, so its odds are worked out once for each
      // distinct pile.
      auto known = seconds.find(ended.first);
      if (known == seconds.end())
        known = seconds.emplace(ended.first, second_attacks(ended.first)).first;
      const Seconds& second = known->second;
      if (second.status != DeckOdds::Status::READY && second.status != DeckOdds::Status::EMPTY)
        return second.status;
      // The difference in pool size is the d of ExactScale; known cards drawn on the way don't
      // change it.
      const Number first_part = scale.first(chance, size - ended.first.pool_size());
      if (second.status == DeckOdds::Status::EMPTY) {
        // With no card left there is no second attack, so the first keeps its whole chance,
        // multiplied by a certain second to stay on the same unit.
        pairs[{ended.second, std::nullopt}] += first_part * scale.certain_second();
        continue;
      }
      for (std::size_t i = 0; i < second.all.outcomes().size(); ++i) {
        const AttackOutcome& outcome = second.all.outcomes()[i];
        const Number every = scale.second(second.all, i);
        const auto bare = second.bare_index.find({outcome.kind, outcome.total});
        const Number plain =
            bare == second.bare_index.end() ? Number(0) : scale.second(second.bare, bare->second);
        if (plain != 0)
          pairs[{ended.second, AttackResult{outcome.kind, outcome.total, false}}] +=
              first_part * plain;
        // What remains after taking the bare chance away is the chance that an effect came along:
        // 5 parts in all with 2 bare leave 3. The comparison also keeps out a difference that
        // rounding of doubles made negative.
        if (every > plain) {
          pairs[{ended.second, AttackResult{outcome.kind, outcome.total, true}}] +=
              first_part * (every - plain);
        }
      }
    }
    return DeckOdds::Status::READY;
  }

  // Card by card until every chain has ended; equal chains are followed once.
  template <typename Scale, typename Number = typename Scale::Number>
  std::map<std::pair<KnownPile, AttackResult>, Number> follow_first_attack(const KnownPile& pile,
                                                                           const Scale& scale) {
    // Each round draws one card for every open chain. Take a pool of one rolling +1 and two +0:
    // the first round ends 2 of 3 and keeps 1 rolling, the second ends 1 * 2 of 3 * 2. Over F(3,
    // 2) = 6 that is 4 and 2, which add up to 6. Only rolling cards go on and each draw shortens
    // the pile, so the loop ends.
    std::map<std::pair<KnownPile, AttackResult>, Number> ended;
    std::map<Chain, Number> going;
    going[Chain{pile, 0, false}] = scale.one();
    while (!going.empty()) {
      std::map<Chain, Number> next_going;
      for (const auto& [chain, chance] : going) {
        const std::vector<NextCard> next = next_cards(chain.pile);
        // The pile ran out in the chain: the attack is what was drawn.
        if (next.empty())
          ended[{chain.pile, {AttackOutcome::Kind::TOTAL, chain.rolled, chain.effects}}] += chance;
        const int pool = chain.pile.pool_size();
        for (const NextCard& card : next) {
          const CardModifier modifier = modifier_of(card.card_id);
          const Number reached = card.from_pool ? Scale::draw(chance, card.copies, pool) : chance;
          const bool effects = chain.effects || modifier.effects;
          // A miss drops the rolled sum but keeps the effects drawn so far; a double keeps both.
          if (modifier.kind == CardModifier::Kind::MISS) {
            ended[{card.after, {AttackOutcome::Kind::MISS, 0, effects}}] += reached;
          } else if (modifier.kind == CardModifier::Kind::DOUBLE) {
            ended[{card.after, {AttackOutcome::Kind::DOUBLE, chain.rolled, effects}}] += reached;
          } else if (!modifier.rolling) {
            ended[{card.after,
                   {AttackOutcome::Kind::TOTAL, chain.rolled + modifier.add, effects}}] += reached;
          } else {
            next_going[Chain{card.after, chain.rolled + modifier.add, effects}] += reached;
          }
        }
      }
      going = std::move(next_going);
    }
    return ended;
  }

  // The second attack's odds from a pile, with every chain and without effects.
  struct Seconds {
    DeckOdds::Status status = DeckOdds::Status::EMPTY;
    DeckOdds all;
    DeckOdds bare;
    std::map<std::pair<AttackOutcome::Kind, int>, std::size_t> bare_index;
  };

  Seconds second_attacks(const KnownPile& pile) const {
    Seconds seconds;
    // Returns with the status still EMPTY, which count() turns into a pair without a second
    // attack.
    if (pile.cards_to_draw() == 0) return seconds;
    seconds.all = DeckOdds::of_known(cards_, pile);
    // Without a card that carries effects, every chain is bare.
    seconds.bare = any_effects(pile)
                       ? DeckOdds::of_known(cards_, pile, DeckOdds::Chains::WITHOUT_EFFECTS)
                       : seconds.all;
    seconds.status = seconds.all.status();
    // The bare odds may lack outcomes that need an effect card, so positions in the two lists need
    // not match; count() looks them up by kind and total.
    for (std::size_t i = 0; i < seconds.bare.outcomes().size(); ++i) {
      const AttackOutcome& outcome = seconds.bare.outcomes()[i];
      seconds.bare_index[{outcome.kind, outcome.total}] = i;
    }
    return seconds;
  }

  bool any_effects(const KnownPile& pile) const {
    for (std::size_t card_id = 0; card_id < pile.pool.size(); ++card_id) {
      if (pile.pool[card_id] > 0 && modifier_of(static_cast<int>(card_id)).effects) return true;
    }
    // Known places are not part of the pool, so they have to be searched as well.
    for (const std::vector<int>* places : {&pile.tops, &pile.bottoms}) {
      for (int card_id : *places) {
        if (modifier_of(card_id).effects) return true;
      }
    }
    return false;
  }

  const std::vector<CardModifier>& cards_;
  Part& part_;
};

TwoAttackOdds TwoAttackOdds::of_known(const std::vector<CardModifier>& cards,
                                      const KnownPile& pile) {
  const ByModifier grouped = by_modifier(cards, pile);
  TwoAttackOdds odds;
  Part part;
  // A single pile has the full weight; of() replaces it when the pile is one of several.
  part.weight = Fraction::of(1, 1);
  odds.status_ = Builder(grouped.cards, part).run(grouped.pile);
  if (odds.status_ == DeckOdds::Status::READY) odds.parts_.push_back(std::move(part));
  return odds;
}

// The player's knowledge may be several piles: their figures are weighed by their chances.
TwoAttackOdds TwoAttackOdds::of(const Deck& deck) {
  const std::vector<CardModifier> cards = DeckOdds::modifiers_of(deck);
  TwoAttackOdds odds;
  for (const auto& [weight, pile] : deck.knowledge().piles(deck)) {
    TwoAttackOdds one = of_known(cards, pile);
    odds.status_ = one.status_;
    // One pile that can't be worked out makes the whole answer unusable, since the remaining
    // weights would no longer add up to 1.
    if (one.status_ != DeckOdds::Status::READY) {
      odds.parts_.clear();
      return odds;
    }
    one.parts_.front().weight = weight;
    odds.parts_.push_back(std::move(one.parts_.front()));
  }
  return odds;
}

// The same pair can turn up in several parts with different units, so each share is made a
// fraction and weighed before it is added.
std::map<TwoAttackOdds::Pair, Fraction> TwoAttackOdds::pairs() const {
  std::map<Pair, Fraction> chances;
  for (const Part& part : parts_) {
    for (const auto& [pair, share] : part.shares)
      chances[pair] += part.weight.times(Fraction::of(share, part.unit));
    for (const auto& [pair, chance] : part.approximate)
      chances[pair] += part.weight.times(Fraction::approximately(chance));
  }
  return chances;
}

// Each pair counted `weight(first, second)` times: whole numbers over a part's unit, added up
// before the one division.
template <typename Weight>
Fraction TwoAttackOdds::sum_over(Weight weight) const {
  Fraction sum;
  for (const Part& part : parts_) {
    Fraction::Int total = 0;
    // A zero unit means there are no whole shares to divide, so the result comes from the
    // approximate sum.
    bool fits = part.unit != 0;
    double approximate = 0;
    for (const auto& [pair, share] : part.shares) {
      const std::uint64_t times = weight(pair.first, pair.second);
      Fraction::Int counted = 0;
      // With unit 12, shares 3 and 5 and weights 2 and 4, the total is 26 and the part gives
      // 26/12. After one overflow `fits` stays false and `total` is no longer used; the double
      // summed alongside takes its place.
      fits = fits && !__builtin_mul_overflow(share, static_cast<Fraction::Int>(times), &counted) &&
             !__builtin_add_overflow(total, counted, &total);
      approximate +=
          static_cast<double>(share) / static_cast<double>(part.unit) * static_cast<double>(times);
    }
    for (const auto& [pair, chance] : part.approximate)
      approximate += chance * static_cast<double>(weight(pair.first, pair.second));
    const Fraction of_part =
        fits ? Fraction::of(total, part.unit) : Fraction::approximately(approximate);
    sum += part.weight.times(of_part);
  }
  return sum;
}

namespace {

// The attack the rule picks; the first where the choice is the player's, which shares its
// kind with the second.
const AttackResult& counted(TwoAttacks mode, const AttackResult& first,
                            const std::optional<AttackResult>& second, int attack) {
  if (!second) return first;
  return AttackChoice::pick(mode, first, *second, attack) == AttackChoice::Pick::SECOND ? *second
                                                                                        : first;
}

}  // namespace

// A weight of 1 or 0 makes the sum a chance: the shares of the pairs that count, over the unit.
Fraction TwoAttackOdds::miss_chance(TwoAttacks mode, int attack) const {
  return sum_over(
      [=](const AttackResult& first, const std::optional<AttackResult>& second) -> std::uint64_t {
        return counted(mode, first, second, attack).kind == Kind::MISS ? 1 : 0;
      });
}

Fraction TwoAttackOdds::double_chance(TwoAttacks mode, int attack) const {
  return sum_over(
      [=](const AttackResult& first, const std::optional<AttackResult>& second) -> std::uint64_t {
        return counted(mode, first, second, attack).kind == Kind::DOUBLE ? 1 : 0;
      });
}

Fraction TwoAttackOdds::expected_damage(TwoAttacks mode, int attack) const {
  return sum_over([=](const AttackResult& first, const std::optional<AttackResult>& second) {
    // The figure must be zero or more, because the cast to unsigned would turn a negative one into
    // a huge weight.
    const int dealt = second ? AttackChoice::damage(mode, first, *second, attack)
                             : AttackChoice::damage_of(first, attack);
    return static_cast<std::uint64_t>(dealt);
  });
}

Fraction TwoAttackOdds::choice_chance(TwoAttacks mode, int attack) const {
  return sum_over([=](const AttackResult& first,
                      const std::optional<AttackResult>& second) -> std::uint64_t {
    // Without a second attack there is nothing to choose, so such a pair counts 0.
    return second && AttackChoice::pick(mode, first, *second, attack) == AttackChoice::Pick::YOURS
               ? 1
               : 0;
  });
}
