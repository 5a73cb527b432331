#pragma once

// A response that fades out over a fixed time on the frame update: its level falls from 1 at
// the start to 0 at the end. Plain arithmetic, so tests step it with chosen elapsed times.
class Pulse {
 public:
  explicit Pulse(double seconds) : seconds_(seconds) {}

  void start() { left_ = seconds_; }
  void stop() { left_ = 0.0; }
  void advance(double elapsed_seconds);

  bool running() const { return left_ > 0.0; }
  // 1 at the start, falling to 0 at the end; 0 while not running.
  double level() const { return running() ? left_ / seconds_ : 0.0; }
  double elapsed() const { return seconds_ - left_; }

 private:
  double seconds_;
  double left_ = 0.0;
};
