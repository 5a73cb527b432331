/*
 * Keeps a wrapping label at a fixed width, worked out again whenever a new caption or a font or
 * style change may alter its widest word.
 */
#include "ui/editor/wrapped_caption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

WrappedCaption::WrappedCaption(int width, QWidget* parent) : QLabel(parent), column_width_(width) {
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setFixedWidth(width);
}

void WrappedCaption::set_caption(const QString& text) {
  setText(text);
  fit_widest_word();
}

QSize WrappedCaption::minimumSizeHint() const {
  return QSize(maximumWidth(), heightForWidth(maximumWidth()));
}

void WrappedCaption::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    fit_widest_word();
}

void WrappedCaption::fit_widest_word() {
  const QFontMetrics metrics = fontMetrics();
  int widest = 0;
  for (const QString& word : text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  const int around = width() - contentsRect().width() + 2 * margin();
  // Starts from the column's width, not the present one, so a shorter text narrows the label
  // again: column 100, word 130 and 4 around it give 134, and a short word then brings back 100.
  const int wanted = std::max(column_width_, widest + around);
  if (wanted != maximumWidth()) setFixedWidth(wanted);
}
