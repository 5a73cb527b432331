#pragma once

#include <compare>
#include <vector>

// A draw pile as the player knows it. The top stack and the bottom queue hold the cards the
// player placed there, by card id, and UNSEEN where the application put a card of the shuffled
// part without showing it. `pool` counts, per card id, every card whose place the player does
// not know: the multiset and the unseen cards together. Each unseen card is, for the player, a
// card drawn at random from the pool, so the pool and the unseen places stand for the multiset
// as if those cards had not been lifted out of it.
struct KnownPile {
  static constexpr int UNSEEN = -1;

  std::vector<int> tops;  // the last element is drawn next
  std::vector<int> pool;
  std::vector<int> bottoms;  // the first element is drawn next

  auto operator<=>(const KnownPile&) const = default;

  int pool_size() const;
  int unseen_count() const;
  // The cards of the multiset itself: the pool less the cards lifted unseen.
  int multiset_size() const { return pool_size() - unseen_count(); }
  int cards_to_draw() const;
};
