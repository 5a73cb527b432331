#pragma once

#include <array>
#include <vector>

// Rolling and plain modifiers add -2 to +4: seven values, indexed from the lowest.
inline constexpr int LOWEST_ADD = -2;
inline constexpr int HIGHEST_ADD = 4;
inline constexpr int ADD_VALUES = HIGHEST_ADD - LOWEST_ADD + 1;

// The ways to choose k of a pile's rolling cards adding up to s, for every k up to a limit: a
// knapsack over the rolling cards with a length and a sum per state, built value by value so
// the work grows with the cube of the number of rolling cards rather than with the number of
// draw orders. The counts are doubles: whole numbers held exactly while they stay below 2^53,
// which holds for every k of up to 56 rolling cards (C(56, 28) < 2^53).
class RollingWays {
 public:
  static constexpr int EXACT_ROLLING = 56;

  // `rolling[slot]` cards add slot + LOWEST_ADD each; rows 0 to `most` are worked out.
  RollingWays(const std::array<int, ADD_VALUES>& rolling, int most);

  int most() const { return most_; }
  // The lowest and one past the highest sum that row k can hold.
  int lowest_sum(int k) const { return LOWEST_ADD * k; }
  int end_sum(int k) const { return HIGHEST_ADD * k + 1; }
  // Ways to choose k cards adding up to sum; 0 outside the rows or the sums.
  double ways(int k, int sum) const;
  // Row k from its lowest sum on, end_sum(k) - lowest_sum(k) entries.
  const double* row(int k) const;

 private:
  int most_;
  int width_;
  std::vector<double> ways_;  // row k at k * width_, sum s at s - LOWEST_ADD * k
};
