#pragma once

#include <QWidget>
#include <vector>

#include "model/deck_odds.h"

// A bar chart of the outcomes of the next attack, drawn with QPainter: one bar per outcome,
// its percentage above it and its label below, so no bar relies on its colour alone. Misses and
// negative totals are drawn warm, positive totals and doubles cool.
class OddsChart : public QWidget {
  Q_OBJECT

 public:
  explicit OddsChart(QWidget* parent = nullptr);

  void set_outcomes(const std::vector<AttackOutcome>& outcomes);
  const std::vector<AttackOutcome>& outcomes() const { return outcomes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<AttackOutcome> outcomes_;
};
