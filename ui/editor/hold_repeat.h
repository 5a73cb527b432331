#pragma once

// The repeat of a held step button: after the press's own step, a pause, then steps at an
// interval that shrinks with every step down to the fastest one. Driven by the frame update's
// elapsed time, so a test holds a button for exactly the time it chooses.
class HoldRepeat {
 public:
  void press();
  void release() { held_ = false; }
  bool held() const { return held_; }
  // The steps that fall due in the next `elapsed_seconds` of the hold.
  int advance(double elapsed_seconds);

 private:
  bool held_ = false;
  double until_next_ = 0.0;
  double interval_ = 0.0;
};
