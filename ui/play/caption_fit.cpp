/*
 * Finds a pixel size at which a text fits by turning the overflow measured at one size into the
 * next guess. The overflow functions return the extent needed over the room given, and pixels()
 * repeats its caller's measure until that is at most 1 or the floor is reached.
 */
#include "ui/play/caption_fit.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double ratio(int needed, int room) {
  if (needed <= 0) return 0.0;
  // Infinity makes the next guess in pixels() zero, which ends its loop, so text without room
  // takes `smallest`.
  if (room <= 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(needed) / room;
}

}  // namespace

int CaptionFit::pixels(QFont font, int wanted, int smallest, const Overflow& overflow) {
  if (wanted <= smallest) return wanted;
  int pixels = wanted;
  while (pixels > smallest) {
    font.setPixelSize(pixels);
    const double over = overflow(QFontMetrics(font));
    // With 30 wanted and an overflow of 1.5, the next size measured is min(29, 20) = 20.
    if (over <= 1.0) return pixels;
    // At least a pixel smaller each time: hinting rounds advances, so a guess may still
    // overflow by a little.
    pixels = std::min(pixels - 1, static_cast<int>(pixels / over));
  }
  return smallest;
}

double CaptionFit::line_overflow(const QFontMetrics& metrics, const QString& text, int room) {
  return ratio(metrics.horizontalAdvance(text), room);
}

double CaptionFit::lines_overflow(const QFontMetrics& metrics, const std::vector<Line>& lines) {
  double over = 0.0;
  for (const Line& line : lines)
    over = std::max(over, line_overflow(metrics, line.text, line.room));
  return over;
}

double CaptionFit::wrapped_overflow(const QFontMetrics& metrics, const QString& text, QSize room) {
  double over = 0.0;
  for (const QString& word : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    over = std::max(over, line_overflow(metrics, word, room.width()));
  // The rectangle is very tall so that the width alone shapes the wrapping; that width stays at
  // least 1 even for an empty room.
  const QRect wrapped =
      metrics.boundingRect(QRect(0, 0, std::max(room.width(), 1), 0xffff), Qt::TextWordWrap, text);
  // Twice too tall gives 1.41, so size 40 is followed by 28 and not by 20.
  return std::max(over, std::sqrt(ratio(wrapped.height(), room.height())));
}
