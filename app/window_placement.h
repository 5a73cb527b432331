#pragma once

#include <QRect>
#include <QSize>

// The rectangle of a remembered window placed on the screen as it is now: no larger than the
// available area, no smaller than `minimum`, and moved inside the area when it lay (partly)
// outside it, as after a monitor was unplugged.
QRect fit_on_screen(const QRect& wanted, const QRect& available, QSize minimum);

// Where the very first window opens, with nothing remembered: the default size, turned upright
// on a screen taller than wide, centred in the available area; on a screen that cannot hold
// that size, maximised over the area instead.
struct FirstPlacement {
  QRect rect;
  bool maximised = false;
};
FirstPlacement first_placement(const QRect& available, QSize default_size, QSize minimum);
