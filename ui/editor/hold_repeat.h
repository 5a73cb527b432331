#pragma once

#include <cstdint>
#include <vector>

// The repeat of a held step button: after the press's own step, a pause, then steps at an
// interval that shrinks with every step down to the fastest one. The frame update's elapsed
// time says when a step falls due, so a test holds a button for exactly the time it chooses;
// but under load a frame may come late with the release still waiting behind it, so a step
// only counts once the hold is known to have lasted to it: by a later smooth frame, or by the
// release's own time, which the input events carry.
class HoldRepeat {
 public:
  // A frame longer than this means the machine stalled, and input may be waiting behind it.
  static constexpr double SMOOTH_FRAME_SECONDS = 0.1;

  // `at_ms` is the press event's own time, in milliseconds.
  void press(std::uint64_t at_ms);
  // The steps still owed when the button is let go at the release event's time `at_ms`: those
  // that fell due while it was held.
  int release(std::uint64_t at_ms);
  // The hold ends without a release (the screen was hidden, or the value reached its bound).
  void cancel();
  bool held() const { return held_; }
  // The steps that became certain in the next `elapsed_seconds` of the hold.
  int advance(double elapsed_seconds);

 private:
  bool held_ = false;
  std::uint64_t pressed_at_ms_ = 0;
  // Seconds since the press, by the frames.
  double held_for_ = 0.0;
  double next_due_ = 0.0;
  double interval_ = 0.0;
  // When each step counted by the frames but not yet certain fell due, in seconds since the
  // press.
  std::vector<double> pending_;
};
