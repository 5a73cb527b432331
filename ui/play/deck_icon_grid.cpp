#include "ui/play/deck_icon_grid.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "ui/play/caption_fit.h"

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

void DeckIconGrid::set_names(const QStringList& names, int columns) {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    const auto index = static_cast<qsizetype>(i);
    names_[i]->setText(index < names.size() ? names[index] : QString());
  }
  columns_ = std::max(1, columns);
  lay_out();
}

void DeckIconGrid::set_name_pixels(int pixels) {
  if (pixels == name_pixels_) return;
  name_pixels_ = pixels;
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
  std::vector<NamePlace> places;
  int slot = 0;
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    QWidget* widget = widgets_[i];
    QLabel* name = names_[i];
    const bool name_shown = !widget->isHidden() && one_row && !name->text().isEmpty();
    if (!name_shown) name->hide();
    if (widget->isHidden()) continue;
    const int row = slot / columns_;
    const int column = slot % columns_;
    widget->setGeometry(column * cell + gap / 2, row * cell + gap / 2, cell - gap, cell - gap);
    if (name_shown) places.push_back({name, QRect(column * cell, cell, cell, cell / 2)});
    ++slot;
  }
  place_names(places);
}

// The names read as the screen's other labels do, at their size, no larger than their share
// of the cell; all at one size, smaller only where one would not fit its width.
void DeckIconGrid::place_names(const std::vector<NamePlace>& places) {
  if (places.empty()) return;
  const int cell_height = places.front().cell.height();
  int wanted = static_cast<int>(cell_height * 2 * NAME_SHARE);
  if (name_pixels_ > 0) wanted = std::min(wanted, name_pixels_);
  wanted = std::max(SMALLEST_NAME_PIXELS, wanted);
  std::vector<CaptionFit::Line> lines;
  lines.reserve(places.size());
  for (const NamePlace& place : places)
    lines.push_back({place.name->text(), place.cell.width() - 2});
  QFont font = places.front().name->font();
  font.setPixelSize(
      CaptionFit::pixels(font, wanted, SMALLEST_NAME_PIXELS, [&lines](const QFontMetrics& metrics) {
        return CaptionFit::lines_overflow(metrics, lines);
      }));
  const int line = std::min(cell_height, QFontMetrics(font).height() + 2);
  for (const NamePlace& place : places) {
    if (font != place.name->font()) place.name->setFont(font);
    place.name->setGeometry(place.cell.left(), place.cell.top(), place.cell.width(), line);
    // Only once placed: a label shown without a size first sizes itself to its text at the
    // screen's own font, a font engine the name never uses.
    place.name->show();
  }
}
