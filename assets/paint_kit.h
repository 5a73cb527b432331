#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

#include "assets/icon_art.h"

class QPainter;

// Drawing steps that cards, icons and roster badges share, so all of them speak one language.
namespace art {

// A transparent image of a logical size, drawn at PIXEL_RATIO, with a smoothing painter ready.
QImage blank_image(QSize logical_size);
void prepare(QPainter& painter);

// Maps a path designed in a GLYPH_UNITS square onto a square box.
QPainterPath fit_glyph(const QPainterPath& glyph, const QRectF& box);
// Moves a path centred on the origin to `centre`, shrunk if needed to `max_width`.
QPainterPath place_centred(const QPainterPath& path, QPointF centre, double max_width);

// Fills a shape and lays an outline of the given width around it, outside the fill.
void draw_outlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill,
                   const QColor& outline, double outline_width);

// A word on a banner across the picture; the banner's colours follow the edition.
void draw_ribbon(QPainter& painter, const QRectF& band, const QString& text, Edition edition);

QPainterPath octagon(const QRectF& rect, double chamfer);
QColor shade(QRgb hue, int factor);

}  // namespace art
