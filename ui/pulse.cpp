/*
 * Counts the remaining time down to zero; negative elapsed times change nothing.
 */
#include "ui/pulse.h"

#include <algorithm>

void Pulse::advance(double elapsed_seconds) {
  left_ = std::max(0.0, left_ - std::max(0.0, elapsed_seconds));
}
