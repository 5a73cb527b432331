#include "model/contrast_ratio.h"

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {

double linear_channel(std::uint32_t rgb, int shift) {
  const double value = static_cast<double>((rgb >> shift) & 0xffu) / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

std::uint32_t scaled(std::uint32_t rgb, int percent) {
  std::uint32_t result = rgb & 0xff000000u;
  for (const int shift : {16, 8, 0}) {
    const std::uint32_t channel =
        ((rgb >> shift) & 0xffu) * static_cast<std::uint32_t>(percent) / 100;
    result |= channel << shift;
  }
  return result;
}

}  // namespace

double relative_luminance(std::uint32_t rgb) {
  return 0.2126 * linear_channel(rgb, 16) + 0.7152 * linear_channel(rgb, 8) +
         0.0722 * linear_channel(rgb, 0);
}

double ratio(std::uint32_t first, std::uint32_t second) {
  const double a = relative_luminance(first);
  const double b = relative_luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// In steps of one percent, the least darkening that reads; black reaches any ratio up to 21 on
// a ground light enough to allow it.
std::uint32_t darkened_to(std::uint32_t ink, std::uint32_t ground, double wanted) {
  for (int percent = 100; percent > 0; --percent) {
    const std::uint32_t candidate = scaled(ink, percent);
    if (ratio(candidate, ground) >= wanted) return candidate;
  }
  return scaled(ink, 0);
}

}  // namespace contrast
