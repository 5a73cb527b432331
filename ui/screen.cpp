#include "ui/screen.h"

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
  setStyleSheet(theme::style_sheet() + own_style_);
}
