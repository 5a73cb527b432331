/*
 * Paints a push button by hand from its palette, its pressed state and a fill share. The setters
 * store a new value only if it differs, so repeating one costs no repaint.
 */
#include "ui/dialogs/hold_toggle.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/theme.h"

namespace {

constexpr double RIM = 2.0;
constexpr double RADIUS = 6.0;
const QColor HOLD_FILL(0x2f, 0x7d, 0x46);

}  // namespace

HoldToggle::HoldToggle(QWidget* parent) : QPushButton(parent) {}

void HoldToggle::set_caption_colour(const QColor& colour) {
  if (palette().color(QPalette::ButtonText) == colour) return;
  QPalette caption = palette();
  caption.setColor(QPalette::ButtonText, colour);
  setPalette(caption);
}

void HoldToggle::set_filled(double filled) {
  // Clamped before the comparison, so 1.2 after 1.0 counts as no change.
  filled = std::clamp(filled, 0.0, 1.0);
  if (filled == filled_) return;
  filled_ = filled;
  update();
}

QSize HoldToggle::sizeHint() const {
  const int rim = static_cast<int>(RIM);
  // The rim adds 2 on each side: a caption 60 wide and 16 high asks for 64 by 20.
  return {fontMetrics().horizontalAdvance(text()) + 2 * rim, fontMetrics().height() + 2 * rim};
}

// A hold's fill stands in place of the plate, so the part not yet filled shows the table.
void HoldToggle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A stroke straddles its path, so moving the outline in by half the rim keeps the whole rim
  // inside the widget.
  const double inset = RIM / 2;
  const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  QPainterPath plate;
  plate.addRoundedRect(outline, RADIUS - inset, RADIUS - inset);
  if (filled_ > 0.0) {
    painter.save();
    // At a width of 80, a share of 0.25 paints the left 20. The restore lifts the clip, so the rim
    // still goes all round.
    painter.setClipRect(QRectF(0, 0, width() * filled_, height()));
    painter.fillPath(plate, HOLD_FILL);
    painter.restore();
  } else {
    painter.fillPath(plate, isDown() ? theme::accent_colour() : theme::panel_colour());
  }
  painter.strokePath(plate, QPen(theme::accent_colour(), RIM));
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(rect(), Qt::AlignCenter, text());
}
