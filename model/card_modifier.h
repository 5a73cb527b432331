#pragma once

#include "model/card_record.h"

// What one card does to an attack.
struct CardModifier {
  enum class Kind {
    MISS,    // the attack does nothing
    DOUBLE,  // the attack does twice its value
    ADD,     // `add` is added to the attack's value
  };
  Kind kind = Kind::ADD;
  int add = 0;
  // A rolling card is followed by another draw, whose modifier adds to this one.
  bool rolling = false;
  // The card does more than its number: an element, a condition, a heal... Two attacks that
  // differ in such effects cannot be ranked by their damage alone.
  bool effects = false;

  bool operator==(const CardModifier&) const = default;
};

// The modifier of a card record, read from its effects:
// - main effect 4 to 10 (minus2 to plus4) adds -2 to +4;
// - main effect 0 (curse) and 2 (null) miss; 1 (bless) and 3 (double) double the attack;
// - main effect 76 ("plus 1 and infuse") adds +1: its value holds whatever the element does;
// - any other main effect is an effect card: its left icon gives the modifier when it is 3 to 10
//   (3 doubles, 4 to 10 add -2 to +4), and it adds +0 otherwise. The values of conditional
//   effects (63 "+2 to the next attack", 65 "+4 for a summon", 67 "+2 at high tide", 80 "+1 per
//   negative condition") count as +0: they hold only for another attack, another figure or a
//   state of the game the deck does not know.
// The card is rolling when its right icon is 11 (rolling). The count plays no part.
CardModifier card_modifier(const CardRecord& card);
