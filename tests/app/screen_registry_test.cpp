#include "app/screen_registry.h"

#include <QWidget>
#include <array>

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"

namespace {

class CountingScreen : public QWidget {
 public:
  explicit CountingScreen(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
  }
  void test_tick(platform::Random&) { ++ticks; }
  int ticks = 0;
};

class ScreenRegistryTest : public ::testing::Test {
 protected:
  ScreenRegistryTest() {
    for (CountingScreen* screen : screens) registry.add(screen);
  }

  std::array<int, 3> ticks_after_one() {
    ScriptedRandom rando({});
    ticked = registry.tick_visible(rando);
    return {screens[0]->ticks, screens[1]->ticks, screens[2]->ticks};
  }

  QWidget window;
  std::array<CountingScreen*, 3> screens{new CountingScreen("First", &window),
                                         new CountingScreen("Second", &window),
                                         new CountingScreen("Third", &window)};
  ScreenRegistry registry;
  bool ticked = false;
};

TEST_F(ScreenRegistryTest, ShowingOneHidesEveryOther) {
  registry.show_only(screens[1]);
  EXPECT_EQ(registry.visible(), screens[1]);
  EXPECT_EQ(registry.visible_count(), 1);
  EXPECT_TRUE(screens[0]->isHidden());
  EXPECT_TRUE(screens[2]->isHidden());
  EXPECT_EQ(registry.screens(), (QList<QWidget*>{screens[0], screens[1], screens[2]}));
}

// Two screens are shown at once for a moment while a flow switches them: the tick goes to the
// one registered first, and to none while none is shown.
TEST_F(ScreenRegistryTest, TheDriverTicksTheFirstShownScreenInRegistrationOrder) {
  registry.show_only(screens[2]);
  EXPECT_EQ(ticks_after_one(), (std::array<int, 3>{0, 0, 1}));
  screens[1]->show();
  EXPECT_EQ(registry.visible(), screens[1]);
  EXPECT_EQ(ticks_after_one(), (std::array<int, 3>{0, 1, 1}));
  EXPECT_TRUE(ticked);

  registry.show_only(nullptr);
  EXPECT_EQ(registry.visible(), nullptr);
  EXPECT_EQ(ticks_after_one(), (std::array<int, 3>{0, 1, 1}));
  EXPECT_FALSE(ticked);
}

}  // namespace
