#pragma once

#include <QPainterPath>
#include <QString>
#include <initializer_list>

#include "assets/icon_art.h"

// The silhouettes of every glyph as filled paths in a square of GLYPH_UNITS, so that one shape
// serves every size and both editions' styles (solid in the base edition, coloured in QV).
namespace art {

QPainterPath glyph_path(Glyph glyph);

// Path builders shared by the glyphs and the drawn roster pictures.
QPainterPath stroked(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath circle(QPointF centre, double radius);
QPainterPath rounded(QRectF rect, double radius);
QPainterPath line(QPointF from, QPointF to);

// The point at `degrees` counter-clockwise from the right on a circle (y grows downwards).
QPointF on_circle(QPointF centre, double radius, double degrees);

// A polygon with equal sides whose first corner lies `turn_degrees` counter-clockwise from the
// right.
QPainterPath regular_polygon(QPointF centre, double radius, int corners, double turn_degrees);

// A line of text as a filled path whose bounding box is centred on the origin.
QPainterPath text_path(const QString& text, double pixel_height, bool serif = false);

}  // namespace art
