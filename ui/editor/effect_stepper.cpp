#include "ui/editor/effect_stepper.h"

void EffectStepper::step_up() {
  step(1);
}

void EffectStepper::step_down() {
  step(-1);
}

std::vector<int> EffectStepper::reachable_values() const {
  std::vector<int> values;
  if (bounds_.may_be_none) values.push_back(NONE);
  for (int value = bounds_.lowest; value <= bounds_.highest; ++value) {
    if (value != bounds_.skip) values.push_back(value);
  }
  return values;
}

void EffectStepper::step(int direction) {
  int next = value_ + direction;
  if (next == bounds_.skip) next += direction;
  if (next > bounds_.highest) {
    next = bounds_.highest;
  } else if (next < bounds_.lowest) {
    // Stepping up from no icon gives the lowest icon; stepping down below it gives none.
    next = direction < 0 && bounds_.may_be_none ? NONE : bounds_.lowest;
  }
  value_ = next;
}
