#include "ui/arrow_navigation.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace arrow_navigation {

namespace {

// Being out of line costs more than being far: a grid's next cell in line wins over a nearer
// cell that lies askew.
constexpr int OFF_LINE_WEIGHT = 3;

struct Span {
  int low;
  int high;
};

Span along(const QRect& rect, bool horizontal) {
  return horizontal ? Span{rect.left(), rect.right()} : Span{rect.top(), rect.bottom()};
}

Span across(const QRect& rect, bool horizontal) {
  return along(rect, !horizontal);
}

// How far a candidate lies past `from` in the direction, or none when it is not on that side.
// Controls that overlap along the direction by more than half of the smaller one stand in the
// same line or column, so they are not on that side.
std::optional<int> distance_ahead(const QRect& from, const QRect& to, Direction direction) {
  const bool horizontal = direction == Direction::LEFT || direction == Direction::RIGHT;
  const bool forward = direction == Direction::RIGHT || direction == Direction::DOWN;
  const Span a = along(from, horizontal);
  const Span b = along(to, horizontal);
  const int overlap = std::min(a.high, b.high) - std::max(a.low, b.low) + 1;
  const int smaller = std::min(a.high - a.low, b.high - b.low) + 1;
  if (2 * overlap > smaller) return std::nullopt;
  const int from_centre = (a.low + a.high) / 2;
  const int to_centre = (b.low + b.high) / 2;
  if (forward ? to_centre <= from_centre : to_centre >= from_centre) return std::nullopt;
  return std::max(0, forward ? b.low - a.high : a.low - b.high);
}

bool overlaps_across(const QRect& from, const QRect& to, bool horizontal) {
  const Span a = across(from, horizontal);
  const Span b = across(to, horizontal);
  return b.high >= a.low && b.low <= a.high;
}

int off_line(const QRect& from, const QRect& to, Direction direction) {
  const bool horizontal = direction == Direction::LEFT || direction == Direction::RIGHT;
  const Span a = across(from, horizontal);
  const Span b = across(to, horizontal);
  if (overlaps_across(from, to, horizontal)) {
    return std::abs((a.low + a.high) / 2 - (b.low + b.high) / 2) / 4;
  }
  return b.low > a.high ? b.low - a.high : a.low - b.high;
}

}  // namespace

std::optional<std::size_t> neighbour(const QRect& from, const std::vector<QRect>& candidates,
                                     Direction direction) {
  std::optional<std::size_t> best;
  long best_score = std::numeric_limits<long>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::optional<int> ahead = distance_ahead(from, candidates[i], direction);
    if (!ahead) continue;
    // Left and Right keep to the line: at its end the focus stays rather than jump a row.
    const bool horizontal = direction == Direction::LEFT || direction == Direction::RIGHT;
    if (horizontal && !overlaps_across(from, candidates[i], true)) continue;
    const long score = *ahead + long{OFF_LINE_WEIGHT} * off_line(from, candidates[i], direction);
    if (score < best_score) {
      best_score = score;
      best = i;
    }
  }
  return best;
}

}  // namespace arrow_navigation
