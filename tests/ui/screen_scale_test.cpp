/*
 * Checks how a window size becomes a scale factor, how that factor rewrites the lengths in a style
 * sheet, and how a live screen passes it on to its widgets. The first three tests need only
 * ScreenScale values and strings. The last one shows a small Screen subclass, resizes it to
 * 2560x1600 and back, and runs the event loop after each change before it measures.
 */
#include "ui/screen_scale.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "ui/screen.h"
#include "ui/theme.h"

namespace {

struct FactorCase {
  QSize window;
  double factor;
};

TEST(ScreenScaleTest, FollowsTheShorterSideOfTheDesignAndStopsAtHalf) {
  // A landscape window is held against 1280x800 and a portrait one against 800x1280, and the
  // smaller ratio counts: 2560x1440 gives min(2.0, 1.8) = 1.8, and 1080x1920 gives min(1.35, 1.5)
  // = 1.35. 320x200 would come to 0.25 but is held at 0.5.
  const FactorCase cases[] = {
      {{1280, 800}, 1.0},  {{2560, 1600}, 2.0}, {{2560, 1440}, 1.8},
      {{3840, 2160}, 2.7}, {{800, 1280}, 1.0},  {{1080, 1920}, 1.35},
      {{640, 400}, 0.5},   {{320, 200}, 0.5},   {{1280, 400}, 0.5},
  };
  for (const FactorCase& c : cases) {
    EXPECT_DOUBLE_EQ(ScreenScale(c.window).factor(), c.factor)
        << c.window.width() << "x" << c.window.height();
  }
  // Text gives up less in a small window than the rest.
  EXPECT_DOUBLE_EQ(ScreenScale(QSize(640, 400)).text_factor(), ScreenScale::MIN_TEXT_FACTOR);
  EXPECT_DOUBLE_EQ(ScreenScale(QSize(2560, 1600)).text_factor(), 2.0);
  // Steps keep a window dragged by a few pixels at one scale.
  EXPECT_EQ(ScreenScale(QSize(1290, 806)).stepped(), ScreenScale(QSize(1280, 800)).stepped());
  // 1400x880 is about 9% above the design, enough for another step; the 0.8% of 1290x806 is not.
  EXPECT_NE(ScreenScale(QSize(1400, 880)).stepped(), ScreenScale(QSize(1280, 800)).stepped());
}

TEST(ScreenScaleTest, ASheetTakesTheScaleInEveryLengthAndTheTextsFactorInItsFontSizes) {
  const ScreenScale twice(QSize(2560, 1600));
  EXPECT_EQ(twice.sheet(QStringLiteral("QPushButton { min-height: 56px; padding: 4px 16px; "
                                       "font-size: 14pt; } QLabel { font-size: 12px; "
                                       "color: #e0b04a; border: 2px solid red; }")),
            QStringLiteral("QPushButton { min-height: 112px; padding: 8px 32px; "
                           "font-size: 28.00pt; } QLabel { font-size: 24px; "
                           "color: #e0b04a; border: 4px solid red; }"));
  const ScreenScale smallest(QSize(640, 400));
  // A hairline stays a pixel; text stops at its own smallest factor.
  EXPECT_EQ(smallest.sheet(QStringLiteral("border: 1px; font-size: 20pt;")),
            QStringLiteral("border: 1px; font-size: 15.00pt;"));
}

TEST(ScreenScaleTest, ASheetKeepsWhatIsNoLengthOfItsOwn) {
  const ScreenScale twice(QSize(2560, 1600));
  // The factor is 2 in each case. The space after "font-size:" comes out as one blank and points
  // get two decimals, while a px number with a fraction, or one inside a word such as x12px, stays
  // as written.
  const struct {
    const char* design;
    const char* scaled;
  } cases[] = {
      {"font-size:9px", "font-size: 18px"},
      {"font-size:\n 1.5pt;", "font-size: 3.00pt;"},
      {"margin: 1.5px; icon-x12px: 0", "margin: 1.5px; icon-x12px: 0"},
      {"font-size: 2em; width: 3", "font-size: 2em; width: 3"},
      {"font-size: 4.px 5px", "font-size: 4.px 10px"},
      {"7px", "14px"},
  };
  for (const auto& [design, scaled] : cases)
    EXPECT_EQ(twice.sheet(QString::fromLatin1(design)), QString::fromLatin1(scaled)) << design;
}

// A screen with a kept size, a layout's spacing and the sheet's text, as the application's
// screens build them.
class SampleScreen : public Screen {
 public:
  // build() is virtual, so it has to be started from this constructor: during the base class's
  // constructor the call would not reach the override, and the null initialisers below would then
  // wipe the pointers it set.
  SampleScreen() {
    resize(ScreenScale::DESIGN_SIZE);
    build_unless_deferred();
  }

  QWidget* box = nullptr;
  QLabel* label = nullptr;
  QVBoxLayout* column = nullptr;

 protected:
  void build() override {
    column = new QVBoxLayout(this);
    column->setContentsMargins(theme::SPACING, theme::SPACING, theme::SPACING, theme::SPACING);
    column->setSpacing(theme::SPACING);
    box = new QWidget(this);
    ScreenScale::keep_fixed_size(box, QSize(100, 60));
    label = new QLabel(QStringLiteral("Words"), this);
    column->addWidget(box);
    column->addWidget(label);
  }
};

TEST(ScreenScaleTest, AScreenGrowsAndShrinksWithItsSizeAndItsLaterPartsFollow) {
  SampleScreen screen;
  screen.show();
  QApplication::processEvents();
  // Measured only after show(), since a screen takes its style sheet, and with it its font sizes,
  // when first shown.
  const int design_text = screen.label->fontMetrics().height();
  EXPECT_EQ(screen.box->size(), QSize(100, 60));
  EXPECT_EQ(screen.column->spacing(), theme::SPACING);

  screen.resize(2560, 1600);
  QApplication::processEvents();
  EXPECT_EQ(screen.scale(), ScreenScale(QSize(2560, 1600)).stepped());
  EXPECT_EQ(screen.box->size(), QSize(200, 120));
  EXPECT_EQ(screen.column->spacing(), 2 * theme::SPACING);
  EXPECT_EQ(screen.column->contentsMargins().left(), 2 * theme::SPACING);
  // Font heights are whole pixels, so doubling the font may miss the doubled height slightly; two
  // pixels are allowed.
  EXPECT_GE(screen.label->fontMetrics().height(), 2 * design_text - 2);

  // Made after the screen took its scale, a part takes it at once.
  auto* later = new QWidget(&screen);
  ScreenScale::keep_fixed_size(later, QSize(30, 30));
  EXPECT_EQ(later->size(), QSize(60, 60));

  // Going back must restore the exact design values, which fails if each change scales the sizes
  // left by the one before.
  screen.resize(ScreenScale::DESIGN_SIZE);
  QApplication::processEvents();
  EXPECT_EQ(screen.box->size(), QSize(100, 60));
  EXPECT_EQ(later->size(), QSize(30, 30));
  EXPECT_EQ(screen.column->spacing(), theme::SPACING);
  EXPECT_EQ(screen.label->fontMetrics().height(), design_text);
}

}  // namespace
