#include "app/exercise_run.h"

#include <QSet>

#include "tests/app/app_fixture.h"
#include "ui/dialogs/test_window.h"

namespace {

using ExerciseRunTest = AppTest;

// A short soak with a fixed seed: the driver roams every screen, and after each tick the
// shared deck, the editor's copy and every file on disk must still be sound. The driver presses
// and never releases, so the soak is worth little unless those presses draw cards and reach the
// commands on the piles.
TEST_F(ExerciseRunTest, AShortSeededSoakFindsNoViolation) {
  launch();
  QSet<QString> screens_seen;
  QObject::connect(&window->driver(), &TestWindow::test_tick,
                   [&] { screens_seen.insert(window->visible_screen()->objectName()); });
  EXPECT_EQ(ExerciseRun(*window, 300, 20240601).run(), 0);
  EXPECT_TRUE(screens_seen.contains(QStringLiteral("ShuffleMenu")));
  EXPECT_TRUE(screens_seen.contains(QStringLiteral("EndRoundWindow")));
}

}  // namespace
