#pragma once

#include <QColor>

// Sizes and colours of the odds views, kept together so they can be tuned in one place.
namespace odds {

// The strip's band at the bottom of the play screen, as a share of the window's height.
inline constexpr double STRIP_SHARE = 0.2;
inline constexpr int STRIP_MIN_HEIGHT = 80;
inline constexpr int STRIP_MAX_HEIGHT = 440;
inline constexpr int STRIP_INSET = 6;
// The strip's text: seven lines down its height, and no larger than lets about sixty letters
// stand across it, so a narrow portrait strip keeps room for every figure and the chart.
inline constexpr int STRIP_LINES_DOWN = 7;
inline constexpr int STRIP_LETTERS_ACROSS = 58;

// Bars of the chart: warm for what hurts the attack, cool for what helps it.
inline constexpr QColor MISS_COLOUR{0xc0, 0x39, 0x2b};
inline constexpr QColor NEGATIVE_COLOUR{0xe6, 0x7e, 0x22};
inline constexpr QColor ZERO_COLOUR{0x95, 0xa5, 0xa6};
inline constexpr QColor POSITIVE_COLOUR{0x27, 0xae, 0x60};
inline constexpr QColor DOUBLE_COLOUR{0x34, 0x98, 0xdb};

}  // namespace odds
