#pragma once

#include <string>
#include <vector>

#include "model/card_record.h"
#include "model/history_step.h"

class Deck;

// What each deck drew in the scenario, read from the steps of the history in force since it
// started: every card drawn in order with the shuffles between them, and the drawn against what
// the odds of each draw made expected.
struct DrawLog {
  struct Entry {
    enum class Kind { DRAW, SHUFFLE };
    Kind kind = Kind::DRAW;
    CardRecord card;
  };

  struct Tally {
    int drawn = 0;
    double expected = 0.0;
  };

  struct DeckLog {
    std::string name;
    std::vector<Entry> entries;
    int draws = 0;
    Tally misses;
    Tally doubles;
    // The sum of the modifiers drawn, misses and doubles adding nothing.
    Tally modifiers;
  };

  // Decks in the order they first drew or were shuffled.
  std::vector<DeckLog> decks;

  static DrawLog of(const std::vector<const HistoryStep*>& steps);
  // The chances of the next card a deck of these piles draws; from the odds of an attack in
  // which no card rolls on, so that the attack is that one card.
  static DrawOdds next_card_odds(const Deck& deck);
};
