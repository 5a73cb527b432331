#pragma once

#include <QWidget>

#include "model/attack_choice.h"

class QLabel;
class TwoAttackOdds;

// Beside the figures of a single draw: the chances of a miss and a double and the expected
// damage with advantage and with disadvantage, one line each.
class TwoAttackFigures : public QWidget {
  Q_OBJECT

 public:
  // `prefix` names the elements: "Odds" gives OddsAdvantage and OddsDisadvantage.
  explicit TwoAttackFigures(const QString& prefix, QWidget* parent = nullptr);

  void set_odds(const TwoAttackOdds& odds, int attack);
  // No figures: the single draw's figures say why.
  void clear();

  // "Advantage", "Disadvantage".
  static QString mode_name(TwoAttacks mode);

 private:
  void show_mode(QLabel* line, TwoAttacks mode, const TwoAttackOdds& odds, int attack);

  QLabel* advantage_;
  QLabel* disadvantage_;
};
