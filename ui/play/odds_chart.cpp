#include "ui/play/odds_chart.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "ui/play/odds_constants.h"
#include "ui/play/odds_text.h"
#include "ui/theme.h"

namespace {

QColor bar_colour(const AttackOutcome& outcome) {
  switch (outcome.kind) {
    case AttackOutcome::Kind::MISS:
      return odds::MISS_COLOUR;
    case AttackOutcome::Kind::DOUBLE:
      return odds::DOUBLE_COLOUR;
    case AttackOutcome::Kind::TOTAL:
      break;
  }
  if (outcome.total < 0) return odds::NEGATIVE_COLOUR;
  if (outcome.total == 0) return odds::ZERO_COLOUR;
  return odds::POSITIVE_COLOUR;
}

}  // namespace

OddsChart::OddsChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OddsChart"));
  setAccessibleName(tr("Chances of each outcome"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OddsChart::set_outcomes(const std::vector<AttackOutcome>& outcomes) {
  outcomes_ = outcomes;
  QStringList parts;
  for (const AttackOutcome& outcome : outcomes_)
    parts.append(
        //: An outcome of the next attack and its chance: "plus 1: 25%"
        tr("%1: %2").arg(OddsText::outcome_words(outcome), OddsText::percent(outcome.chance)));
  setAccessibleDescription(parts.join(QStringLiteral(", ")));
  update();
}

void OddsChart::paintEvent(QPaintEvent*) {
  if (outcomes_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int count = static_cast<int>(outcomes_.size());
  const double slot = width() / double(count);
  const int label_height = std::max(10, height() / 6);
  // A percentage such as "33.3%" in bold needs nearly four times the font size across.
  const int font_pixels = std::min(label_height * 4 / 5, static_cast<int>(slot / 3.8));
  QFont font = painter.font();
  font.setPixelSize(std::max(8, font_pixels));
  font.setBold(true);
  painter.setFont(font);

  double highest = 0;
  for (const AttackOutcome& outcome : outcomes_)
    highest = std::max(highest, outcome.chance.value());
  const int bar_room = height() - 2 * label_height;
  for (int i = 0; i < count; ++i) {
    const AttackOutcome& outcome = outcomes_[static_cast<std::size_t>(i)];
    const double share = highest > 0 ? outcome.chance.value() / highest : 0;
    const int bar_height = std::max(1, static_cast<int>(bar_room * share));
    const QRectF column(i * slot, 0, slot, height());
    const QRectF bar(column.left() + slot * 0.15, label_height + bar_room - bar_height, slot * 0.7,
                     bar_height);
    painter.fillRect(bar, bar_colour(outcome));
    painter.setPen(theme::text_colour());
    painter.drawText(QRectF(column.left(), bar.top() - label_height, slot, label_height),
                     Qt::AlignCenter, OddsText::percent(outcome.chance));
    painter.drawText(QRectF(column.left(), height() - label_height, slot, label_height),
                     Qt::AlignCenter, OddsText::outcome_label(outcome));
  }
}
