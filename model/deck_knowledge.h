#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "model/fraction.h"
#include "model/known_pile.h"

class Deck;

// What the player knows of a deck's draw pile, so the odds tell nothing the table does not.
//
// The model. The player saw every card they placed themselves (Put on Top, Put on Bottom) and
// knows the multiset only by its counts. Two operations place cards unseen:
// - the curse's Sixth Card lifts up to five random cards of the multiset onto the top stack
//   before the curse: for the player each is a card of the shuffled part at random (UNSEEN), so
//   the next draws are exactly as likely as before the lift;
// - Undo Draw returns the card to a random place, each of the T + B places in the top stack and
//   the bottom queue with chance 1 / (N + 1) and the multiset with (R + 1) / (N + 1). The player
//   knows only that, so the knowledge becomes a mixture: one pile for each place, weighted by
//   its chance. The mixture is kept exactly rather than putting the card back into the
//   shuffled part, because the top stack and the bottom queue are ordered: a card counted as
//   shuffled would later surface where the counts said it could not, and the odds of several
//   later draws would be wrong, while the mixture costs one odds calculation per place, and
//   only while the top stack or the bottom queue holds cards (otherwise the card can only be in
//   the multiset and there is one pile).
// Each draw shows a card, which weighs every pile of the mixture by the chance that it gave
// that card (Bayes) and drops those that could not. A shuffle, a load or a change of the
// composition makes every place known again. Should the mixture grow beyond MOST_PILES, every
// place of the top stack and the bottom queue becomes unseen: the player is told less, never
// more, than they know.
//
// Each pile is a KnownPile whose pool is worked out from the deck's draw counts: the cards of
// the draw pile less those the pile places by card id.
class DeckKnowledge {
 public:
  static constexpr int MOST_PILES = 64;
  // The folder of the data folder that holds a file per deck while something is hidden.
  static constexpr const char* FOLDER = "known";

  // One place of a pile: the top stack or the bottom queue with UNSEEN or a card id, without
  // the pool, which follows from the deck.
  struct Guess {
    Fraction weight;
    std::vector<int> tops;
    std::vector<int> bottoms;
    bool operator==(const Guess&) const = default;
  };

  // The player knows the draw pile as the deck holds it.
  void know_all() { guesses_.clear(); }
  // Whether nothing is hidden, so no file is needed.
  bool knows_all() const { return guesses_.empty(); }
  const std::vector<Guess>& guesses() const { return guesses_; }

  // Told by the deck right after each of these.
  void drew(int card_id, const Deck& deck);
  void put_on_top(int card_id, const Deck& deck);
  void put_on_bottom(int card_id, const Deck& deck);
  // Told by the deck right before it places a card where the player does not see it, and
  // followed by settle() once it has.
  void will_return_at_random(int card_id, const Deck& deck);
  void will_place_sixth(int card_id, const Deck& deck);
  // Adds up equal guesses, drops those the deck rules out and scales the weights to add up
  // to 1; forgets them all when the deck's own piles are not among them.
  void settle(const Deck& deck);

  // The piles the player may be facing with their chances, adding up to 1; the deck's own
  // piles, all known, when the knowledge does not fit the deck (a file changed behind its
  // back).
  std::vector<std::pair<Fraction, KnownPile>> piles(const Deck& deck) const;

  // Our own file beside the deck file, written while something is hidden and removed
  // otherwise; a missing or unusable one means nothing is hidden.
  void save(const std::filesystem::path& path) const;
  void load(const std::filesystem::path& path, const Deck& deck);

 private:
  // Every guess starts from the deck's own piles, all known.
  void start_from(const Deck& deck);
  bool fits(const Deck& deck) const;

  std::vector<Guess> guesses_;
};
