#pragma once

#include <QWidget>

#include "model/deck_odds.h"

class OddsChart;
class QLabel;

// The figures of one draw pile's next attack: the chances of a miss, of a double and of a
// negative total, the expected damage for a base attack, and the chart of every outcome. The
// play screen's strip and the perk list's comparison both show them.
class OddsFigures : public QWidget {
  Q_OBJECT

 public:
  // `prefix` names the elements: "Odds" gives OddsMiss, OddsDouble, OddsNegative, OddsDamage.
  OddsFigures(const QString& prefix, Qt::Orientation orientation, QWidget* parent = nullptr);

  void set_odds(const DeckOdds& odds, int attack);
  // In place of figures, for a deck that has none (no deck, a count below zero).
  void set_message(const QString& message);
  // Font size of the figures in pixels; the chart follows its own height.
  void set_text_pixels(int pixels);

 private:
  QLabel* make_figure(const QString& name);
  void show_figure(QLabel* figure, const QString& caption, const QString& value,
                   const QString& spoken);

  QLabel* miss_;
  QLabel* double_;
  QLabel* negative_;
  QLabel* damage_;
  QLabel* message_;
  OddsChart* chart_;
  int text_pixels_ = 0;  // a style sheet costs a polish, so only a new size sets one
};
