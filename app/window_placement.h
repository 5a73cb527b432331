#pragma once

#include <QRect>
#include <QSize>

// The rectangle of a remembered window placed on the screen as it is now: no larger than the
// available area, no smaller than `minimum`, and moved inside the area when it lay (partly)
// outside it, as after a monitor was unplugged.
QRect fit_on_screen(const QRect& wanted, const QRect& available, QSize minimum);
