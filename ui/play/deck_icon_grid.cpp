#include "ui/play/deck_icon_grid.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {

constexpr int ROWS = 2;
// A name's text as a share of its cell's side, and the least it shrinks to so a long one fits.
constexpr double NAME_SHARE = 0.2;
constexpr int SMALLEST_NAME_PIXELS = 8;

}  // namespace

DeckIconGrid::DeckIconGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DeckIconGrid"));
}

void DeckIconGrid::add(QWidget* widget) {
  widget->setParent(this);
  widgets_.push_back(widget);
  auto* name = new QLabel(this);
  name->setObjectName(QStringLiteral("DeckBarName"));
  name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  name->setAttribute(Qt::WA_TransparentForMouseEvents);
  name->hide();
  names_.push_back(name);
  lay_out();
}

void DeckIconGrid::set_name(int index, const QString& name) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return;
  names_[static_cast<std::size_t>(index)]->setText(name);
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
  const int shown = static_cast<int>(
      std::count_if(widgets_.begin(), widgets_.end(), [](QWidget* w) { return !w->isHidden(); }));
  const bool one_row = shown <= columns_;
  int slot = 0;
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    QWidget* widget = widgets_[i];
    if (widget->isHidden()) {
      names_[i]->hide();
      continue;
    }
    const int row = slot / columns_;
    const int column = slot % columns_;
    widget->setGeometry(column * cell + gap / 2, row * cell + gap / 2, cell - gap, cell - gap);
    place_name(names_[i], QRect(column * cell, cell, cell, cell / 2), one_row);
    ++slot;
  }
}

// As large as its share of the cell, smaller only where the name would not fit its width.
void DeckIconGrid::place_name(QLabel* name, const QRect& cell, bool shown) {
  name->setVisible(shown && !name->text().isEmpty());
  if (name->isHidden()) return;
  QFont font = name->font();
  int pixels = std::max(SMALLEST_NAME_PIXELS, static_cast<int>(cell.height() * 2 * NAME_SHARE));
  for (; pixels > SMALLEST_NAME_PIXELS; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(name->text()) <= cell.width() - 2) break;
  }
  font.setPixelSize(pixels);
  name->setFont(font);
  name->setGeometry(cell.left(), cell.top(), cell.width(),
                    std::min(cell.height(), QFontMetrics(font).height() + 2));
}
