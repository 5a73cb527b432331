#include "model/rolling_ways.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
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

// Every count of every row, and nothing beside the bands, for piles whose rows are wide and
// narrow, long and short: many copies of one value after another give rows one sum wide, a
// spread gives wide ones, and the rows past the middle are those before it read backwards.
TEST(RollingWays, CountsEveryChoiceOfEveryLength) {
  struct Case {
    std::string name;
    std::array<int, ADD_VALUES> rolling;  // by value from -2 to +4
    int most;
  };
  const std::vector<Case> cases = {
      {"one of each", {1, 1, 1, 1, 1, 1, 1}, 7},
      {"one value", {0, 0, 0, 40, 0, 0, 0}, 40},
      {"spread to the exact limit", {8, 8, 8, 8, 8, 8, 8}, 56},
      {"the two ends", {28, 0, 0, 0, 0, 0, 28}, 56},
      {"few low, many high", {3, 0, 13, 0, 0, 0, 40}, 56},
      {"rows up to a limit", {5, 0, 9, 0, 7, 0, 9}, 12},
      {"rows past every card", {2, 0, 0, 1, 0, 0, 2}, 9},
      {"none", {0, 0, 0, 0, 0, 0, 0}, 3},
      {"a hundred spread", {15, 15, 14, 14, 14, 14, 14}, 100},
      {"a hundred at the ends", {50, 0, 0, 0, 0, 0, 50}, 100},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    int total = 0;
    for (int copies : test.rolling) total += copies;
    const RollingWays ways(test.rolling, test.most);
    const int lowest = ways.lowest_of_all() - 3;
    const int end = ways.end_of_all() + 3;
    const auto expected = ways_card_by_card(test.rolling, test.most, lowest, end);
    for (int k = 0; k <= test.most; ++k) {
      for (int sum = lowest; sum < end; ++sum) {
        const double want =
            expected[static_cast<std::size_t>(k)][static_cast<std::size_t>(sum - lowest)];
        const double got = ways.ways(k, sum);
        // Whole numbers are held exactly up to 2^53, which the exact odds rely on.
        if (total <= RollingWays::EXACT_ROLLING) {
          ASSERT_EQ(got, want) << "k " << k << " sum " << sum;
        } else {
          ASSERT_NEAR(got, want, want * 1e-12) << "k " << k << " sum " << sum;
        }
      }
    }
  }
}

}  // namespace
