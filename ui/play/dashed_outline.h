#pragma once

#include <QPen>
#include <QRectF>

class QPainter;

// A dashed rounded outline as the painter's dashed pen draws one, made faster: the straight
// sides' dashes are plain rectangles, and only the four corners go through the painter's
// dashing, which took more than a millisecond for the outline of a whole card.
void paint_dashed_outline(QPainter& painter, const QRectF& outline, double radius, const QPen& pen);
