#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

// The processor time of this thread: on a busy machine the wall clock also counts the time
// other programs took.
inline double thread_cpu_microseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The processor time of one call of `work`: rounds of calls lasting a few milliseconds each,
// the clock read only around a whole round, and the least of the rounds kept, the one least
// disturbed by the machine.
template <typename Work>
double microseconds_per_call(Work work) {
  constexpr int ROUNDS = 5;
  constexpr double ROUND_MICROSECONDS = 3000;
  double start = thread_cpu_microseconds();
  work();
  const double first = std::max(thread_cpu_microseconds() - start, 0.1);
  const long calls = std::max(1L, static_cast<long>(ROUND_MICROSECONDS / first));
  double least = std::numeric_limits<double>::max();
  for (int round = 0; round < ROUNDS; ++round) {
    start = thread_cpu_microseconds();
    for (long call = 0; call < calls; ++call) work();
    least = std::min(least, (thread_cpu_microseconds() - start) / static_cast<double>(calls));
  }
  return least;
}

// An aim over many cases: each case's time, the worst of them and whether every one is within.
class Aim {
 public:
  explicit Aim(double limit_microseconds) : limit_(limit_microseconds) {}

  void record(const std::string& name, double microseconds) {
    ++cases_;
    if (microseconds <= limit_) ++within_;
    if (microseconds > worst_) {
      worst_ = microseconds;
      worst_name_ = name;
    }
  }
  bool met() const { return within_ == cases_; }
  double worst() const { return worst_; }
  // "MET: 62 of 62 within 500 us, worst 230 us (wheel)".
  std::string summary() const {
    char text[160];
    std::snprintf(text, sizeof text, "%s: %d of %d within %.0f us, worst %.1f us (%s)",
                  met() ? "MET" : "MISSED", within_, cases_, limit_, worst_, worst_name_.c_str());
    return text;
  }

 private:
  double limit_;
  int cases_ = 0;
  int within_ = 0;
  double worst_ = 0;
  std::string worst_name_;
};
