#include "model/rolling_ways.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// The ways counted card by card, the plain way: every card either joins a choice or does not.
std::vector<std::vector<double>> ways_card_by_card(const std::array<int, ADD_VALUES>& rolling,
                                                   int most, int lowest, int end) {
  std::vector<std::vector<double>> ways(
      static_cast<std::size_t>(most + 1),
      std::vector<double>(static_cast<std::size_t>(end - lowest)));
  ways[0][static_cast<std::size_t>(-lowest)] = 1;
  for (int slot = 0; slot < ADD_VALUES; ++slot) {
    for (int copy = 0; copy < rolling[static_cast<std::size_t>(slot)]; ++copy) {
      const int add = slot + LOWEST_ADD;
      for (int k = most; k >= 1; --k) {
        for (int sum = end - 1; sum >= lowest; --sum) {
          const int from = sum - add - lowest;
          if (from < 0 || from >= end - lowest) continue;
          ways[static_cast<std::size_t>(k)][static_cast<std::size_t>(sum - lowest)] +=
              ways[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(from)];
        }
      }
    }
  }
  return ways;
}

struct Pile {
  std::string name;
  std::array<int, ADD_VALUES> rolling;  // by value from -2 to +4
  int most;
  int total() const {
    int cards = 0;
    for (int copies : rolling) cards += copies;
    return cards;
  }
};

// Piles whose rows are wide and narrow, long and short: many copies of one value after another
// give rows one sum wide, a spread gives wide ones, and the rows past the middle are those
// before it read backwards.
const std::vector<Pile>& piles() {
  static const std::vector<Pile> all = {
      {"one of each", {1, 1, 1, 1, 1, 1, 1}, 7},
      {"one value", {0, 0, 0, 40, 0, 0, 0}, 40},
      {"spread", {6, 6, 5, 5, 6, 6, 6}, 40},
      {"spread to the exact limit", {8, 8, 8, 8, 8, 8, 8}, 56},
      {"the two ends", {28, 0, 0, 0, 0, 0, 28}, 56},
      {"few low, many high", {3, 0, 13, 0, 0, 0, 40}, 56},
      {"rows up to a limit", {5, 0, 9, 0, 7, 0, 9}, 12},
      {"rows past every card", {2, 0, 0, 1, 0, 0, 2}, 9},
      {"none", {0, 0, 0, 0, 0, 0, 0}, 3},
      {"a hundred spread", {15, 15, 14, 14, 14, 14, 14}, 100},
      {"a hundred at the ends", {50, 0, 0, 0, 0, 0, 50}, 100},
  };
  return all;
}

// Whole numbers are held exactly up to 2^53, which the exact odds rely on; past it, as closely
// as doubles go.
void expect_count(double got, double want, bool exact) {
  if (exact) {
    EXPECT_EQ(got, want);
  } else {
    EXPECT_NEAR(got, want, want * 1e-12);
  }
}

TEST(RollingWays, CountsEveryChoiceOfEveryLength) {
  for (const Pile& pile : piles()) {
    SCOPED_TRACE(pile.name);
    const RollingWays ways(pile.rolling, pile.most);
    const int lowest = ways.lowest_of_all() - 3;
    const int end = ways.end_of_all() + 3;
    const auto expected = ways_card_by_card(pile.rolling, pile.most, lowest, end);
    const bool exact = pile.total() <= RollingWays::EXACT_ROLLING;
    for (int k = 0; k <= pile.most; ++k) {
      SCOPED_TRACE("k " + std::to_string(k));
      const auto& row = expected[static_cast<std::size_t>(k)];
      for (int sum = lowest; sum < end; ++sum)
        expect_count(ways.ways(k, sum), row[static_cast<std::size_t>(sum - lowest)], exact);
      // The row itself, as the walk reads it: the band and nothing outside it.
      for (int sum = lowest; sum < end; ++sum) {
        const bool in_band = sum >= ways.lowest_sum(k) && sum < ways.end_sum(k);
        if (!in_band) {
          EXPECT_EQ(row[static_cast<std::size_t>(sum - lowest)], 0) << sum;
          continue;
        }
        expect_count(ways.row(k)[sum - ways.lowest_sum(k)],
                     row[static_cast<std::size_t>(sum - lowest)], exact);
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// Weighted runs of rows added into sums that already hold something, as the walk gathers how a
// chain ends: from the first row, from the middle, past it, and a single row.
TEST(RollingWays, AddsWeightedRunsOfRows) {
  for (const Pile& pile : piles()) {
    SCOPED_TRACE(pile.name);
    const RollingWays ways(pile.rolling, pile.most);
    const int lowest = ways.lowest_of_all();
    const int end = ways.end_of_all();
    const auto expected = ways_card_by_card(pile.rolling, pile.most, lowest, end);
    const bool exact = pile.total() <= 40;  // sums of weighted rows stay below 2^53
    const int middle = pile.most / 2;
    for (const auto& [first, last] : std::vector<std::pair<int, int>>{
             {0, pile.most}, {middle, pile.most}, {1, middle}, {middle, middle}}) {
      SCOPED_TRACE(std::to_string(first) + " to " + std::to_string(last));
      std::vector<double> factors;
      for (int k = first; k <= last; ++k) factors.push_back(1 + k % 5);
      std::vector<double> into(static_cast<std::size_t>(end - lowest));
      for (std::size_t i = 0; i < into.size(); ++i) into[i] = static_cast<double>(i % 3);
      std::vector<double> want = into;
      for (int k = first; k <= last; ++k) {
        for (std::size_t i = 0; i < want.size(); ++i)
          want[i] += factors[static_cast<std::size_t>(k - first)] *
                     expected[static_cast<std::size_t>(k)][i];
      }
      ways.add_rows(first, last, factors.data(), into.data());
      for (std::size_t i = 0; i < into.size(); ++i) expect_count(into[i], want[i], exact);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
