/*
 * Draws integers from a 64-bit Mersenne Twister; a range of one value or none returns low without
 * advancing the engine.
 */
#include "platform/random.h"

#include <chrono>

namespace platform {

Random::Random()
    : Random(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

Random::Random(std::uint64_t seed) : engine_(seed) {}

int Random::uniform(int low, int high) {
  if (high <= low) return low;
  return std::uniform_int_distribution<int>(low, high)(engine_);
}

}  // namespace platform
