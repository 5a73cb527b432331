#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/dialogs/test_window.h"

namespace {

class TestWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&window, &TestWindow::test_tick, &window, [this](platform::Random& rando) {
      ++ticks;
      generators.insert(&rando);
    });
    window.show();
  }

  QPushButton* toggle() { return window.findChild<QPushButton*>(QStringLiteral("TestToggle")); }
  void press() { QTest::mouseClick(toggle(), Qt::LeftButton); }
  QColor caption_colour() {
    toggle()->ensurePolished();
    return toggle()->palette().color(QPalette::ButtonText);
  }
  void frames(std::initializer_list<double> elapsed) {
    for (double seconds : elapsed) window.update_frame(seconds);
  }

  TestWindow window;
  int ticks = 0;
  QSet<platform::Random*> generators;
};

TEST_F(TestWindowTest, NothingHappensBeforeTheFirstPress) {
  frames({1.0, 1.5, 3.0});
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(window.is_running());
  EXPECT_NE(toggle()->text(), QStringLiteral("Go"));
  EXPECT_NE(toggle()->text(), QStringLiteral("Stop"));
}

TEST_F(TestWindowTest, TicksALittleAfterTwoSecondsAndDropsTheExcess) {
  press();
  frames({1.0, 1.0});
  EXPECT_EQ(ticks, 0) << "exactly two seconds is not yet past the tick time";
  frames({0.01});
  EXPECT_EQ(ticks, 1);
  frames({1.5, 0.6});
  EXPECT_EQ(ticks, 2);
  frames({5.0});
  EXPECT_EQ(ticks, 3) << "a long frame gives one tick, not two";
  frames({1.9});
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(generators.size(), 1) << "every tick hands over the same generator";
}

TEST_F(TestWindowTest, StoppingKeepsTheTimeGatheredSoFar) {
  press();
  frames({1.5});
  press();
  frames({10.0});
  EXPECT_EQ(ticks, 0);
  press();
  frames({0.6});
  EXPECT_EQ(ticks, 1);
}

TEST_F(TestWindowTest, CaptionNamesTheStateInItsColour) {
  QSignalSpy changes(&window, &TestWindow::running_changed);
  press();
  EXPECT_TRUE(window.is_running());
  EXPECT_EQ(toggle()->text(), QStringLiteral("Go"));
  const QColor go = caption_colour();
  EXPECT_GT(go.green(), go.red());
  press();
  EXPECT_FALSE(window.is_running());
  EXPECT_EQ(toggle()->text(), QStringLiteral("Stop"));
  const QColor stop = caption_colour();
  EXPECT_GT(stop.red(), stop.green());
  ASSERT_EQ(changes.count(), 2);
  EXPECT_EQ(changes.at(0).value(0).toBool(), true);
  EXPECT_EQ(changes.at(1).value(0).toBool(), false);
}

}  // namespace
