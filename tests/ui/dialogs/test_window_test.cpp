/*
 * Checks the window that drives the application by itself: how a press on its toggle starts or
 * stops it, when it ticks, and what the toggle shows. Time comes from the seconds passed to
 * update_frame(), so the tests count holds and ticks exactly without waiting. Mouse events and
 * frames are interleaved by hand, while the fixture's slot counts the ticks and remembers which
 * generator came with them.
 */
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/dialogs/test_window.h"

namespace {

class TestWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&window_, &TestWindow::test_tick, &window_, [this](platform::Random& rando) {
      ++ticks_;
      generators_.insert(&rando);
    });
    window_.show();
  }

  QPushButton* toggle() { return window_.findChild<QPushButton*>(QStringLiteral("TestToggle")); }
  // A press held through frames of the given seconds, then released.
  void hold(std::initializer_list<double> elapsed) {
    QTest::mousePress(toggle(), Qt::LeftButton);
    frames(elapsed);
    QTest::mouseRelease(toggle(), Qt::LeftButton);
  }
  // Starts the driver with a deliberate press: held a little over the hold time.
  void start() { hold({0.5, 0.51}); }
  // No frame passes between press and release, so a tap gathers no hold time: it can stop a
  // running driver but not start one.
  void tap() { QTest::mouseClick(toggle(), Qt::LeftButton); }
  // Whether the toggle's plate shows a held press's fill at its left end.
  bool shows_fill() {
    // The image starts out transparent and the window background is left out of the render, so the
    // pixel holds what the toggle and its children paint. It is taken three pixels in from the
    // left, where a quarter of the progress already covers it.
    QImage image(toggle()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    toggle()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return QColor(image.pixel(3, image.height() / 2)) == QColor(0x2f, 0x7d, 0x46);
  }
  QColor caption_colour() {
    // The style sheet's colours reach the palette when the widget is polished, so that must come
    // before the palette is read.
    toggle()->ensurePolished();
    return toggle()->palette().color(QPalette::ButtonText);
  }
  void frames(std::initializer_list<double> elapsed) {
    for (double seconds : elapsed) window_.update_frame(seconds);
  }

  TestWindow window_;
  int ticks_ = 0;
  QSet<platform::Random*> generators_;
};

TEST_F(TestWindowTest, NothingHappensBeforeTheFirstPress) {
  frames({1.0, 1.5, 3.0});
  EXPECT_EQ(ticks_, 0);
  EXPECT_FALSE(window_.is_running());
  EXPECT_NE(toggle()->text(), QStringLiteral("Go"));
  EXPECT_NE(toggle()->text(), QStringLiteral("Stop"));
}

// The driver plays on the player's decks: a stray touch must not start it, and a tap must stop
// it at once.
TEST_F(TestWindowTest, StartingTakesAPressHeldForASecondWhileATapStops) {
  tap();
  frames({3.0});
  EXPECT_FALSE(window_.is_running());
  EXPECT_EQ(toggle()->text(), QStringLiteral("Test"));

  QTest::mousePress(toggle(), Qt::LeftButton);
  EXPECT_TRUE(window_.wants_frames()) << "a held press needs frames to count it";
  frames({0.25});
  EXPECT_DOUBLE_EQ(window_.hold_progress(), 0.25);
  EXPECT_TRUE(shows_fill()) << "the progress shows";
  frames({0.5});
  EXPECT_FALSE(window_.is_running());
  QTest::mouseRelease(toggle(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(window_.hold_progress(), 0.0) << "let go too early: nothing starts";
  EXPECT_FALSE(window_.wants_frames());
  frames({0.5});
  EXPECT_FALSE(window_.is_running());

  // 0.6 and 0.3 make 0.9 seconds, short of the hold; 0.6 and 0.41 make 1.01 and start the driver.
  // Had the earlier press's 0.75 seconds been kept, 0.6 more would already have started it.
  hold({0.6, 0.3});
  EXPECT_FALSE(window_.is_running()) << "a new press starts counting from nothing";
  hold({0.6, 0.41});
  EXPECT_TRUE(window_.is_running());
  EXPECT_EQ(toggle()->text(), QStringLiteral("Go"));
  EXPECT_FALSE(shows_fill());

  QTest::mousePress(toggle(), Qt::LeftButton);
  EXPECT_FALSE(window_.is_running()) << "stopped on the press itself";
  frames({2.0});
  QTest::mouseRelease(toggle(), Qt::LeftButton);
  EXPECT_FALSE(window_.is_running()) << "the stopping press never starts it again";
  EXPECT_EQ(toggle()->text(), QStringLiteral("Stop"));
}

TEST_F(TestWindowTest, TicksALittleAfterTwoSecondsAndDropsTheExcess) {
  start();
  frames({1.0, 1.0});
  EXPECT_EQ(ticks_, 0) << "exactly two seconds is not yet past the tick time";
  frames({0.01});
  EXPECT_EQ(ticks_, 1);
  frames({1.5, 0.6});
  EXPECT_EQ(ticks_, 2);
  frames({5.0});
  EXPECT_EQ(ticks_, 3) << "a long frame gives one tick, not two";
  // The 5.0 frame ran 3.0 past the tick time. Had that been kept, this frame would tick; counted
  // from zero, 1.9 stays below two seconds.
  frames({1.9});
  EXPECT_EQ(ticks_, 3);
  EXPECT_EQ(generators_.size(), 1) << "every tick hands over the same generator";
}

TEST_F(TestWindowTest, StoppingKeepsTheTimeGatheredSoFar) {
  window_.start();
  frames({1.5});
  tap();
  frames({10.0});
  EXPECT_EQ(ticks_, 0);
  window_.start();
  // 1.5 seconds before the stop and 0.6 after it make 2.1, enough for a tick, while the 10.0 spent
  // stopped count for nothing.
  frames({0.6});
  EXPECT_EQ(ticks_, 1);
}

TEST_F(TestWindowTest, CaptionNamesTheStateInItsColour) {
  QSignalSpy changes(&window_, &TestWindow::running_changed);
  start();
  EXPECT_TRUE(window_.is_running());
  EXPECT_EQ(toggle()->text(), QStringLiteral("Go"));
  const QColor go = caption_colour();
  EXPECT_GT(go.green(), go.red());
  tap();
  EXPECT_FALSE(window_.is_running());
  EXPECT_EQ(toggle()->text(), QStringLiteral("Stop"));
  const QColor stop = caption_colour();
  EXPECT_GT(stop.red(), stop.green());
  ASSERT_EQ(changes.count(), 2);
  EXPECT_EQ(changes.at(0).value(0).toBool(), true);
  EXPECT_EQ(changes.at(1).value(0).toBool(), false);
}

}  // namespace
