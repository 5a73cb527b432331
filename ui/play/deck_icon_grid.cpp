#include "ui/play/deck_icon_grid.h"

#include <algorithm>

namespace {

constexpr int ROWS = 2;

}  // namespace

DeckIconGrid::DeckIconGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DeckIconGrid"));
}

void DeckIconGrid::add(QWidget* widget) {
  widget->setParent(this);
  widgets_.push_back(widget);
  lay_out();
}

void DeckIconGrid::set_column_count(int columns) {
  columns_ = std::max(1, columns);
  lay_out();
}

void DeckIconGrid::resizeEvent(QResizeEvent*) {
  lay_out();
}

void DeckIconGrid::lay_out() {
  const int cell = std::min(width() / std::max(columns_, 1), height() / ROWS);
  const int gap = cell / 10;
  int slot = 0;
  for (QWidget* widget : widgets_) {
    if (widget->isHidden()) continue;
    const int row = slot / columns_;
    const int column = slot % columns_;
    widget->setGeometry(column * cell + gap / 2, row * cell + gap / 2, cell - gap, cell - gap);
    ++slot;
  }
}
