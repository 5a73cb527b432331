/*
 * Counts a held button's repeat steps in two stages: advance() queues each step as it falls due
 * and hands it out at a later smooth frame, while release() settles what is still queued by the
 * event's time.
 */
#include "ui/editor/hold_repeat.h"

#include <algorithm>

#include "ui/feedback_timing.h"

void HoldRepeat::press(std::uint64_t at_ms) {
  held_ = true;
  pressed_at_ms_ = at_ms;
  held_for_ = 0.0;
  next_due_ = feedback::REPEAT_DELAY;
  interval_ = feedback::REPEAT_FIRST_INTERVAL;
  pending_.clear();
}

int HoldRepeat::release(std::uint64_t at_ms) {
  if (!held_) return 0;
  const double released_after =
      at_ms >= pressed_at_ms_ ? static_cast<double>(at_ms - pressed_at_ms_) / 1000.0 : 0.0;
  // With steps pending at 0.35 and 0.50, a release 0.40 seconds after the press owes one.
  const auto owed = std::count_if(pending_.begin(), pending_.end(),
                                  [released_after](double due) { return due <= released_after; });
  cancel();
  return static_cast<int>(owed);
}

void HoldRepeat::cancel() {
  held_ = false;
  pending_.clear();
}

int HoldRepeat::advance(double elapsed_seconds) {
  if (!held_) return 0;
  const double elapsed = std::max(0.0, elapsed_seconds);
  // Input that came before this frame has been seen: the hold lasted past the pending steps.
  int certain = 0;
  // Done before new steps are queued, so no step counts in the frame that made it due.
  if (elapsed <= SMOOTH_FRAME_SECONDS) {
    certain = static_cast<int>(pending_.size());
    pending_.clear();
  }
  held_for_ += elapsed;
  while (next_due_ <= held_for_) {
    pending_.push_back(next_due_);
    next_due_ += interval_;
    interval_ =
        std::max(feedback::REPEAT_FASTEST_INTERVAL, interval_ * feedback::REPEAT_ACCELERATION);
  }
  return certain;
}
