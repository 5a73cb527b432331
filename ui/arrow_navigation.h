#pragma once

#include <QRect>
#include <optional>
#include <vector>

// Where an arrow key takes the focus among controls laid out on a screen: to the nearest
// control on that side, preferring the one most in line with the focused control, so that in a
// grid the arrows move by one cell. Left and Right keep to the line; Up and Down reach the next
// line even where it is shorter. Geometry only, so it holds for any grid the screens build.
namespace arrow_navigation {

enum class Direction { LEFT, RIGHT, UP, DOWN };

// The index in `candidates` of the control an arrow reaches from `from`; none at the edge.
std::optional<std::size_t> neighbour(const QRect& from, const std::vector<QRect>& candidates,
                                     Direction direction);

}  // namespace arrow_navigation
