#include "model/rolling_ways.h"

#include <algorithm>
#include <limits>

RollingWays::RollingWays(const std::array<int, ADD_VALUES>& rolling, int most)
    : most_(std::max(most, 0)) {
  find_bands(rolling);
  ways_.assign(static_cast<std::size_t>(start_.back()), 0.0);
  ways_[0] = 1;
  // The sums the values so far reach, by k: narrower than a row's band until the last value.
  std::vector<int> reach_low(static_cast<std::size_t>(most_ + 1), 0);
  std::vector<int> reach_end(static_cast<std::size_t>(most_ + 1), 1);
  int drawn = 0;
  for (int slot = 0; slot < ADD_VALUES; ++slot) {
    const int copies = rolling[static_cast<std::size_t>(slot)];
    if (copies <= 0) continue;
    const int add = slot + LOWEST_ADD;
    // In place from the longest row down: row k gathers from the shorter rows, which are still
    // those of the cards before this value.
    const int top = std::min(drawn + copies, most_);
    for (int k = top; k >= 1; --k) {
      double choose = 1;  // C(copies, taken)
      for (int taken = 1; taken <= std::min(copies, k); ++taken) {
        choose = choose * (copies - taken + 1) / taken;
        const int from_k = k - taken;
        if (from_k > drawn) continue;  // rows the earlier values do not reach
        const int shift = taken * add;
        const int first = reach_low[static_cast<std::size_t>(from_k)];
        const int end = reach_end[static_cast<std::size_t>(from_k)];
        const double* from = ways_.data() + at(from_k, first);
        double* into = ways_.data() + at(k, first + shift);
        for (int i = 0; i < end - first; ++i) into[i] += choose * from[i];
      }
    }
    // Values come from the lowest, so this one is the highest yet: k cards reach from the
    // lowest choice of the earlier values and this one to as many of this one as there are.
    for (int k = top; k >= 1; --k) {
      const int low = reach_low[static_cast<std::size_t>(k)];
      int new_low = k <= drawn ? low : std::numeric_limits<int>::max();
      int new_end = std::numeric_limits<int>::min();
      for (int taken = std::max(0, k - drawn); taken <= std::min(copies, k); ++taken) {
        const int from_k = k - taken;
        new_low = std::min(new_low, reach_low[static_cast<std::size_t>(from_k)] + taken * add);
        new_end = std::max(new_end, reach_end[static_cast<std::size_t>(from_k)] + taken * add);
      }
      reach_low[static_cast<std::size_t>(k)] = new_low;
      reach_end[static_cast<std::size_t>(k)] = new_end;
    }
    drawn += copies;
  }
}

void RollingWays::find_bands(const std::array<int, ADD_VALUES>& rolling) {
  std::vector<int> values;
  for (int slot = 0; slot < ADD_VALUES; ++slot)
    values.insert(values.end(), static_cast<std::size_t>(std::max(rolling[slot], 0)),
                  slot + LOWEST_ADD);
  lowest_.assign(1, 0);
  end_.assign(1, 1);
  for (int k = 1; k <= most_; ++k) {
    const int low =
        k <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(k - 1)] : 0;
    const int high = k <= static_cast<int>(values.size())
                         ? values[values.size() - static_cast<std::size_t>(k)]
                         : 0;
    lowest_.push_back(lowest_.back() + low);
    end_.push_back(end_.back() + high);
  }
  start_.assign(1, 0);
  for (int k = 0; k <= most_; ++k) start_.push_back(start_.back() + end_sum(k) - lowest_sum(k));
}

int RollingWays::lowest_of_all() const {
  return *std::min_element(lowest_.begin(), lowest_.end());
}

int RollingWays::end_of_all() const {
  return *std::max_element(end_.begin(), end_.end());
}

double RollingWays::ways(int k, int sum) const {
  if (k < 0 || k > most_ || sum < lowest_sum(k) || sum >= end_sum(k)) return 0;
  return ways_[at(k, sum)];
}

const double* RollingWays::row(int k) const {
  return ways_.data() + start_[static_cast<std::size_t>(k)];
}
