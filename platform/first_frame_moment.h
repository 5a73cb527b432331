#pragma once

#include <chrono>
#include <cstdio>

namespace platform {

// Says on standard output when a program's first frame was done, as "first frame: MICROSECONDS"
// since the epoch, the moment start-up is timed to. The application and the bare window it is
// measured against say it alike, and the benchmark reads this one line.
inline void say_first_frame_moment() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf(
      "first frame: %lld\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
  std::fflush(stdout);
}

}  // namespace platform
