/*
 * Shows either four figures with a chart or a single message in their place. set_odds() fills the
 * figures, or hands the reason to set_message() when the deck has no odds. Each of the two undoes
 * what the other hid, so they can follow each other in any order. The text size lives in a style
 * sheet, which is built anew when the size or the theme changes.
 */
#include "ui/play/odds_figures.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <utility>

#include "ui/play/odds_chart.h"
#include "ui/play/odds_text.h"
#include "ui/theme.h"

namespace {

constexpr int FIGURE_SPACING = 16;

}  // namespace

OddsFigures::OddsFigures(const QString& prefix, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent) {
  setObjectName(prefix + QStringLiteral("Figures"));
  miss_ = make_figure(prefix + QStringLiteral("Miss"));
  double_ = make_figure(prefix + QStringLiteral("Double"));
  negative_ = make_figure(prefix + QStringLiteral("Negative"));
  damage_ = make_figure(prefix + QStringLiteral("Damage"));
  message_ = make_figure(prefix + QStringLiteral("Message"));
  message_->hide();
  chart_ = new OddsChart(this);
  chart_->setObjectName(prefix + QStringLiteral("Chart"));

  auto* numbers = new QGridLayout;
  numbers->setContentsMargins(0, 0, 0, 0);
  numbers->setHorizontalSpacing(FIGURE_SPACING);
  numbers->addWidget(miss_, 0, 0);
  numbers->addWidget(double_, 0, 1);
  numbers->addWidget(negative_, 1, 0);
  numbers->addWidget(damage_, 1, 1);
  // The message spans the same four cells as the figures, which works because one side is hidden
  // whenever the other is shown.
  numbers->addWidget(message_, 0, 0, 2, 2);
  const auto direction =
      orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  auto* layout = new QBoxLayout(direction, this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(numbers, 0);
  // The chart alone has a stretch, so it takes the space that the numbers leave.
  layout->addWidget(chart_, 1);
  // A new look sets the sheet again at the size it has.
  theme::follow(this, [this] {
    // Setting the stored size to 0 gets past the early return for an unchanged size. A size of 0
    // means that no sheet was ever set, and there is nothing to renew.
    if (const int pixels = std::exchange(text_pixels_, 0); pixels > 0) set_text_pixels(pixels);
  });
}

QLabel* OddsFigures::make_figure(const QString& name) {
  auto* figure = new QLabel(this);
  figure->setObjectName(name);
  figure->setAlignment(Qt::AlignCenter);
  figure->setTextFormat(Qt::RichText);
  figure->setAttribute(Qt::WA_TransparentForMouseEvents);
  return figure;
}

void OddsFigures::show_figure(QLabel* figure, const QString& caption, const QString& value,
                              const QString& spoken) {
  // Only the caption is escaped. The value goes in as markup, so it must not be raw text with "<"
  // or "&" in it.
  figure->setText(QStringLiteral("%1<br><b>%2</b>").arg(caption.toHtmlEscaped(), value));
  // The spoken text is given apart, without the markup of the label.
  figure->setAccessibleName(spoken);
  figure->show();
}

void OddsFigures::set_odds(const DeckOdds& odds, int attack) {
  // An empty reason means that the odds can be shown, so it is checked before any chance is read.
  const QString reason = OddsText::no_odds_reason(odds);
  if (!reason.isEmpty()) {
    set_message(reason);
    return;
  }
  message_->hide();
  const QString miss = OddsText::percent(odds.miss_chance());
  const QString doubled = OddsText::percent(odds.double_chance());
  const QString negative = OddsText::percent(odds.negative_chance());
  const QString damage = OddsText::damage(odds.expected_damage(attack));
  //: Odds captions: a null drawn (the attack misses), a double drawn, a total below 0
  show_figure(miss_, tr("Miss"), miss, tr("Chance of a miss: %1").arg(miss));
  show_figure(double_, tr("Double"), doubled, tr("Chance of a double: %1").arg(doubled));
  show_figure(negative_, tr("Negative"), negative,
              tr("Chance of a negative total: %1").arg(negative));
  show_figure(damage_, tr("Damage at %1").arg(attack), damage,
              tr("Expected damage for a base attack of %1: %2").arg(attack).arg(damage));
  chart_->set_outcomes(odds.outcomes());
}

void OddsFigures::set_message(const QString& message) {
  for (QLabel* figure : {miss_, double_, negative_, damage_}) figure->hide();
  // The labels are set to rich text, so a plain message has to be escaped; the accessible name
  // takes it as it is.
  message_->setText(message.toHtmlEscaped());
  message_->setAccessibleName(message);
  message_->show();
  // An empty list makes the chart paint nothing and clears its spoken description too.
  chart_->set_outcomes({});
}

void OddsFigures::set_text_pixels(int pixels) {
  if (pixels == text_pixels_) return;
  text_pixels_ = pixels;
  // A label a rule names takes the rule's colour, not the screen's.
  setStyleSheet(QStringLiteral("QLabel { color: %2; font-size: %1px; padding: 0px 6px; }")
                    .arg(pixels)
                    .arg(theme::text_colour().name()));
}
