#include "ui/editor/hold_repeat.h"

#include <algorithm>

#include "ui/feedback_timing.h"

void HoldRepeat::press() {
  held_ = true;
  until_next_ = feedback::REPEAT_DELAY;
  interval_ = feedback::REPEAT_FIRST_INTERVAL;
}

int HoldRepeat::advance(double elapsed_seconds) {
  if (!held_) return 0;
  until_next_ -= std::max(0.0, elapsed_seconds);
  int steps = 0;
  while (until_next_ <= 0.0) {
    ++steps;
    until_next_ += interval_;
    interval_ =
        std::max(feedback::REPEAT_FASTEST_INTERVAL, interval_ * feedback::REPEAT_ACCELERATION);
  }
  return steps;
}
