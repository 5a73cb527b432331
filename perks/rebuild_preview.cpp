#include "perks/rebuild_preview.h"

#include <algorithm>

#include "model/deck.h"
#include "model/deck_data.h"

namespace {

bool holds_kind(const CardList& cards, const CardRecord& kind) {
  return std::any_of(cards.begin(), cards.end(),
                     [&kind](const CardRecord& card) { return card.same_kind(kind); });
}

int custom_copies(const Deck& in_play, const CardList& rebuilt) {
  int copies = 0;
  for (int card_id = 0; card_id < in_play.get_card_data_count(); ++card_id) {
    const CardRecord& card = *in_play.get_card(card_id);
    if (!holds_kind(rebuilt, card)) copies += std::max(0, card.count);
  }
  return copies;
}

// A drawn curse or bless left the composition when it was drawn, so a shuffle takes it off the
// table instead of back into the deck.
int returnable_discards(const Deck& in_play) {
  const auto& discards = in_play.get_discards();
  return static_cast<int>(std::count_if(discards.begin(), discards.end(), [](int card_id) {
    return card_id != DeckData::NULL_CURSE && card_id != DeckData::DOUBLE_BLESS;
  }));
}

// The shuffle holds back as many active cards as are still in play, as far as the rebuilt deck
// has active cards to hold.
int active_copies(const CardList& rebuilt) {
  int copies = 0;
  for (std::size_t card_id = DeckData::DOUBLE_BLESS + 1; card_id < rebuilt.size(); ++card_id) {
    if (DeckData::is_active(rebuilt[card_id].main)) copies += std::max(0, rebuilt[card_id].count);
  }
  return copies;
}

}  // namespace

RebuildPreview RebuildPreview::of(const Deck& in_play, const CardList& rebuilt) {
  RebuildPreview preview;
  preview.refused = std::any_of(rebuilt.begin(), rebuilt.end(),
                                [](const CardRecord& card) { return card.count < 0; });
  if (preview.refused) return preview;
  preview.custom_cards_removed = custom_copies(in_play, rebuilt);
  preview.active_kept = std::min(in_play.get_active_count(), active_copies(rebuilt));
  preview.discards_returned = std::max(0, returnable_discards(in_play) - preview.active_kept);
  for (const CardRecord& card : rebuilt) preview.cards_after += card.count;
  return preview;
}
