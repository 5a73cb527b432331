#include "ui/screen.h"

#include <QEvent>

#include "ui/theme.h"

Screen::Screen(QWidget* parent) : QWidget(parent) {
  theme::follow(this, [this] {
    if (styled_) apply_style();
  });
}

// Built and styled before Qt shows it, so that its layout, its resize handling and its first
// frame all see its widgets with the sheet's fonts and margins.
void Screen::setVisible(bool visible) {
  if (visible) ensure_built();
  if (visible && !styled_) {
    styled_ = true;
    apply_style();
    prepare_first_show();
    scale_.apply_to(this);
    scale_changed();
  } else if (visible && !follow_size()) {
    // Rows made while the screen was hidden take its scale.
    scale_.apply_to(this);
  }
  QWidget::setVisible(visible);
}

void Screen::ensure_built() {
  if (built_) return;
  built_ = true;
  build();
}

void Screen::build_unless_deferred() {
  if (deferring_ == 0) ensure_built();
}

void Screen::set_own_style(const QString& rules) {
  own_style_ = rules;
  if (styled_) apply_style();
}

void Screen::apply_style() {
  scale_ = ScreenScale(size()).stepped();
  scale_.mark(this);
  setStyleSheet(scale_.sheet(theme::style_sheet() + own_style_));
}

// Before the screen's own resize handling, which lays its parts out at the new scale.
bool Screen::event(QEvent* event) {
  if (event->type() == QEvent::Resize) follow_size();
  return QWidget::event(event);
}

bool Screen::follow_size() {
  if (!styled_ || ScreenScale(size()).stepped() == scale_) return false;
  apply_style();
  scale_.apply_to(this);
  scale_changed();
  return true;
}
