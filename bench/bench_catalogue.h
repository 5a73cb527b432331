#pragma once

#include "model/deck_data.h"

// The catalogue with every default deck filled in, made once per benchmark program.
inline const DeckData& catalogue() {
  static const DeckData data = [] {
    DeckData filled;
    filled.fill_in_decks();
    return filled;
  }();
  return data;
}
