#include "app/exercise_run.h"
#include "tests/app/app_fixture.h"

namespace {

using ExerciseRunTest = AppTest;

// A short soak with a fixed seed: the driver roams every screen, and after each tick the
// shared deck, the editor's copy and every file on disk must still be sound.
TEST_F(ExerciseRunTest, AShortSeededSoakFindsNoViolation) {
  launch();
  EXPECT_EQ(ExerciseRun(*window, 300, 20240601).run(), 0);
}

}  // namespace
