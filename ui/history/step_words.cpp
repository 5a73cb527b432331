#include "ui/history/step_words.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/deck_names.h"
#include "ui/spoken_words.h"

namespace {

// Named tr so that lupdate finds every text, the counted ones (a third argument) with their
// plural forms.
QString tr(const char* text, const char* disambiguation = nullptr, int count = -1) {
  return QCoreApplication::translate("step_words", text, disambiguation, count);
}

// As the deck bar names it, in the player's language.
QString deck_of(const StepFacts& facts) {
  return display_name_of(QString::fromStdString(facts.deck));
}

QString decks_of(const StepFacts& facts) {
  QStringList names;
  for (const std::string& deck : facts.decks)
    names << display_name_of(QString::fromStdString(deck));
  return names.join(QStringLiteral(", "));
}

QString card_of(const StepFacts& facts) {
  return facts.card ? spoken_words::card(*facts.card) : tr("a card");
}

}  // namespace

namespace step_words {

QString of(const StepFacts& facts) {
  const QString deck = deck_of(facts);
  switch (facts.kind) {
    case StepKind::DRAW:
      return tr("Drew %1 from %2").arg(card_of(facts), deck);
    case StepKind::SHUFFLE:
      return tr("Shuffled %1: %n cards", nullptr, facts.number).arg(deck);
    case StepKind::SHUFFLE_PARTIAL:
      return tr("Shuffled part of %1: %n cards", nullptr, facts.number).arg(deck);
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
      return tr("Set %1 to %n active cards in play", nullptr, facts.number).arg(deck);
    case StepKind::END_OF_ROUND:
      if (!facts.decks.empty()) return tr("End of round: shuffled %1").arg(decks_of(facts));
      return tr("End of round: shuffled %n decks", nullptr, facts.number);
    case StepKind::DECKS_CHOSEN:
      return tr("Chose %n decks", nullptr, facts.number);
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

QString taken_back(const StepFacts& facts, int steps) {
  if (steps > 1)
    return tr("Taken back %n steps, to just before: %1", nullptr, steps).arg(of(facts));
  return tr("Taken back: %1").arg(of(facts));
}

QString redone(const StepFacts& facts, int steps) {
  if (steps > 1) return tr("Redone %n steps, up to: %1", nullptr, steps).arg(of(facts));
  return tr("Redone: %1").arg(of(facts));
}

}  // namespace step_words
