/*
 * Holds the drawing helpers that icons share: creating a canvas, fitting paths into place,
 * outlining them and drawing the label ribbon. Shapes are transformed as paths before they are
 * painted, so they stay sharp at any size.
 */
#include "assets/paint_kit.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include "assets/art_style.h"
#include "assets/glyph_paths.h"

namespace art {

QImage blank_image(QSize logical_size) {
  QImage image(logical_size * PIXEL_RATIO, QImage::Format_ARGB32_Premultiplied);
  // Lets a painter work in logical units while the image holds PIXEL_RATIO times as many pixels
  // each way.
  image.setDevicePixelRatio(PIXEL_RATIO);
  // A new QImage has undefined contents until it is filled.
  image.fill(Qt::transparent);
  return image;
}

void prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

QPainterPath fit_glyph(const QPainterPath& glyph, const QRectF& box) {
  QTransform fit;
  fit.translate(box.left(), box.top());
  fit.scale(box.width() / GLYPH_UNITS, box.height() / GLYPH_UNITS);
  return fit.map(glyph);
}

// Expects a path centred on the origin, as text_path returns. It only ever shrinks: a width of 40
// with a limit of 26 gives the factor 0.65.
QPainterPath place_centred(const QPainterPath& path, QPointF centre, double max_width) {
  const QRectF bounds = path.boundingRect();
  const double factor = bounds.width() > max_width ? max_width / bounds.width() : 1.0;
  QTransform place;
  place.translate(centre.x(), centre.y());
  place.scale(factor, factor);
  return place.map(path);
}

void draw_outlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill,
                   const QColor& outline, double outline_width) {
  painter.save();
  if (outline_width > 0) {
    // The pen is twice as wide because the fill then covers its inner half. A width of zero skips
    // this step, as Qt would still draw a hairline.
    painter.setPen(QPen(outline, 2 * outline_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(shape);
  painter.restore();
}

void draw_ribbon(QPainter& painter, const QRectF& band, const QString& text, Edition edition) {
  const bool qv = edition == Edition::qv;
  const double radius = band.height() * (qv ? 0.12 : 0.35);
  painter.save();
  painter.setPen(QPen(qv ? QColor(QV_SLATE) : QColor(GLYPH_CREAM), band.height() * 0.08));
  painter.setBrush(qv ? QColor(QV_SILVER) : QColor(RIM_DARK));
  painter.drawRoundedRect(band, radius, radius);
  painter.restore();
  const QPainterPath word = place_centred(text_path(text, band.height() * 0.5), band.center(),
                                          band.width() - band.height() * 0.6);
  draw_outlined(painter, word, qv ? QColor(QV_SLATE) : QColor(GLYPH_CREAM), Qt::transparent, 0);
}

QPainterPath octagon(const QRectF& rect, double chamfer) {
  QPainterPath path;
  path.addPolygon(QPolygonF({
      {rect.left() + chamfer, rect.top()},
      {rect.right() - chamfer, rect.top()},
      {rect.right(), rect.top() + chamfer},
      {rect.right(), rect.bottom() - chamfer},
      {rect.right() - chamfer, rect.bottom()},
      {rect.left() + chamfer, rect.bottom()},
      {rect.left(), rect.bottom() - chamfer},
      {rect.left(), rect.top() + chamfer},
  }));
  // addPolygon leaves the outline open, so this adds the eighth edge.
  path.closeSubpath();
  return path;
}

// The factor is a percentage above zero: 130 lightens, while 75 becomes darker(133).
QColor shade(QRgb hue, int factor) {
  return factor >= 100 ? QColor(hue).lighter(factor) : QColor(hue).darker(100 * 100 / factor);
}

}  // namespace art
