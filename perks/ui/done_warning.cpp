#include "perks/ui/done_warning.h"

#include <QStringList>

#include "perks/rebuild_preview.h"

QString DoneWarning::of(const RebuildPreview& preview) {
  if (preview.refused)
    return tr("Done will refuse these ticks: they remove more cards than the deck has.");
  QStringList sentences{what_done_does(preview)};
  if (preview.active_kept > 0) {
    //: Drawn active cards that the player said are still in play stay on the discard pile
    sentences.append(tr("%n active cards stay in play.", nullptr, preview.active_kept));
  }
  sentences.append(tr("The deck will hold %n cards.", nullptr, preview.cards_after));
  return sentences.join(QLatin1Char(' '));
}

// Whatever the ticks, Done deals the deck afresh: the first sentence says which cards leave.
QString DoneWarning::what_done_does(const RebuildPreview& preview) {
  //: How many cards of the player's own design leave the deck; put into "Done removes %1..."
  const QString custom = tr("%n custom cards", nullptr, preview.custom_cards_removed);
  //: How many drawn cards go back from the discard pile; put into "...shuffles %2 back"
  const QString discards = tr("%n discards", nullptr, preview.discards_returned);
  if (preview.custom_cards_removed > 0 && preview.discards_returned > 0) {
    //: %1 is "N custom cards", %2 is "N discards"
    return tr("Done removes %1 and shuffles %2 back.").arg(custom, discards);
  }
  if (preview.custom_cards_removed > 0) {
    //: %1 is "N custom cards"; there are no discards to shuffle back
    return tr("Done removes %1 and shuffles the deck.").arg(custom);
  }
  //: %1 is "N discards"
  if (preview.discards_returned > 0)
    return tr("Done shuffles %1 back into the deck.").arg(discards);
  return tr("Done rebuilds the deck and shuffles it.");
}
