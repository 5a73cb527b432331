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

  bool operator==(const CardModifier&) const = default;
};

// The modifier of a card record, read from its effects:
// - main effect 4 to 10 (minus2 to plus4) adds -2 to +4;
// - main effect 0 (curse) and 2 (null) miss; 1 (bless) and 3 (double) double the attack;
// - any other main effect is an effect card: its left icon gives the modifier when it is 3 to 10
//   (3 doubles, 4 to 10 add -2 to +4), and it adds +0 otherwise.
// The card is rolling when its right icon is 11 (rolling). The count plays no part.
CardModifier card_modifier(const CardRecord& card);
