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
    translator.reset(install_translation(*QCoreApplication::instance()));
    ASSERT_NE(translator, nullptr) << "no translation for " << language;
  }
  // The translation leaves with the test, so no other test of the program sees it.
  void TearDown() override {
    translator.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  // The shown screen, or the help over the table.
  QWidget* screen_in_view(const std::string& name) const {
    if (name == "HelpWindow") return window->help();
    return window->visible_screen();
  }

  void open(const std::string& name) {
    if (name == "HelpWindow") {
      press("PlayWindow", "HelpButton");
      ASSERT_TRUE(window->help()->isVisible());
      return;
    }
    open_screen(name);
  }

  std::unique_ptr<QTranslator> translator;
};

TEST_P(ScreenMatrixTest, ReadsAndPressesInEveryWindow) {
  const auto& [screen_case, language] = GetParam();
  launch_for(screen_case.table);
  open(screen_case.screen);
  std::map<int, int> body_text_by_width;
  for (const QSize size : WINDOW_SIZES) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    window->resize(size);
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

}  // namespace
