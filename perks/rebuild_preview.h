#pragma once

#include "model/card_record.h"

class Deck;

// What applying perks would do to the deck in play, worked out before the press: the rebuilt
// composition replaces the deck's, which is then shuffled whole, so custom card kinds leave and
// every discard goes back except the active cards still in play.
struct RebuildPreview {
  // The ticks remove more copies of a kind than the deck has, so they would be refused and
  // nothing would change.
  bool refused = false;
  // Copies of the kinds in play that the rebuilt composition does not hold: the custom cards.
  int custom_cards_removed = 0;
  // Discards that go back into the draw pile.
  int discards_returned = 0;
  // Active cards still in play, which stay on the discard pile.
  int active_kept = 0;
  // The cards of the rebuilt deck, curses and blesses among them.
  int cards_after = 0;

  bool operator==(const RebuildPreview&) const = default;

  // `rebuilt` is the composition the perks build, already carrying the curse and bless counts
  // that the rebuild keeps.
  static RebuildPreview of(const Deck& in_play, const CardList& rebuilt);
};
