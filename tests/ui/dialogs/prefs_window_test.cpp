/*
 * Checks PrefsWindow, whose four switches are set by the program, flipped by the player or flipped
 * by the exercise driver. The states are read back through the window's getters, and prefs_done is
 * the one event expected from the window itself. Setters and driver must also keep the switches'
 * own toggled signals quiet, which separate spies on the buttons watch.
 */
#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/ui/dialogs/dialog_test_support.h"
#include "ui/dialogs/prefs_window.h"

namespace {

// Same order as the arguments of set_all and the array from states(), so one index means the same
// switch in all three.
constexpr const char* TOGGLES[] = {"SwapDecks", "TapToDraw", "UseQVIcons", "UseQVPerks"};

class PrefsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(640, 400);
    window_.show();
  }

  QAbstractButton* toggle(const char* name) {
    return window_.findChild<QAbstractButton*>(QString::fromLatin1(name));
  }

  void set_all(bool swap, bool tap, bool qv_icons, bool qv_perks) {
    window_.set_swap(swap);
    window_.set_tap_to_draw(tap);
    window_.set_qv_icons(qv_icons);
    window_.set_qv_perks(qv_perks);
  }

  // Counts each toggle's own change event.
  std::vector<std::unique_ptr<QSignalSpy>> watch_toggles() {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : TOGGLES) {
      spies.push_back(std::make_unique<QSignalSpy>(toggle(name), &QAbstractButton::toggled));
    }
    return spies;
  }

  std::array<bool, 4> states() {
    return {window_.get_swap(), window_.get_tap_to_draw(), window_.get_qv_icons(),
            window_.get_qv_perks()};
  }

  PrefsWindow window_;
};

TEST_F(PrefsWindowTest, SettersSetEachToggleAndRaiseNothing) {
  EventRecorder events(&window_);
  // EventRecorder sees only signals the window class declares itself, so the toggled signals of
  // its child buttons need spies of their own.
  const auto toggle_changes = watch_toggles();
  set_all(true, false, true, false);
  EXPECT_EQ(states(), (std::array<bool, 4>{true, false, true, false}));
  EXPECT_TRUE(toggle(TOGGLES[0])->isChecked());
  // Every value is the opposite of the round before, so a setter that did nothing or changed the
  // wrong switch would fail in one of the two rounds.
  set_all(false, true, false, true);
  EXPECT_EQ(states(), (std::array<bool, 4>{false, true, false, true}));
  EXPECT_TRUE(events.raised().isEmpty());
  for (const auto& spy : toggle_changes) EXPECT_EQ(spy->count(), 0);
}

TEST_F(PrefsWindowTest, PlayerFlipsAreOnlyReadAtDone) {
  set_all(false, false, false, false);
  EventRecorder events(&window_);
  for (const char* name : TOGGLES) QTest::mouseClick(toggle(name), Qt::LeftButton);
  EXPECT_TRUE(events.raised().isEmpty());
  // The getters follow the player's presses at once, although no event is raised before Done.
  EXPECT_EQ(states(), (std::array<bool, 4>{true, true, true, true}));
  QTest::mouseClick(toggle("DoneButton"), Qt::LeftButton);
  EXPECT_EQ(events.raised(), QStringList{"prefs_done"});
}

TEST_F(PrefsWindowTest, CaptionTellsTheState) {
  window_.set_qv_icons(true);
  EXPECT_TRUE(toggle("UseQVIcons")->text().endsWith(QStringLiteral("On")));
  QTest::mouseClick(toggle("UseQVIcons"), Qt::LeftButton);
  EXPECT_TRUE(toggle("UseQVIcons")->text().endsWith(QStringLiteral("Off")));
}

TEST_F(PrefsWindowTest, DriverFlipsWithoutChangeEventsAndLogsTheNewState) {
  // QV icons start on and the rest off, so the driver is seen flipping in both directions.
  set_all(false, false, true, false);
  ConsoleCapture console;
  EventRecorder events(&window_);
  const auto toggle_changes = watch_toggles();
  RangeRandom range(1);
  window_.test_tick(range);
  EXPECT_EQ(range.asked_high, 3);
  // The first tick turned swap on. Now 1 turns it off again, 2 turns QV icons off, 3 turns QV
  // perks on and 0 is Done. Tap to draw has no choice in the range 0 to 3 and keeps its false.
  for (int choice : {1, 2, 3, 0}) {
    RangeRandom rando(choice);
    window_.test_tick(rando);
  }
  EXPECT_EQ(console.lines, (QStringList{"PrefsWindow: Swap true", "PrefsWindow: Swap false",
                                        "PrefsWindow: QV Icons false", "PrefsWindow: QV Perks true",
                                        "PrefsWindow: Done"}));
  EXPECT_EQ(states(), (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(events.raised(), QStringList{"prefs_done"});
  for (const auto& spy : toggle_changes) EXPECT_EQ(spy->count(), 0);
}

}  // namespace
