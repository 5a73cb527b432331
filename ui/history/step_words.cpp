/*
 * Turns the facts of a step into a translated sentence. of() picks the sentence by the kind of
 * step, and said, taken_back and redone build on it, so a step is worded alike in the list and
 * when announced. Nothing is stored: each call looks up the translation anew.
 */
#include "ui/history/step_words.h"

#include <QCoreApplication>

#include "ui/deck_names.h"
#include "ui/spoken_words.h"

namespace {

// These are free functions with no class to give a translation context, so all their texts are
// looked up under "step_words".
QString tr(const char* text) {
  return QCoreApplication::translate("step_words", text);
}

// `count` replaces %n and chooses the plural form in the translation.
QString tr_n(const char* text, int count) {
  return QCoreApplication::translate("step_words", text, nullptr, count);
}

// As the deck bar names it, in the player's language.
QString deck_of(const StepFacts& facts) {
  return display_name_of(QString::fromStdString(facts.deck));
}

// Facts without a card still make a full sentence, such as "Drew a card from Web".
QString card_of(const StepFacts& facts) {
  return facts.card ? spoken_words::card(*facts.card) : tr("a card");
}

}  // namespace

namespace step_words {

// What `number` counts depends on the kind: cards for a shuffle, decks for the end of a round. The
// switch has no default, so compilers that check enum switches can point out a kind without words;
// such a value gives an empty string.
QString of(const StepFacts& facts) {
  const QString deck = deck_of(facts);
  switch (facts.kind) {
    case StepKind::DRAW:
      return tr("Drew %1 from %2").arg(card_of(facts), deck);
    // Both values go into one arg call, so a "%2" inside the card's words would not be taken for
    // the deck's place.
    case StepKind::SHUFFLE:
      return tr_n("Shuffled %1: %n cards", facts.number).arg(deck);
    case StepKind::SHUFFLE_PARTIAL:
      return tr_n("Shuffled part of %1: %n cards", facts.number).arg(deck);
    case StepKind::UNDO_DRAW:
      return tr("Undid the draw of %1 in %2").arg(card_of(facts), deck);
    case StepKind::PUT_ON_TOP:
      return tr("Put %1 on top of %2").arg(card_of(facts), deck);
    case StepKind::PUT_ON_BOTTOM:
      return tr("Put %1 at the bottom of %2").arg(card_of(facts), deck);
    case StepKind::CURSE:
      return tr("Added a curse to %1").arg(deck);
    case StepKind::CURSE_SIXTH:
      return tr("Added a curse to %1, sixth card").arg(deck);
    case StepKind::BLESS:
      return tr("Added a bless to %1").arg(deck);
    case StepKind::ACTIVE_COUNT:
      return tr_n("Set %1 to %n active cards in play", facts.number).arg(deck);
    case StepKind::END_OF_ROUND:
      return tr_n("End of round: shuffled %n decks", facts.number);
    case StepKind::DECKS_CHOSEN:
      return tr_n("Chose %n decks", facts.number);
    case StepKind::DECK_SWITCHED:
      return tr("Made %1 the active deck").arg(deck);
    case StepKind::DECK_EDITED:
      return tr("Edited %1").arg(deck);
    case StepKind::DECK_RESET:
      return tr("Reset %1 to its default deck").arg(deck);
    case StepKind::PERKS_APPLIED:
      return tr("Rebuilt %1 from its perks").arg(deck);
    case StepKind::PREFERENCES:
      return tr("Changed the preferences");
  }
  return {};
}

QString said(const StepFacts& facts) {
  if (facts.kind == StepKind::DECK_SWITCHED) return tr("%1, active").arg(deck_of(facts));
  return of(facts);
}

// The count is named only above one: three steps give "Taken back 3 steps, to just before: " and
// the words of the oldest, one gives "Taken back: " and its words.
QString taken_back(const StepFacts& facts, int steps) {
  if (steps > 1) return tr_n("Taken back %n steps, to just before: %1", steps).arg(of(facts));
  return tr("Taken back: %1").arg(of(facts));
}

QString redone(const StepFacts& facts, int steps) {
  if (steps > 1) return tr_n("Redone %n steps, up to: %1", steps).arg(of(facts));
  return tr("Redone: %1").arg(of(facts));
}

}  // namespace step_words
