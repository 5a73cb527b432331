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
  ~RollingWays();
  RollingWays(const RollingWays&) = delete;
  RollingWays& operator=(const RollingWays&) = delete;

  int most() const { return most_; }
  // The lowest and one past the highest sum that k of the cards can add up to.
  int lowest_sum(int k) const { return lowest_[static_cast<std::size_t>(k)]; }
  int end_sum(int k) const { return end_[static_cast<std::size_t>(k)]; }
  // The lowest sum and one past the highest of any row.
  int lowest_of_all() const;
  int end_of_all() const;
  // Ways to choose k cards adding up to sum; 0 outside the rows or the sums.
  double ways(int k, int sum) const;
  // Row k from its lowest sum on, end_sum(k) - lowest_sum(k) entries.
  const double* row(int k) const;
  // Rows first_k to last_k, row k times factors[k - first_k], added by sum into `into`, which
  // holds the sums from lowest_of_all() on.
  void add_rows(int first_k, int last_k, const double* factors, double* into) const;

 private:
  void find_bands(const std::array<int, ADD_VALUES>& rolling);
  // Rows past the middle are those before it read backwards, written out only when asked for.
  bool is_mirrored(int k) const;
  void mirror_row(int k) const;
  // Where sum s of row k is held: each row holds the sums of its band, one after the other,
  // with zeros between them.
  std::size_t at(int k, int sum) const {
    return static_cast<std::size_t>(start_[static_cast<std::size_t>(k)] + sum - lowest_sum(k));
  }

  int most_;
  int total_ = 0;                       // rolling cards
  int counted_ = 0;                     // rows up to this are counted, the rest mirrored
  mutable std::vector<double> ways_;    // rows past those counted hold what the last count left
  mutable std::vector<bool> mirrored_;  // by k: a mirrored row written out
  std::vector<int> values_below_;       // by i: the i lowest values of the cards added up
  std::vector<int> start_;              // by k: where row k begins
  std::vector<int> lowest_;             // by k: the k lowest values added up
  std::vector<int> end_;                // by k: the k highest values added up, plus one
};
