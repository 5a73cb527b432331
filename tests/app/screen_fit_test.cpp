// Every screen of the real application in every window it is played in, from the smallest the
// application allows to a television, landscape and portrait, in every language it speaks: what
// a player reads or presses lies inside the screen, apart from everything else and uncut, every
// button is large enough to press, and the text grows with the window.
//
// The entry "app_screen_matrix_scale_2" runs the same cases with the desktop at scale 2.

#include <QApplication>
#include <QLocale>
#include <QScrollArea>
#include <QTranslator>
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/translation_loader.h"
#include "perks/ui/perks_selector.h"
#include "tests/app/keyboard_fixture.h"
#include "tests/support/layout_check.h"
#include "ui/dialogs/help_window.h"
#include "ui/play/odds_chart.h"
#include "ui/play/odds_strip.h"

namespace {

// One line per language; "en" is the application's own text.
constexpr const char* LANGUAGES[] = {"en", "de", "fr"};

constexpr QSize WINDOW_SIZES[] = {{640, 400},   {800, 600},   {1280, 800}, {1920, 1080},
                                  {2560, 1440}, {3840, 2160}, {800, 1280}, {1080, 1920}};
constexpr QSize USUAL_SIZE{1280, 800};
constexpr QSize LARGE_SIZE{2560, 1440};

// A finger's smallest press, and a comfortable one once the window is as large as the usual
// table.
constexpr int SMALLEST_PRESS = 24;
constexpr int COMFORTABLE_PRESS = 44;
// Text at twice the usual window reads from across a table: at least this much taller.
constexpr double LARGE_TEXT_GROWTH = 1.6;
constexpr int PERK_ROWS_IN_VIEW = 3;

int smallest_press_for(QSize window) {
  return window.width() >= USUAL_SIZE.width() && window.height() >= USUAL_SIZE.height()
             ? COMFORTABLE_PRESS
             : SMALLEST_PRESS;
}

// The height of the text a player reads most on the screen: the median line height of its
// shown labels and buttons.
int body_text_height(QWidget* screen) {
  std::vector<int> heights;
  for (QWidget* widget : screen->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(screen) || !layout_check::is_part(widget)) continue;
    const auto* label = qobject_cast<const QLabel*>(widget);
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()))
      heights.push_back(widget->fontMetrics().height());
  }
  if (heights.empty()) return 0;
  std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
  return heights[heights.size() / 2];
}

// Perk rows wholly in the list's view.
int perk_rows_in_view(QWidget* screen) {
  auto* list = screen->findChild<QScrollArea*>(QStringLiteral("PerksList"));
  if (!list) return 0;
  const QRect view(list->viewport()->mapTo(screen, QPoint(0, 0)), list->viewport()->size());
  int rows = 0;
  for (const PerksSelector* row : screen->findChildren<PerksSelector*>()) {
    if (!row->isVisibleTo(screen)) continue;
    if (view.contains(QRect(row->mapTo(screen, QPoint(0, 0)), row->size()))) ++rows;
  }
  return rows;
}

using MatrixCase = std::tuple<ScreenCase, const char*>;

class ScreenMatrixTest : public KeyboardFixture, public ::testing::WithParamInterface<MatrixCase> {
 protected:
  void SetUp() override {
    const std::string language = std::get<1>(GetParam());
    if (language == "en") return;
    QLocale::setDefault(QLocale(QString::fromStdString(language)));
    translator_.reset(install_translation(*QCoreApplication::instance()));
    ASSERT_NE(translator_, nullptr) << "no translation for " << language;
  }
  // The translation leaves with the test, so no other test of the program sees it.
  void TearDown() override {
    translator_.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  // The shown screen, or the help over the table.
  QWidget* screen_in_view(const std::string& name) const {
    if (name == "HelpWindow") return window_->help();
    return window_->visible_screen();
  }

  void open(const std::string& name) {
    if (name == "HelpWindow") {
      press("PlayWindow", "HelpButton");
      ASSERT_TRUE(window_->help()->isVisible());
      return;
    }
    open_screen(name);
  }

  std::unique_ptr<QTranslator> translator_;
};

TEST_P(ScreenMatrixTest, ReadsAndPressesInEveryWindow) {
  const auto& [screen_case, language] = GetParam();
  launch_for(screen_case.table);
  open(screen_case.screen);
  std::map<int, int> body_text_by_width;
  for (const QSize size : WINDOW_SIZES) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    window_->resize(size);
    QApplication::processEvents();
    QWidget* screen = screen_in_view(screen_case.screen);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->objectName().toStdString(), screen_case.screen);
    layout_check::expect_apart_inside(screen, screen, screen->rect());
    layout_check::expect_large_enough(screen, smallest_press_for(size));
    if (std::string(screen_case.screen) == "PerksWindow") {
      EXPECT_GE(perk_rows_in_view(screen), PERK_ROWS_IN_VIEW);
    }
    const int body = body_text_height(screen);
    if (size == USUAL_SIZE || size == LARGE_SIZE) body_text_by_width[size.width()] = body;
    std::cout << "body text " << screen_case.screen << " " << language << " " << size.width() << "x"
              << size.height() << ": " << body << " px\n";
  }
  EXPECT_GE(body_text_by_width[LARGE_SIZE.width()],
            LARGE_TEXT_GROWTH * body_text_by_width[USUAL_SIZE.width()]);
}

// The chart paints its captions itself, so no label check sees them: each must fit its box in
// the chart's font, keep apart from the others and stay clear of the strip's labels.
void expect_chart_reads(QWidget* screen, const OddsChart* chart) {
  const QFontMetrics metrics(chart->caption_font());
  const std::vector<OddsChart::Caption> captions = chart->captions();
  EXPECT_FALSE(captions.empty());
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const OddsChart::Caption& caption = captions[i];
    EXPECT_LE(metrics.horizontalAdvance(caption.text), caption.box.width())
        << caption.text.toStdString() << " is cut";
    EXPECT_LE(metrics.ascent(), caption.box.height()) << caption.text.toStdString();
    EXPECT_TRUE(QRectF(chart->rect()).contains(caption.box)) << caption.text.toStdString();
    for (std::size_t j = i + 1; j < captions.size(); ++j) {
      EXPECT_TRUE(caption.box.intersected(captions[j].box).isEmpty())
          << caption.text.toStdString() << " overlaps " << captions[j].text.toStdString();
    }
  }
  const QRect place(chart->mapTo(screen, QPoint(0, 0)), chart->size());
  for (const QLabel* label : chart->parentWidget()->parentWidget()->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(screen) || label->text().isEmpty()) continue;
    EXPECT_FALSE(place.intersects(QRect(label->mapTo(screen, QPoint(0, 0)), label->size())))
        << "the chart overlaps " << label->objectName().toStdString();
  }
}

// The odds strip below the table: its labels and the chart's own captions read in every
// window, and its text grows with the window as the table's does.
class ScreenMatrixOddsTest : public ScreenMatrixTest {};

TEST_P(ScreenMatrixOddsTest, StripReadsInEveryWindow) {
  launch_for(std::get<0>(GetParam()).table);
  press("PlayWindow", "OddsButton");
  QWidget* screen = window_->visible_screen();
  ASSERT_NE(screen, nullptr);
  auto* strip = screen->findChild<OddsStrip*>(QStringLiteral("OddsStrip"));
  ASSERT_NE(strip, nullptr);
  std::map<int, int> strip_text_by_width;
  for (const QSize size : WINDOW_SIZES) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    window_->resize(size);
    // New fonts change the figures' sizes, which the strip's layout takes up on the pass
    // after.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(strip->isVisible());
    layout_check::expect_apart_inside(screen, strip, strip->geometry());
    // The strip leaves the table less room, and the discard pile's hint the least of it.
    const auto* hint = screen->findChild<QLabel*>(QStringLiteral("DiscardHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisibleTo(screen) && layout_check::text_is_cut(hint));
    const auto* chart = strip->findChild<OddsChart*>(QStringLiteral("OddsChart"));
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    expect_chart_reads(screen, chart);
    // From the usual window up there is room for the advantage and disadvantage lines.
    if (size.width() >= USUAL_SIZE.width() && size.height() >= USUAL_SIZE.height()) {
      EXPECT_NE(strip->two_attack_place(), OddsStrip::TwoAttackPlace::NONE);
    }
    const auto* miss = strip->findChild<QLabel*>(QStringLiteral("OddsMiss"));
    ASSERT_NE(miss, nullptr);
    strip_text_by_width[size.width()] = miss->fontMetrics().height();
  }
  EXPECT_GE(strip_text_by_width[LARGE_SIZE.width()],
            LARGE_TEXT_GROWTH * strip_text_by_width[USUAL_SIZE.width()]);
}

std::vector<ScreenCase> every_screen_and_the_overlays() {
  std::vector<ScreenCase> screens(std::begin(EVERY_SCREEN), std::end(EVERY_SCREEN));
  screens.push_back({"OddsTableWindow"});
  screens.push_back({"HelpWindow"});
  screens.push_back({"HistoryWindow"});
  screens.push_back({"DrawLogWindow"});
  return screens;
}

std::string case_name(const ::testing::TestParamInfo<MatrixCase>& info) {
  return std::string(std::get<0>(info.param).screen) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenMatrixTest,
                         ::testing::Combine(::testing::ValuesIn(every_screen_and_the_overlays()),
                                            ::testing::ValuesIn(LANGUAGES)),
                         case_name);

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenMatrixOddsTest,
                         ::testing::Combine(::testing::Values(ScreenCase{"PlayWindow"}),
                                            ::testing::ValuesIn(LANGUAGES)),
                         case_name);

}  // namespace
