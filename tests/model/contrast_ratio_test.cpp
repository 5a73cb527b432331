#include "model/contrast_ratio.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct KnownRatio {
  std::uint32_t first;
  std::uint32_t second;
  double ratio;
};

// Figures as the guidelines' own contrast formula gives them; order and alpha do not matter.
TEST(ContrastRatioTest, MatchesTheGuidelinesFigures) {
  const KnownRatio known[] = {
      {0xff000000, 0xffffffff, 21.0}, {0xffffffff, 0xff000000, 21.0},
      {0xff777777, 0xff777777, 1.0},  {0xff767676, 0xffffffff, 4.54},
      {0x00767676, 0xffffffff, 4.54}, {0xff6f6f6f, 0xfff7ecd2, 4.28},
      {0xffff0000, 0xffffffff, 4.00}, {0xff0000ff, 0xff000000, 2.44},
  };
  for (const KnownRatio& pair : known) {
    EXPECT_NEAR(contrast::ratio(pair.first, pair.second), pair.ratio, 0.01)
        << std::hex << pair.first << " on " << pair.second;
  }
}

TEST(ContrastRatioTest, DarkensOnlyAsFarAsNeededAndKeepsTheHue) {
  const std::uint32_t parchment = 0xffe2cfa4;
  // Already dark enough: left alone.
  EXPECT_EQ(contrast::darkened_to(0xff6a1b9a, parchment, 4.5), 0xff6a1b9au);
  for (const std::uint32_t hue : {0xffe3b21cu, 0xff6f6f6fu, 0xff2e8b3au, 0xffffffffu}) {
    const std::uint32_t ink = contrast::darkened_to(hue, parchment, 4.5);
    EXPECT_GE(contrast::ratio(ink, parchment), 4.5) << std::hex << hue;
    // No darker than the wanted ratio asks, give or take a step.
    if (ink != hue) {
      EXPECT_LT(contrast::ratio(ink, parchment), 4.8) << std::hex << hue;
    }
    // The channels keep their order, so a gold stays a gold, only darker.
    const auto red = (ink >> 16) & 0xffu, green = (ink >> 8) & 0xffu, blue = ink & 0xffu;
    const auto hue_red = (hue >> 16) & 0xffu, hue_green = (hue >> 8) & 0xffu,
               hue_blue = hue & 0xffu;
    EXPECT_EQ(red >= green, hue_red >= hue_green) << std::hex << hue;
    EXPECT_EQ(green >= blue, hue_green >= hue_blue) << std::hex << hue;
  }
  // A ground too dark for the wanted ratio gets black, the best there is.
  EXPECT_EQ(contrast::darkened_to(0xff808080, 0xff202020, 21.0) & 0xffffffu, 0u);
}

}  // namespace
