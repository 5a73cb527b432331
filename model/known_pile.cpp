/*
 * Sums card counts afresh from the three vectors on each call.
 */
#include "model/known_pile.h"

#include <algorithm>
#include <numeric>

int KnownPile::pool_size() const {
  return std::accumulate(pool.begin(), pool.end(), 0);
}

int KnownPile::unseen_count() const {
  const auto unseen = [](const std::vector<int>& places) {
    return static_cast<int>(std::count(places.begin(), places.end(), UNSEEN));
  };
  return unseen(tops) + unseen(bottoms);
}

int KnownPile::cards_to_draw() const {
  // Unseen cards count by place, not again in the pool: tops {UNSEEN}, pool total 5, no bottoms
  // gives 1 + 4 + 0.
  return static_cast<int>(tops.size()) + multiset_size() + static_cast<int>(bottoms.size());
}
