#pragma once

#include <cstdint>
#include <random>

namespace platform {

// Uniform integers in an inclusive range. Each owner keeps its own generator; tests seed one or
// derive a scripted sequence to make the game's random choices exact.
class Random {
 public:
  Random();  // seeded once from the clock
  explicit Random(std::uint64_t seed);
  virtual ~Random() = default;

  // A value from low to high, both included; low when high < low.
  virtual int uniform(int low, int high);

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
