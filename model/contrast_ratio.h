#pragma once

#include <cstdint>

// How far apart two colours read to the eye, as the accessibility guidelines measure it: the
// ratio of their relative luminances, each plus 0.05, from 1 (the same) to 21 (black on white).
// Colours are 0xAARRGGBB words, as Qt's QRgb; the alpha byte is ignored.
namespace contrast {

// Body text must reach this against its background; the high-contrast theme reaches the higher.
inline constexpr double NORMAL_TEXT = 4.5;
inline constexpr double HIGH_TEXT = 7.0;

double relative_luminance(std::uint32_t rgb);
double ratio(std::uint32_t first, std::uint32_t second);
// `ink` darkened towards black, keeping its hue, just enough to reach `wanted` against the
// lighter `ground`; `ink` itself when it already does.
std::uint32_t darkened_to(std::uint32_t ink, std::uint32_t ground, double wanted);

}  // namespace contrast
