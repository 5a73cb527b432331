// Every screen of the real application, in the smallest window it allows and in its usual one:
// what a player reads or presses lies inside the screen and apart from everything else.

#include <QApplication>
#include <string>
#include <tuple>
#include <vector>

#include "tests/app/keyboard_fixture.h"
#include "tests/support/layout_check.h"

namespace {

class ScreenFitTest : public KeyboardFixture,
                      public ::testing::WithParamInterface<std::tuple<ScreenCase, QSize>> {};

TEST_P(ScreenFitTest, PartsLieInsideTheScreenAndApart) {
  const auto& [screen_case, size] = GetParam();
  launch_for(screen_case.table);
  window->resize(size);
  QApplication::processEvents();
  open_screen(screen_case.screen);
  QApplication::processEvents();
  QWidget* shown_screen = window->visible_screen();
  layout_check::expect_apart_inside(shown_screen, shown_screen, shown_screen->rect());
}

std::vector<ScreenCase> every_screen_and_the_odds_table() {
  std::vector<ScreenCase> screens(std::begin(EVERY_SCREEN), std::end(EVERY_SCREEN));
  screens.push_back({"OddsTableWindow"});
  screens.push_back({"HistoryWindow"});
  screens.push_back({"DrawLogWindow"});
  return screens;
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<ScreenCase, QSize>>& info) {
  return std::string(std::get<0>(info.param).screen) + "_" +
         std::to_string(std::get<1>(info.param).width());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenFitTest,
                         ::testing::Combine(::testing::ValuesIn(every_screen_and_the_odds_table()),
                                            ::testing::Values(Brevask::MINIMUM_SIZE,
                                                              Brevask::DEFAULT_SIZE)),
                         case_name);

}  // namespace
