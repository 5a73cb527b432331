// The colours of each look against each other, where no widget's text shows them: the rims of
// controls and the focus ring must stand apart from the grounds they are drawn on (3:1, as the
// guidelines ask of the parts of a control; the ring's own dark inner line parts it from a lit
// button or a card), and the texts painted straight onto the table.
// What the screens draw as text is measured on their pixels in the application's tests.

#include <gtest/gtest.h>

#include <ostream>

#include "model/contrast_ratio.h"
#include "ui/theme_colours.h"

namespace {

struct LookCase {
  const char* name;
  const ThemeColours* colours;
  double least_text;
  // The rim of a control that cannot be used or is not lit, and the outline of an empty place:
  // plainly there in the high-contrast look; the normal look keeps them quiet.
  double least_quiet_line;
};

void PrintTo(const LookCase& look, std::ostream* out) {
  *out << look.name;
}

constexpr double LEAST_LINE = 3.0;

struct Pair {
  const char* what;
  QRgb ThemeColours::*ink;
  QRgb ThemeColours::*ground;
};

class ThemeColoursTest : public ::testing::TestWithParam<LookCase> {
 protected:
  double ratio(const Pair& pair) const {
    const ThemeColours& colours = *GetParam().colours;
    return contrast::ratio(colours.*pair.ink, colours.*pair.ground);
  }
};

TEST_P(ThemeColoursTest, RimsAndTheFocusRingStandApart) {
  const Pair lines[] = {
      {"a button's rim on the table", &ThemeColours::accent, &ThemeColours::table},
      {"a button's rim on its face", &ThemeColours::accent, &ThemeColours::panel},
      {"the focus ring on the table", &ThemeColours::focus, &ThemeColours::table},
      {"the focus ring on a panel", &ThemeColours::focus, &ThemeColours::panel},
  };
  for (const Pair& pair : lines) EXPECT_GE(ratio(pair), LEAST_LINE) << pair.what;
  const Pair quiet_lines[] = {
      {"a disabled button's rim", &ThemeColours::muted_line, &ThemeColours::panel},
      {"a deck button's rim", &ThemeColours::rest_rim, &ThemeColours::table},
      {"an empty place", &ThemeColours::empty_place, &ThemeColours::table},
  };
  for (const Pair& pair : quiet_lines)
    EXPECT_GE(ratio(pair), GetParam().least_quiet_line) << pair.what;
}

// Painted without a widget of their own: the odds chart's figures, the pictures' numbers, the
// driver's caption.
TEST_P(ThemeColoursTest, PaintedTextsRead) {
  const Pair texts[] = {
      {"text on the table", &ThemeColours::text, &ThemeColours::table},
      {"text on a panel", &ThemeColours::text, &ThemeColours::panel},
      {"the driver running", &ThemeColours::go_text, &ThemeColours::panel},
      {"the driver stopped", &ThemeColours::stop_text, &ThemeColours::panel},
      {"a warning", &ThemeColours::warning_text, &ThemeColours::warning_ground},
  };
  for (const Pair& pair : texts) EXPECT_GE(ratio(pair), GetParam().least_text) << pair.what;
}

INSTANTIATE_TEST_SUITE_P(Looks, ThemeColoursTest,
                         ::testing::Values(LookCase{"Normal", &theme::NORMAL_COLOURS,
                                                    contrast::NORMAL_TEXT, 1.0},
                                           LookCase{"HighContrast", &theme::HIGH_CONTRAST_COLOURS,
                                                    contrast::HIGH_TEXT, LEAST_LINE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
