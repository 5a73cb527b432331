/*
 * Keeps a weighted list of the draw piles the player could be facing and updates it as cards are
 * drawn or placed. An empty list means that nothing is hidden, and the deck's own piles are used
 * instead. Hidden placements create or widen the list before the deck changes, while draws and
 * open placements adjust it afterwards. Nearly every path ends in settle(), which restores the
 * rules the rest relies on: distinct guesses that the deck allows, with weights adding up to 1.
 * The shuffled part is not stored but derived from the deck's counts.
 */
#include "model/deck_knowledge.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>

#include "model/deck.h"
#include "platform/settings_file.h"

namespace {

using Guess = DeckKnowledge::Guess;
using Value = platform::SettingsFile::Value;

constexpr std::string_view SECTION = "known";
constexpr int UNSEEN = KnownPile::UNSEEN;
// The curse of Sixth Card goes after this many cards where the pile allows.
constexpr int CARDS_BEFORE_SIXTH = 5;

// Cards per card id in the whole draw pile.
std::vector<int> draw_counts(const Deck& deck) {
  // Starts from the multiset and adds the ordered cards: remaining {2, 1}, tops {0} and bottoms
  // {1} give {3, 2}.
  std::vector<int> counts = deck.get_remaining();
  for (const std::vector<int>* pile : {&deck.get_tops(), &deck.get_bottoms()}) {
    for (int card_id : *pile) {
      if (card_id >= 0 && card_id < static_cast<int>(counts.size()))
        ++counts[static_cast<std::size_t>(card_id)];
    }
  }
  return counts;
}

// The cards whose place the guess does not know; empty when it places more of a kind than
// the draw pile holds.
std::optional<std::vector<int>> pool_of(const Guess& guess, std::vector<int> counts) {
  // Works on its own copy of the counts. An UNSEEN place takes nothing off, so its card stays in
  // the pool: counts {3, 2} with tops {UNSEEN, 0} leave {2, 2}, one of which lies in the unseen
  // place.
  for (const std::vector<int>* pile : {&guess.tops, &guess.bottoms}) {
    for (int card_id : *pile) {
      if (card_id == UNSEEN) continue;
      if (card_id < 0 || card_id >= static_cast<int>(counts.size())) return std::nullopt;
      if (--counts[static_cast<std::size_t>(card_id)] < 0) return std::nullopt;
    }
  }
  return counts;
}

// Unseen places count too, so the draw count less this is the size of the multiset under the
// guess.
int placed(const Guess& guess) {
  return static_cast<int>(guess.tops.size() + guess.bottoms.size());
}

int sum(const std::vector<int>& counts) {
  return std::accumulate(counts.begin(), counts.end(), 0);
}

// The chance that this guess gave `card_id` as the next card, taking it off the guess.
Fraction draw_from(Guess& guess, int card_id, const std::vector<int>& counts_before) {
  // Taken before any place is removed from the guess; afterwards a known top card would wrongly
  // count as part of the pool.
  const auto pool = pool_of(guess, counts_before);
  if (!pool) return {};
  const int unseen =
      static_cast<int>(std::count(guess.tops.begin(), guess.tops.end(), UNSEEN) +
                       std::count(guess.bottoms.begin(), guess.bottoms.end(), UNSEEN));
  // The pool also covers the unseen places, so they come off: a pool of 7 with 2 unseen places
  // leaves 5 cards in the multiset.
  const int multiset = sum(*pool) - unseen;
  int place = card_id;
  // The draw order is the back of tops, then the multiset, then the front of bottoms. A draw from
  // the multiset leaves the guess as it is, because the deck's counts already show the card gone.
  if (!guess.tops.empty()) {
    place = guess.tops.back();
    guess.tops.pop_back();
  } else if (multiset > 0) {
    place = UNSEEN;
  } else if (!guess.bottoms.empty()) {
    place = guess.bottoms.front();
    guess.bottoms.erase(guess.bottoms.begin());
  } else {
    return {};
  }
  // A known place either gave exactly this card or rules the guess out with a chance of zero.
  if (place != UNSEEN) return place == card_id ? Fraction::of(1, 1) : Fraction();
  // A card of the pool at random: the multiset and the unseen cards are alike to the player.
  if (card_id < 0 || card_id >= static_cast<int>(pool->size())) return {};
  // With a pool of {2, 2}, card 0 comes with chance 2/4.
  return Fraction::of(static_cast<Fraction::Int>((*pool)[static_cast<std::size_t>(card_id)]),
                      static_cast<Fraction::Int>(sum(*pool)));
}

// Four entries: two for the weight, then tops and bottoms. Exact weights are written as digit
// strings because their 128-bit parts do not fit a plain number; an approximate weight is a number
// followed by null, which is how read_guess() tells the two apart.
Value guess_value(const Guess& guess) {
  const Fraction& weight = guess.weight;
  Value value = Value::array();
  if (weight.is_exact()) {
    value.push_back(Fraction::digits(weight.numerator()));
    value.push_back(Fraction::digits(weight.denominator()));
  } else {
    value.push_back(weight.value());
    value.push_back(nullptr);
  }
  value.push_back(guess.tops);
  value.push_back(guess.bottoms);
  return value;
}

std::optional<Fraction::Int> read_digits(const Value& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  // Any 38 digits stay below 2^128, so the loop cannot overflow; 39 digits could.
  if (text.empty() || text.size() > 38) return std::nullopt;
  Fraction::Int number = 0;
  for (char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + static_cast<Fraction::Int>(digit - '0');
  }
  return number;
}

std::optional<std::vector<int>> read_places(const Value& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<int> places;
  for (const Value& place : value) {
    const auto card_id = platform::SettingsFile::to_int(place);
    // Only the lower bound is checked here. Ids beyond the deck's card kinds are caught by
    // pool_of() when load() settles the guesses.
    if (!card_id || *card_id < UNSEEN) return std::nullopt;
    places.push_back(*card_id);
  }
  return places;
}

std::optional<Guess> read_guess(const Value& value) {
  if (!value.is_array() || value.size() != 4) return std::nullopt;
  Guess guess;
  if (value[0].is_number() && value[1].is_null()) {
    guess.weight = Fraction::approximately(value[0].get<long double>());
  } else {
    const auto numerator = read_digits(value[0]);
    const auto denominator = read_digits(value[1]);
    // A zero denominator is refused before a fraction is made of it.
    if (!numerator || !denominator || *denominator == 0) return std::nullopt;
    guess.weight = Fraction::of(*numerator, *denominator);
  }
  auto tops = read_places(value[2]);
  auto bottoms = read_places(value[3]);
  if (!tops || !bottoms) return std::nullopt;
  guess.tops = std::move(*tops);
  guess.bottoms = std::move(*bottoms);
  return guess;
}

}  // namespace

// Guesses already present are kept, so hidden placements build on each other. It has to run before
// the deck moves the card, or the new place would be recorded as known.
void DeckKnowledge::start_from(const Deck& deck) {
  if (guesses_.empty())
    guesses_.push_back({Fraction::of(1, 1), deck.get_tops(), deck.get_bottoms()});
}

void DeckKnowledge::drew(int card_id, const Deck& deck) {
  if (guesses_.empty()) return;
  std::vector<int> counts = draw_counts(deck);
  // The deck has already given the card up, so it is put back to get the counts as they stood
  // before the draw.
  if (card_id >= 0 && card_id < static_cast<int>(counts.size()))
    ++counts[static_cast<std::size_t>(card_id)];
  // Each weight is multiplied by the chance that its pile gave this card, and settle() scales the
  // results. Two guesses of 1/2 that give the card with chances 1 and 1/4 become 1/2 and 1/8, then
  // 4/5 and 1/5.
  for (Guess& guess : guesses_)
    guess.weight = guess.weight.times(draw_from(guess, card_id, counts));
  settle(deck);
}

void DeckKnowledge::put_on_top(int card_id, const Deck& deck) {
  if (guesses_.empty()) return;
  // The back of tops is the next card drawn. With no guesses the deck's own piles already show the
  // card, hence the early return.
  for (Guess& guess : guesses_) guess.tops.push_back(card_id);
  settle(deck);
}

void DeckKnowledge::put_on_bottom(int card_id, const Deck& deck) {
  if (guesses_.empty()) return;
  // The back of bottoms is drawn last.
  for (Guess& guess : guesses_) guess.bottoms.push_back(card_id);
  settle(deck);
}

void DeckKnowledge::will_return_at_random(int card_id, const Deck& deck) {
  // With nothing on the top stack or the bottom queue the card can only go to the multiset.
  if (guesses_.empty() && deck.get_tops().empty() && deck.get_bottoms().empty()) return;
  start_from(deck);
  const int draw_count = deck.get_draw_count();
  // With 1 card on top, 3 in the multiset and 1 at the bottom, each ordered place weighs 1/6 and
  // the multiset 4/6, which together make the whole weight of the guess.
  const Fraction one_place = Fraction::of(1, static_cast<Fraction::Int>(draw_count + 1));
  std::vector<Guess> spread;
  for (const Guess& guess : guesses_) {
    const Fraction place_weight = guess.weight.times(one_place);
    // The member pointer lets one loop serve both piles. The card goes in front of each existing
    // entry and never past the back, giving one new guess per entry.
    const auto insert_everywhere = [&](std::vector<int> Guess::*pile) {
      for (std::size_t at = 0; at < (guess.*pile).size(); ++at) {
        Guess moved = guess;
        (moved.*pile).insert((moved.*pile).begin() + static_cast<std::ptrdiff_t>(at), card_id);
        moved.weight = place_weight;
        spread.push_back(std::move(moved));
      }
    };
    insert_everywhere(&Guess::tops);
    insert_everywhere(&Guess::bottoms);
    Guess shuffled = guess;
    const int multiset = draw_count - placed(guess);
    shuffled.weight = place_weight.times(static_cast<std::uint64_t>(multiset + 1));
    // This guess keeps its piles unchanged: the returned card joins its pool through the deck's
    // counts once the deck has placed it.
    spread.push_back(std::move(shuffled));
  }
  // Not settled here, because the deck does not hold the card yet and its counts would rule out
  // the guesses that place it.
  guesses_ = std::move(spread);
}

void DeckKnowledge::will_place_sixth(int card_id, const Deck& deck) {
  start_from(deck);
  const int draw_count = deck.get_draw_count();
  for (Guess& guess : guesses_) {
    const int multiset = draw_count - placed(guess);
    // The cards drawn before the bottom queue is reached. With 1 on top and 2 in the multiset that
    // is 3, so the curse goes behind the first two bottom cards, or at the end of a shorter queue.
    const int before_bottoms = multiset + static_cast<int>(guess.tops.size());
    if (before_bottoms < CARDS_BEFORE_SIXTH) {
      const int at =
          std::min(CARDS_BEFORE_SIXTH - before_bottoms, static_cast<int>(guess.bottoms.size()));
      guess.bottoms.insert(guess.bottoms.begin() + at, card_id);
      continue;
    }
    // The deck lifts cards of the multiset at random: the player sees none of them.
    int left = multiset;
    // Lifted cards go under the stack, at its front. One top card and 6 in the multiset give four
    // UNSEEN places, and the curse beneath them is drawn sixth. A stack of five or more lifts
    // nothing, and the curse goes under all of it.
    while (static_cast<int>(guess.tops.size()) < CARDS_BEFORE_SIXTH && left > 0) {
      guess.tops.insert(guess.tops.begin(), UNSEEN);
      --left;
    }
    guess.tops.insert(guess.tops.begin(), card_id);
  }
}

// The order of the steps matters: impossible guesses go first so that they take no share of the
// weight, and equal ones are merged before the count is held against MOST_PILES.
void DeckKnowledge::settle(const Deck& deck) {
  const std::vector<int> counts = draw_counts(deck);
  const int draw_count = deck.get_draw_count();
  std::erase_if(guesses_, [&](const Guess& guess) {
    return guess.weight.is_zero() || placed(guess) > draw_count || !pool_of(guess, counts);
  });
  // Sorted by piles alone, so equal guesses become neighbours and the merge need only look at the
  // last one kept.
  std::sort(guesses_.begin(), guesses_.end(), [](const Guess& a, const Guess& b) {
    return std::tie(a.tops, a.bottoms) < std::tie(b.tops, b.bottoms);
  });
  std::vector<Guess> merged;
  for (Guess& guess : guesses_) {
    if (!merged.empty() && merged.back().tops == guess.tops &&
        merged.back().bottoms == guess.bottoms) {
      merged.back().weight += guess.weight;
    } else {
      merged.push_back(std::move(guess));
    }
  }
  guesses_ = std::move(merged);
  Fraction total;
  for (const Guess& guess : guesses_) total += guess.weight;
  // Guesses of zero weight are already gone, so the total is zero only when no guess is left and
  // nothing is divided.
  for (Guess& guess : guesses_) guess.weight = guess.weight.over(total);
  if (static_cast<int>(guesses_.size()) > MOST_PILES) {
    // The single guess keeps the lengths of the deck's piles, which fits() requires, and its
    // unseen places match whatever lies there.
    guesses_ = {{Fraction::of(1, 1), std::vector<int>(deck.get_tops().size(), UNSEEN),
                 std::vector<int>(deck.get_bottoms().size(), UNSEEN)}};
  }
  // Nothing hidden any more: the deck's own piles say it all.
  if (guesses_.size() == 1 && guesses_.front().tops == deck.get_tops() &&
      guesses_.front().bottoms == deck.get_bottoms()) {
    guesses_.clear();
  }
  // Falling back to an empty list means the deck's own piles count as fully known.
  if (!fits(deck)) guesses_.clear();
}

// The deck's own piles must be one of the guesses: same lengths, and every known place holding
// the card the deck has there.
bool DeckKnowledge::fits(const Deck& deck) const {
  if (guesses_.empty()) return true;
  const auto matches = [](const std::vector<int>& guessed, const std::vector<int>& real) {
    if (guessed.size() != real.size()) return false;
    for (std::size_t i = 0; i < real.size(); ++i) {
      if (guessed[i] != UNSEEN && guessed[i] != real[i]) return false;
    }
    return true;
  };
  return std::any_of(guesses_.begin(), guesses_.end(), [&](const Guess& guess) {
    return matches(guess.tops, deck.get_tops()) && matches(guess.bottoms, deck.get_bottoms());
  });
}

std::vector<std::pair<Fraction, KnownPile>> DeckKnowledge::piles(const Deck& deck) const {
  const std::vector<int> counts = draw_counts(deck);
  std::vector<std::pair<Fraction, KnownPile>> known;
  if (fits(deck)) {
    for (const Guess& guess : guesses_) {
      auto pool = pool_of(guess, counts);
      if (!pool) continue;
      known.push_back({guess.weight, KnownPile{guess.tops, std::move(*pool), guess.bottoms}});
    }
  }
  // Reached both when nothing is hidden and when the guesses do not fit, so callers get at least
  // one pile.
  if (known.empty())
    known.push_back(
        {Fraction::of(1, 1), KnownPile{deck.get_tops(), deck.get_remaining(), deck.get_bottoms()}});
  return known;
}

void DeckKnowledge::save(const std::filesystem::path& path) const {
  // A file left behind would bring old guesses back at the next load. The error is ignored because
  // there is often no file to remove.
  if (guesses_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return;
  }
  Value guesses = Value::array();
  for (const Guess& guess : guesses_) guesses.push_back(guess_value(guess));
  platform::SettingsFile file;
  file.set(SECTION, "version", 1);
  file.set(SECTION, "piles", std::move(guesses));
  file.save(path);
}

void DeckKnowledge::load(const std::filesystem::path& path, const Deck& deck) {
  // Cleared first, so each early return below leaves everything known.
  guesses_.clear();
  platform::SettingsFile file;
  if (!file.load(path)) return;
  const Value& stored = file.get(SECTION, "piles");
  if (!stored.is_array() || stored.size() > static_cast<std::size_t>(MOST_PILES)) return;
  for (const Value& value : stored) {
    auto guess = read_guess(value);
    if (!guess) {
      // One unusable guess discards them all: scaling the rest up to 1 would give false odds.
      guesses_.clear();
      return;
    }
    guesses_.push_back(std::move(*guess));
  }
  // Checks the stored guesses against the deck as it is now and scales their weights.
  settle(deck);
}
