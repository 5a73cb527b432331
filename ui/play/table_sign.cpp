/*
 * Shows a line of text for a fixed time and fades it out through the alpha of its text colour.
 * show_line sets the text and refills seconds_left_, which update_frame drains and which alone
 * decides whether the sign counts as showing. The font is fitted again whenever the line, the
 * wanted pixel size or the label's own size changes.
 */
#include "ui/play/table_sign.h"

#include <QFontMetrics>
#include <QPalette>
#include <algorithm>

#include "ui/announcer.h"
#include "ui/common/play_constants.h"
#include "ui/play/caption_fit.h"
#include "ui/theme.h"

TableSign::TableSign(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("TableSign"));
  setAlignment(Qt::AlignCenter);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setWordWrap(true);
  hide();
}

void TableSign::set_text_pixels(int pixels) {
  text_pixels_ = pixels;
  fit_text();
}

void TableSign::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit_text();
}

void TableSign::fit_text() {
  // Nothing to say yet: measuring would load the bold face, which start-up does without.
  if (text_pixels_ <= 0 || text().isEmpty()) return;
  QFont fitted = font();
  fitted.setBold(true);
  fitted.setPixelSize(CaptionFit::pixels(
      fitted, text_pixels_, play::SIGN_SMALLEST_PIXELS, [this](const QFontMetrics& metrics) {
        return CaptionFit::wrapped_overflow(metrics, text(), size());
      }));
  if (fitted != font()) setFont(fitted);
}

void TableSign::show_line(const QString& line) {
  setText(line);
  setAccessibleName(line);
  fit_text();
  seconds_left_ = play::SIGN_SECONDS;
  set_opacity(1.0);
  show();
  Announcer::say(this, line);
}

// Full strength until the last part of its time, then fading to nothing.
void TableSign::update_frame(double elapsed_seconds) {
  if (!is_showing()) return;
  // The clamp lands on exactly 0.0, which the equality test below relies on.
  seconds_left_ = std::max(0.0, seconds_left_ - elapsed_seconds);
  if (seconds_left_ == 0.0) {
    hide();
    return;
  }
  // If the fade took 0.5 seconds, 0.25 left would give opacity 0.5; before the fade the quotient
  // exceeds 1 and is capped.
  set_opacity(std::min(1.0, seconds_left_ / play::SIGN_FADE_SECONDS));
}

void TableSign::set_opacity(double opacity) {
  QColor colour = theme::accent_colour();
  colour.setAlphaF(static_cast<float>(opacity));
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, colour);
  setPalette(palette);
}
