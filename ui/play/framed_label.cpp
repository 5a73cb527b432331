/*
 * Paints a rounded frame and then lets QLabel draw the text over it, with margins reserved only
 * for the dashed kind.
 */
#include "ui/play/framed_label.h"

#include <QPainter>

#include "ui/play/dashed_outline.h"

namespace {

constexpr double DASHED_LINE = 2.0;
// The text keeps clear of a dashed outline by this much inside the line.
constexpr int DASHED_PADDING = 8;

}  // namespace

FramedLabel::FramedLabel(Frame frame, QColor (*colour)(), int radius, QWidget* parent)
    : QLabel(parent), frame_(frame), colour_(colour), radius_(radius) {
  if (frame_ == Frame::DASHED) {
    const int margin = static_cast<int>(DASHED_LINE) + DASHED_PADDING;
    setContentsMargins(margin, margin, margin, margin);
  }
}

void FramedLabel::paintEvent(QPaintEvent* event) {
  {
    // The inner block ends this painter before QLabel opens its own on the same widget, as only
    // one may be active at a time.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (frame_ == Frame::DASHED) {
      // A pen straddles its path, so moving in by 1 pixel keeps the whole 2-pixel line inside.
      const double inset = DASHED_LINE / 2;
      paint_dashed_outline(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                           radius_ - inset, QPen(colour_(), DASHED_LINE, Qt::DashLine));
    } else {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour_());
      painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
    }
  }
  QLabel::paintEvent(event);
}
