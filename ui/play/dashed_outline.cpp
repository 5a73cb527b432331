/*
 * Draws a rounded outline in two passes: filled rectangles for the dashes of the four sides, then
 * pen-drawn arcs for the corners. The sides stop one radius short of each corner, where the arcs
 * take over. Each side and each arc starts its own dash pattern.
 */
#include "ui/play/dashed_outline.h"

#include <QPainter>
#include <algorithm>

namespace {

// The dashed pen's pattern, in pen widths: a dash of four, a gap of two.
constexpr double DASH = 4.0;
constexpr double GAP = 2.0;
// The painter measures arcs in sixteenths of a degree.
constexpr int QUARTER_TURN = 90 * 16;

// Dashes along a straight side from `from` to `to`, both on one line across or down.
void dash_side(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour) {
  // `from` must be the left or upper end: a length of zero or less, as when the radius takes up
  // the whole side, draws nothing.
  const bool across = from.y() == to.y();
  const double length = across ? to.x() - from.x() : to.y() - from.y();
  for (double start = 0.0; start < length; start += (DASH + GAP) * width) {
    // The last dash is cut at the end of the side. With width 2 on a length of 30, dashes start at
    // 0, 12 and 24, and the last is 6 long instead of 8.
    const double dash = std::min(DASH * width, length - start);
    // Half the width lies on either side of the line, as a pen's stroke would.
    const QRectF piece = across ? QRectF(from.x() + start, from.y() - width / 2, dash, width)
                                : QRectF(from.x() - width / 2, from.y() + start, width, dash);
    painter.fillRect(piece, colour);
  }
}

}  // namespace

void paint_dashed_outline(QPainter& painter, const QRectF& outline, double radius,
                          const QPen& pen) {
  const double width = pen.widthF();
  const QColor colour = pen.color();
  const double left = outline.left();
  const double right = outline.right();
  const double top = outline.top();
  const double bottom = outline.bottom();
  dash_side(painter, {left + radius, top}, {right - radius, top}, width, colour);
  dash_side(painter, {left + radius, bottom}, {right - radius, bottom}, width, colour);
  dash_side(painter, {left, top + radius}, {left, bottom - radius}, width, colour);
  dash_side(painter, {right, top + radius}, {right, bottom - radius}, width, colour);
  // The sides needed only the colour. The arcs change pen and antialiasing, so the caller's state
  // is saved around them.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen);
  const QSizeF corner(2 * radius, 2 * radius);
  // Angles run anticlockwise from three o'clock, so the corners go top right, top left, bottom
  // left, bottom right. Each box is the full circle's, two radii a side.
  painter.drawArc(QRectF(QPointF(right - 2 * radius, top), corner), 0, QUARTER_TURN);
  painter.drawArc(QRectF(QPointF(left, top), corner), QUARTER_TURN, QUARTER_TURN);
  painter.drawArc(QRectF(QPointF(left, bottom - 2 * radius), corner), 2 * QUARTER_TURN,
                  QUARTER_TURN);
  painter.drawArc(QRectF(QPointF(right - 2 * radius, bottom - 2 * radius), corner),
                  3 * QUARTER_TURN, QUARTER_TURN);
  painter.restore();
}
