#include "ui/arrow_navigation.h"

#include <gtest/gtest.h>

namespace {

using arrow_navigation::Direction;
using arrow_navigation::neighbour;

constexpr int CELL = 50;
constexpr int GAP = 10;

// Cells of a grid, row by row, `columns` wide; the last row may be short.
std::vector<QRect> grid(int cells, int columns, QPoint corner = {0, 0}) {
  std::vector<QRect> rects;
  for (int i = 0; i < cells; ++i) {
    rects.emplace_back(corner.x() + (i % columns) * (CELL + GAP),
                       corner.y() + (i / columns) * (CELL + GAP), CELL, CELL);
  }
  return rects;
}

struct ArrowCase {
  int from;
  Direction direction;
  int expected;  // -1: none, the focus stays
};

class GridArrowTest : public ::testing::TestWithParam<ArrowCase> {};

// A grid of 3 columns with a short last row: 0 1 2 / 3 4 5 / 6 7.
TEST_P(GridArrowTest, ArrowMovesOneCellInLine) {
  const std::vector<QRect> cells = grid(8, 3);
  std::vector<QRect> others = cells;
  others.erase(others.begin() + GetParam().from);
  const auto found = neighbour(cells[GetParam().from], others, GetParam().direction);
  const int expected = GetParam().expected;
  if (expected < 0) {
    EXPECT_FALSE(found.has_value());
    return;
  }
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(others[*found], cells[expected]);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeColumns, GridArrowTest,
    ::testing::Values(ArrowCase{4, Direction::RIGHT, 5}, ArrowCase{4, Direction::LEFT, 3},
                      ArrowCase{4, Direction::UP, 1}, ArrowCase{4, Direction::DOWN, 7},
                      ArrowCase{2, Direction::RIGHT, -1}, ArrowCase{0, Direction::UP, -1},
                      ArrowCase{5, Direction::DOWN, 7}, ArrowCase{7, Direction::RIGHT, -1},
                      ArrowCase{6, Direction::UP, 3}));

TEST(ArrowNavigationTest, AControlInLineWinsOverANearerOneAskew) {
  const QRect from(0, 0, CELL, CELL);
  const QRect in_line(0, 200, CELL, CELL);
  const QRect askew(300, 70, CELL, CELL);
  const auto found = neighbour(from, {askew, in_line}, Direction::DOWN);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, 1u);
}

// A wide button above a grid, as Done stands above the roster: Up from any cell reaches it.
TEST(ArrowNavigationTest, UpFromAGridReachesTheButtonAboveIt) {
  const std::vector<QRect> cells = grid(4, 4, {0, 100});
  const QRect button(150, 0, 120, CELL);
  for (const QRect& cell : cells) {
    const auto found = neighbour(cell, {button}, Direction::UP);
    EXPECT_TRUE(found.has_value());
  }
}

TEST(ArrowNavigationTest, NothingToMoveToGivesNone) {
  EXPECT_FALSE(neighbour(QRect(0, 0, CELL, CELL), {}, Direction::LEFT).has_value());
}

}  // namespace
