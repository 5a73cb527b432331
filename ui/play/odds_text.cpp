/*
 * Turns odds outcomes and fractions into display text, in two parallel forms: compact signs and
 * spelled-out words. Both forms switch on the outcome's kind, and a plain total breaks out to the
 * signed number at the end. Rounded figures are formatted through the default QLocale, while an
 * exact fraction keeps the text the model gives it.
 */
#include "ui/play/odds_text.h"

#include <QLocale>

QString OddsText::signed_number(int value) {
  // A true minus sign reads better at arm's length than a hyphen.
  return value < 0 ? QStringLiteral("\u2212%1").arg(-value) : QStringLiteral("+%1").arg(value);
}

QString OddsText::signed_words(int value) {
  // Zero takes the plus branch. A negative value is negated first, since the word already carries
  // its sign.
  return value < 0 ? tr("minus %1").arg(-value) : tr("plus %1").arg(value);
}

QString OddsText::outcome_label(const AttackOutcome& outcome) {
  switch (outcome.kind) {
    case AttackOutcome::Kind::MISS:
      return tr("Miss");
    case AttackOutcome::Kind::DOUBLE:
      // The card's own sign in every language, as the signed numbers are (and lupdate reads
      // "\u00d72" as one character, so a translation of it would never be found).
      return outcome.total == 0 ? QStringLiteral("\u00d72")
                                : QStringLiteral("\u00d72 %1").arg(signed_number(outcome.total));
    case AttackOutcome::Kind::TOTAL:
      break;
  }
  return signed_number(outcome.total);
}

QString OddsText::outcome_words(const AttackOutcome& outcome) {
  switch (outcome.kind) {
    case AttackOutcome::Kind::MISS:
      return tr("a miss");
    case AttackOutcome::Kind::DOUBLE:
      return outcome.total == 0 ? tr("a double")
                                : tr("a double after rolling %1").arg(signed_words(outcome.total));
    case AttackOutcome::Kind::TOTAL:
      break;
  }
  return signed_words(outcome.total);
}

QString OddsText::percent(const Fraction& chance) {
  const double value = chance.value() * 100.0;
  // Zero is tested before the threshold, or no chance at all would read as "<0.1%". A chance of
  // 1/2500 is 0.04 percent and takes that text, while 1/1000 reads "0.1%".
  if (chance.is_zero()) return tr("0%");
  if (value < 0.05) return tr("<0.1%");
  return tr("%1%").arg(QLocale().toString(value, 'f', 1));
}

QString OddsText::damage(const Fraction& expected) {
  return QLocale().toString(expected.value(), 'f', 2);
}

QString OddsText::fraction(const Fraction& chance) {
  if (chance.is_exact()) return QString::fromStdString(chance.text());
  return QLocale().toString(chance.value(), 'g', 12);
}

// The empty string is a signal: the odds table lists its figures only then, and otherwise shows
// the reason as its single row.
QString OddsText::no_odds_reason(const DeckOdds& odds) {
  switch (odds.status()) {
    case DeckOdds::Status::READY:
      return {};
    case DeckOdds::Status::EMPTY:
      return tr("No card left to draw");
    case DeckOdds::Status::TOO_MANY_ROLLING:
      return tr("Too many rolling cards to work out");
  }
  return {};
}
