/*
 * Fits window rectangles to a screen's available area, settling the size first because the
 * permitted positions depend on it.
 */
#include "app/window_placement.h"

#include <algorithm>

namespace {

int fit_start(int start, int length, int area_start, int area_length) {
  // In an area from 0 to 1920, a length of 800 may start at 1120 at the latest. A length beyond
  // the area gives `area_start`, which keeps the clamp's bounds in order.
  const int last = area_start + std::max(0, area_length - length);
  return std::clamp(start, area_start, last);
}

}  // namespace

QRect fit_on_screen(const QRect& wanted, const QRect& available, QSize minimum) {
  // The minimum comes last, so it wins over an area smaller than itself.
  const QSize size = wanted.size().boundedTo(available.size()).expandedTo(minimum);
  return QRect(fit_start(wanted.x(), size.width(), available.x(), available.width()),
               fit_start(wanted.y(), size.height(), available.y(), available.height()),
               size.width(), size.height());
}

FirstPlacement first_placement(const QRect& available, QSize default_size, QSize minimum) {
  const bool upright = available.height() > available.width();
  const QSize wanted = upright == (default_size.height() > default_size.width())
                           ? default_size
                           : default_size.transposed();
  if (wanted.width() > available.width() || wanted.height() > available.height())
    return {fit_on_screen(available, available, minimum), true};
  QRect centred(QPoint(), wanted);
  centred.moveCenter(available.center());
  return {centred, false};
}
