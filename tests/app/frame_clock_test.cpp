#include <QTest>

#include <gtest/gtest.h>

#include "app/frame_clock.h"

namespace {

// The clock must not keep the process awake: it ticks only while a client wants frames.
TEST(FrameClock, TicksWhileWantedAndIdlesAfterwards) {
  FrameClock clock;
  int frames = 0;
  int frames_wanted = 3;
  clock.add_client({[&](double elapsed) {
                      EXPECT_GT(elapsed, 0.0);
                      EXPECT_LE(elapsed, 0.25);
                      ++frames;
                      --frames_wanted;
                    },
                    [&] { return frames_wanted > 0; }});
  EXPECT_FALSE(clock.is_running());

  clock.wake();
  EXPECT_TRUE(clock.is_running());
  QTRY_VERIFY_WITH_TIMEOUT(!clock.is_running(), 2000);
  EXPECT_EQ(frames, 3);

  clock.advance(0.1);
  EXPECT_EQ(frames, 4) << "a stepped frame reaches every client";
  EXPECT_FALSE(clock.is_running()) << "stepping never starts the timer";
}

}  // namespace
