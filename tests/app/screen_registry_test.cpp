/*
 * Checks which of several registered widgets a ScreenRegistry shows and ticks. The fixture parents
 * three counting widgets to one window and registers them in array order. The tests then change
 * what is shown and compare tick counts, which add up over a test because nothing resets them.
 */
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
    for (CountingScreen* screen : screens_) registry_.add(screen);
  }

  // Runs one tick and returns the totals so far, not the change: {0, 1, 1} still holds the third
  // screen's earlier tick. The registry's own answer is left in ticked_.
  std::array<int, 3> ticks_after_one() {
    ScriptedRandom rando({});
    ticked_ = registry_.tick_visible(rando);
    return {screens_[0]->ticks, screens_[1]->ticks, screens_[2]->ticks};
  }

  // Declared first because the screens take it as parent while they are built. As their parent it
  // also deletes them, so the array owns nothing.
  QWidget window_;
  std::array<CountingScreen*, 3> screens_{new CountingScreen("First", &window_),
                                          new CountingScreen("Second", &window_),
                                          new CountingScreen("Third", &window_)};
  ScreenRegistry registry_;
  bool ticked_ = false;
};

TEST_F(ScreenRegistryTest, ShowingOneHidesEveryOther) {
  registry_.show_only(screens_[1]);
  EXPECT_EQ(registry_.visible(), screens_[1]);
  EXPECT_EQ(registry_.visible_count(), 1);
  EXPECT_TRUE(screens_[0]->isHidden());
  EXPECT_TRUE(screens_[2]->isHidden());
  EXPECT_EQ(registry_.screens(), (QList<QWidget*>{screens_[0], screens_[1], screens_[2]}));
}

// Two screens are shown at once for a moment while a flow switches them: the tick goes to the
// one registered first, and to none while none is shown.
TEST_F(ScreenRegistryTest, TheDriverTicksTheFirstShownScreenInRegistrationOrder) {
  registry_.show_only(screens_[2]);
  EXPECT_EQ(ticks_after_one(), (std::array<int, 3>{0, 0, 1}));
  screens_[1]->show();
  EXPECT_EQ(registry_.visible(), screens_[1]);
  EXPECT_EQ(ticks_after_one(), (std::array<int, 3>{0, 1, 1}));
  EXPECT_TRUE(ticked_);

  registry_.show_only(nullptr);
  EXPECT_EQ(registry_.visible(), nullptr);
  EXPECT_EQ(ticks_after_one(), (std::array<int, 3>{0, 1, 1}));
  EXPECT_FALSE(ticked_);
}

}  // namespace
