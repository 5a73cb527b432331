/*
 * Paints a rounded plate from a cached pixmap. Each paint checks the cache against the asked size
 * and pixel ratio, redraws it if either differs, then copies or stretches it.
 */
#include "ui/common/card_plate.h"

#include <QPainter>

#include "ui/common/play_constants.h"

CardPlate::CardPlate(QColor rim, QColor fill, double rim_width)
    : rim_(rim), fill_(fill), rim_width_(rim_width) {}

void CardPlate::set_colours(QColor rim, QColor fill) {
  if (rim == rim_ && fill == fill_) return;
  rim_ = rim;
  fill_ = fill;
  // A null pixmap has an empty size, which no size that gets past paint's first check equals, so
  // the next paint redraws it.
  pixmap_ = QPixmap();
}

void CardPlate::paint(QPainter& painter, const QRect& target, QSize natural, qreal pixel_ratio) {
  if (target.isEmpty() || natural.isEmpty()) return;
  if (pixmap_.deviceIndependentSize() != QSizeF(natural) ||
      pixmap_.devicePixelRatio() != pixel_ratio) {
    draw(natural, pixel_ratio);
  }
  if (target.size() == natural) {
    painter.drawPixmap(target.topLeft(), pixmap_);
  } else {
    painter.drawPixmap(target, pixmap_);
  }
}

void CardPlate::draw(QSize natural, qreal pixel_ratio) {
  pixmap_ = QPixmap(natural * pixel_ratio);
  pixmap_.setDevicePixelRatio(pixel_ratio);
  pixmap_.fill(Qt::transparent);
  QPainter painter(&pixmap_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const QRectF card(QPointF(0, 0), QSizeF(natural));
  const double radius = natural.width() * play::CARD_RADIUS;
  painter.setBrush(rim_);
  painter.drawRoundedRect(card, radius, radius);
  if (rim_width_ <= 0.0) return;
  // With a width of 100 and a rim_width_ of 0.04, the rim is 4, the outer radius 6 and the inner
  // 4.2.
  const double rim = natural.width() * rim_width_;
  painter.setBrush(fill_);
  painter.drawRoundedRect(card.adjusted(rim, rim, -rim, -rim), radius * 0.7, radius * 0.7);
}
