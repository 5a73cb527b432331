#include "app/exercise_run.h"

#include <QSet>
#include <cstdlib>
#include <filesystem>

#include "tests/app/app_fixture.h"
#include "ui/dialogs/test_window.h"
#include "ui/play/play_window.h"

namespace {

using ExerciseRunTest = AppTest;

QString animation_name(AnimationKind kind) {
  switch (kind) {
    case AnimationKind::ANIMATE_FLIP:
      return QStringLiteral("flip");
    case AnimationKind::ANIMATE_RETURN_DECK:
      return QStringLiteral("return to deck");
    case AnimationKind::ANIMATE_RETURN_DISCARD:
      return QStringLiteral("return to discard");
    default:
      return QStringLiteral("other");
  }
}

// A short soak with a fixed seed: the driver roams every screen, and after each tick the
// shared deck, the editor's copy and every file on disk must still be sound. The driver presses
// and never releases, so the soak is worth little unless those presses draw cards and reach the
// commands on the piles, in tap-to-draw mode and, with the soak's own releases, in drag mode.
// The releases fall at random points, so whether a seed reaches every command depends on where
// the piles stand: a seed that no longer does after a change of the layout is replaced by one
// that does.
TEST_F(ExerciseRunTest, AShortSeededSoakFindsNoViolation) {
  launch();
  auto* play = window_->findChild<PlayWindow*>();
  QSet<QString> screens_seen;
  QSet<QString> drag_mode_seen;
  QObject::connect(&window_->driver(), &TestWindow::test_tick,
                   [&] { screens_seen.insert(window_->visible_screen()->objectName()); });
  QObject::connect(play, &PlayWindow::animation_started, [&] {
    if (!play->is_tap_to_draw()) drag_mode_seen.insert(animation_name(play->animating()));
  });
  QObject::connect(play, &PlayWindow::drop_on_deck, [&] {
    if (!play->is_tap_to_draw()) drag_mode_seen.insert(QStringLiteral("drop on deck"));
  });
  EXPECT_EQ(ExerciseRun(*window_, 800, 1).run(), 0);
  EXPECT_TRUE(screens_seen.contains(QStringLiteral("ShuffleMenu")));
  EXPECT_TRUE(screens_seen.contains(QStringLiteral("EndRoundWindow")));
  for (const char* seen : {"flip", "return to deck", "return to discard", "drop on deck"})
    EXPECT_TRUE(drag_mode_seen.contains(QString::fromLatin1(seen))) << seen;
}

// The soak chooses, edits, resets and shuffles whatever decks it meets, so it never runs in the
// user's own data folder.
TEST_F(ExerciseRunTest, RefusesToRunWithoutADataFolderOfItsOwn) {
  launch();
  const std::filesystem::path home_data = data_dir_.path() / "home";
  ::setenv("XDG_DATA_HOME", home_data.c_str(), 1);
  ::unsetenv("BREVASK_DATA_DIR");
  const int result = ExerciseRun(*window_, 20, 1).run();
  ::setenv("BREVASK_DATA_DIR", data_dir_.path().c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_NE(result, 0);
  EXPECT_FALSE(window_->driver().is_running());
  EXPECT_FALSE(std::filesystem::exists(home_data));
}

}  // namespace
