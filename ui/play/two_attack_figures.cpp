#include "ui/play/two_attack_figures.h"

#include <QLabel>
#include <QVBoxLayout>

#include "model/two_attack_odds.h"
#include "ui/play/odds_text.h"

TwoAttackFigures::TwoAttackFigures(const QString& prefix, QWidget* parent) : QWidget(parent) {
  setObjectName(prefix + QStringLiteral("TwoAttacks"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  for (QLabel** line : {&advantage_, &disadvantage_}) {
    *line = new QLabel(this);
    (*line)->setTextFormat(Qt::RichText);
    (*line)->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(*line);
  }
  advantage_->setObjectName(prefix + QStringLiteral("Advantage"));
  disadvantage_->setObjectName(prefix + QStringLiteral("Disadvantage"));
}

QString TwoAttackFigures::mode_name(TwoAttacks mode) {
  return mode == TwoAttacks::ADVANTAGE ? tr("Advantage") : tr("Disadvantage");
}

void TwoAttackFigures::show_mode(QLabel* line, TwoAttacks mode, const TwoAttackOdds& odds,
                                 int attack) {
  const QString miss = OddsText::percent(odds.miss_chance(mode, attack));
  const QString doubled = OddsText::percent(odds.double_chance(mode, attack));
  const QString damage = OddsText::damage(odds.expected_damage(mode, attack));
  // The times sign ends its literal: lupdate reads a \u escape on past four digits, and would
  // file the text under another character than the one shown.
  //: A figure of the odds of two attacks: the double card is written "×2"
  line->setText(tr("%1: miss %2, \u00d7"
                   "2 %3, damage <b>%4</b>")
                    .arg(mode_name(mode).toHtmlEscaped(), miss, doubled, damage));
  line->setAccessibleName(
      tr("%1: chance of a miss %2, of a double %3, expected damage at attack %4: %5")
          .arg(mode_name(mode), miss, doubled)
          .arg(attack)
          .arg(damage));
  line->show();
}

void TwoAttackFigures::set_odds(const TwoAttackOdds& odds, int attack) {
  if (odds.status() != DeckOdds::Status::READY) {
    clear();
    return;
  }
  show_mode(advantage_, TwoAttacks::ADVANTAGE, odds, attack);
  show_mode(disadvantage_, TwoAttacks::DISADVANTAGE, odds, attack);
}

void TwoAttackFigures::clear() {
  advantage_->hide();
  disadvantage_->hide();
}
