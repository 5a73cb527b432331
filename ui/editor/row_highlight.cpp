#include "ui/editor/row_highlight.h"

#include <QPainter>

#include "ui/feedback_timing.h"
#include "ui/theme.h"

namespace {

constexpr int FRAME_WIDTH = 4;
constexpr double RADIUS = 10.0;

}  // namespace

RowHighlight::RowHighlight(QWidget* list) : QWidget(list), pulse_(feedback::HIGHLIGHT_SECONDS) {
  setObjectName(QStringLiteral("RowHighlight"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void RowHighlight::light(QWidget* row) {
  row_ = row;
  pulse_.start();
  follow_row();
  show();
  raise();
}

void RowHighlight::put_out() {
  pulse_.stop();
  hide();
}

void RowHighlight::update_frame(double elapsed_seconds) {
  if (!pulse_.running()) return;
  pulse_.advance(elapsed_seconds);
  if (!pulse_.running() || row_ == nullptr) {
    put_out();
    return;
  }
  follow_row();
  update();
}

// The row may move while lit: the list re-flows its columns when the window changes.
void RowHighlight::follow_row() {
  if (row_ != nullptr) setGeometry(row_->geometry());
}

void RowHighlight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor frame = theme::accent_colour();
  // Full for most of the time, then fading, so it reads as a frame and not as a flicker.
  frame.setAlphaF(std::min(1.0, 2.0 * pulse_.level()));
  painter.setPen(QPen(frame, FRAME_WIDTH));
  painter.setBrush(Qt::NoBrush);
  const double inset = FRAME_WIDTH / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), RADIUS, RADIUS);
}
