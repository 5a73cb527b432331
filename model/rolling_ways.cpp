#include "model/rolling_ways.h"

#include <algorithm>

RollingWays::RollingWays(const std::array<int, ADD_VALUES>& rolling, int most)
    : most_(std::max(most, 0)), width_((HIGHEST_ADD - LOWEST_ADD) * most_ + 1) {
  ways_.assign(static_cast<std::size_t>((most_ + 1) * width_), 0.0);
  ways_[0] = 1;
  // Rows hold their sums from LOWEST_ADD * k on; a card adding `add` to a choice of k cards
  // moves it to row k + 1 at offset + (add - LOWEST_ADD).
  int drawn = 0;
  for (int slot = 0; slot < ADD_VALUES; ++slot) {
    const int copies = rolling[static_cast<std::size_t>(slot)];
    if (copies <= 0) continue;
    const int shift = slot;  // add - LOWEST_ADD
    // In place from the longest row down: row k gathers from the shorter rows, which are still
    // those of the cards before this value.
    const int top = std::min(drawn + copies, most_);
    for (int k = top; k >= 1; --k) {
      double* to = ways_.data() + static_cast<std::size_t>(k * width_);
      double choose = 1;  // C(copies, taken)
      for (int taken = 1; taken <= std::min(copies, k); ++taken) {
        choose = choose * (copies - taken + 1) / taken;
        const int from_k = k - taken;
        if (from_k > drawn) continue;
        const double* from = ways_.data() + static_cast<std::size_t>(from_k * width_);
        const int length = (HIGHEST_ADD - LOWEST_ADD) * from_k + 1;
        const int offset = taken * shift;
        for (int i = 0; i < length; ++i) to[offset + i] += choose * from[i];
      }
    }
    drawn += copies;
  }
}

double RollingWays::ways(int k, int sum) const {
  if (k < 0 || k > most_ || sum < lowest_sum(k) || sum >= end_sum(k)) return 0;
  return row(k)[sum - lowest_sum(k)];
}

const double* RollingWays::row(int k) const {
  return ways_.data() + static_cast<std::size_t>(k * width_);
}
