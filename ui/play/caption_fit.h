#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <vector>

class QFontMetrics;

// The size a text takes to fit its place: the size wanted, or less where the text would not
// fit at it. Every size measured is a font engine of its own (a fontconfig match and the
// glyphs rendered at it, the dearest part of start-up after the font set-up itself), so a fit
// measures at the size wanted and goes straight to the size its overflow asks for instead of
// trying every size on the way down: a text's extent grows near linearly with its size.
class CaptionFit {
 public:
  // The factor by which a text at these metrics is too large for its place: at most 1 where it
  // fits. A size divided by it is the first guess at a size that fits.
  using Overflow = std::function<double(const QFontMetrics&)>;

  // `smallest` is the least a text gives up to; it is taken, unmeasured, when nothing larger
  // fits. A wanted size at or below it is taken as it is.
  static int pixels(QFont font, int wanted, int smallest, const Overflow& overflow);

  // One line of text in `room` pixels of width.
  static double line_overflow(const QFontMetrics& metrics, const QString& text, int room);
  // Lines that take one size together, each in its own room: the most any of them overflows.
  struct Line {
    QString text;
    int room;
  };
  static double lines_overflow(const QFontMetrics& metrics, const std::vector<Line>& lines);
  // A text wrapped at its spaces in `room`: one word wider than the room overflows as a line
  // does; a text too tall shrinks by the root of its excess, since its area goes with the
  // square of its size.
  static double wrapped_overflow(const QFontMetrics& metrics, const QString& text, QSize room);
};
