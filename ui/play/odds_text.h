#pragma once

#include <QCoreApplication>
#include <QString>

#include "model/deck_odds.h"

// The words and numbers of the odds, as a player reads them: labels for the chart, and
// sentences for screen readers.
class OddsText {
  Q_DECLARE_TR_FUNCTIONS(OddsText)

 public:
  // "Miss", "×2", "×2 +1" (a double after a rolling +1), "−1", "+0", "+3".
  static QString outcome_label(const AttackOutcome& outcome);
  // "a miss", "a double", "a double after rolling plus 1", "minus 1", "plus 0".
  static QString outcome_words(const AttackOutcome& outcome);
  // "5.0%"; "<0.1%" for a chance too small to round to a tenth; "0%" for none.
  static QString percent(const Fraction& chance);
  // "3.25".
  static QString damage(const Fraction& expected);
  // "3/20", or the decimal where the fraction is too large to keep exactly.
  static QString fraction(const Fraction& chance);
  // Why there are no figures, or empty when there are.
  static QString no_odds_reason(const DeckOdds& odds);

 private:
  static QString signed_number(int value);
  static QString signed_words(int value);
};
