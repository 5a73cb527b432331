/*
 * Checks the card builder: stepping the left, main and right effects, what its buttons enable and
 * show, the signals it raises, and how the test driver works it. The fixture opens the window on a
 * deck and records the add and cancel signals, so a test presses buttons by name and then compares
 * the effects or the recorded calls. Calling set_deck() again returns the builder to its starting
 * card. Further tests set the times of mouse events to check repeats while a button is held, and
 * feed scripted choices to test_tick().
 */
#include "ui/editor/add_card_window.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QStringList>
#include <deque>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "tests/ui/editor/editor_fixture.h"
#include "ui/announcer.h"
#include "ui/common/card_face.h"
#include "ui/common/card_image.h"

namespace {

using Effects = std::tuple<int, int, int>;  // left, main, right

class AddCardWindowTest : public EditorTest {
 protected:
  AddCardWindowTest() {
    window_.resize(640, 400);
    window_.show();
    window_.set_deck(data_, icon_);
    QObject::connect(&window_, &AddCardWindow::do_add, [this](int left, int main, int right) {
      added_.emplace_back(left, main, right);
    });
    QObject::connect(&window_, &AddCardWindow::cancel_add, [this] { ++cancels_; });
  }

  // Left, main, right, the order in which do_add passes them too; -1 on a side means that it has
  // no effect.
  Effects effects() const { return {window_.get_left(), window_.get_main(), window_.get_right()}; }
  bool enabled(const char* button_name) const {
    return window_.findChild<QPushButton*>(QString::fromLatin1(button_name))->isEnabled();
  }
  CardImage* side(const char* element_name) const {
    return window_.findChild<CardImage*>(QString::fromLatin1(element_name));
  }
  CardFace* build_main() const { return window_.findChild<CardFace*>(QStringLiteral("BuildMain")); }

  AddCardWindow window_;
  std::vector<Effects> added_;
  int cancels_ = 0;
};

TEST_F(AddCardWindowTest, OpensOnAPlainPlusZeroWithTheDeckSymbol) {
  EXPECT_EQ(effects(), Effects(-1, effect::PLUS0, -1));
  EXPECT_EQ(build_main()->main_texture(), data_.get_card_texture(effect::PLUS0));
  EXPECT_TRUE(build_main()->isVisible());
  EXPECT_TRUE(side("BuildLeft")->isHidden());
  EXPECT_TRUE(side("BuildRight")->isHidden());
  EXPECT_EQ(side("BuildIcon")->texture(), icon_);
  EXPECT_FALSE(enabled("DownLeft"));
  EXPECT_FALSE(enabled("DownRight"));
  for (const char* button : {"UpLeft", "UpMain", "UpRight", "DownMain"}) {
    EXPECT_TRUE(enabled(button)) << button;
  }
}

struct StepCase {
  const char* name;
  std::vector<std::pair<const char*, int>> presses;
  Effects expected;
};

// GoogleTest finds this through argument-dependent lookup and prints the case's name in a failure,
// where it would otherwise print the struct's bytes.
void PrintTo(const StepCase& step_case, std::ostream* out) {
  *out << step_case.name;
}

class StepTest : public AddCardWindowTest, public ::testing::WithParamInterface<StepCase> {};

// The presses run in the listed order on one window. Rolling, 11, is left out of the left and main
// steps: ten times up on the left goes from -1 to 2, then through 3 to 10, and lands on 12.
TEST_P(StepTest, StepsSkipRollingAndStopAtTheBounds) {
  for (const auto& [button, times] : GetParam().presses) press(&window_, button, times);
  EXPECT_EQ(effects(), GetParam().expected);
}

// Each step says the card it made, the stepped effect's name in it.
TEST_F(AddCardWindowTest, EachStepSaysTheCardItMade) {
  press(&window_, "UpMain", 1);
  EXPECT_EQ(Announcer::of(&window_)->last_line(), "plus 1");
  press(&window_, "UpRight", 1);
  EXPECT_EQ(Announcer::of(&window_)->last_line(), "plus 1, rolling");
}

// Press counts such as 60 and 100 are more than the way to the bound takes, so the surplus presses
// show that the value stays there: the left side needs at most 39 from none to 41. The case names
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Builder, StepTest,
    ::testing::Values(
        StepCase{"UpLeftFromNoneGivesNull", {{"UpLeft", 1}}, {2, 6, -1}},
        StepCase{"DownLeftFromNullGivesNone", {{"UpLeft", 1}, {"DownLeft", 1}}, {-1, 6, -1}},
        StepCase{"UpLeftPassesRolling", {{"UpLeft", 10}}, {12, 6, -1}},
        StepCase{"DownLeftPassesRolling", {{"UpLeft", 10}, {"DownLeft", 1}}, {10, 6, -1}},
        StepCase{"UpLeftStopsAtRegenSelf", {{"UpLeft", 60}}, {41, 6, -1}},
        StepCase{"UpMainPassesRolling", {{"UpMain", 5}}, {-1, 12, -1}},
        StepCase{"DownMainPassesRolling", {{"UpMain", 5}, {"DownMain", 1}}, {-1, 10, -1}},
        StepCase{"DownMainStopsAtMinusTwo", {{"DownMain", 5}}, {-1, 4, -1}},
        StepCase{"UpMainStopsAtTheLastEffect", {{"UpMain", 100}}, {-1, 90, -1}},
        StepCase{"UpRightFromNoneGivesRolling", {{"UpRight", 1}}, {-1, 6, 11}},
        StepCase{"DownRightFromRollingGivesNone", {{"UpRight", 1}, {"DownRight", 1}}, {-1, 6, -1}},
        StepCase{"UpRightStopsAtLight", {{"UpRight", 10}}, {-1, 6, 17}},
        StepCase{
            "SidesAndMainStepApart", {{"UpLeft", 3}, {"UpRight", 2}, {"DownMain", 1}}, {4, 5, 12}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(AddCardWindowTest, RefreshDisablesEachStepAtItsBoundAndShowsTheSides) {
  press(&window_, "UpLeft", 60);
  press(&window_, "UpRight", 10);
  press(&window_, "UpMain", 100);
  EXPECT_FALSE(enabled("UpLeft"));
  EXPECT_FALSE(enabled("UpRight"));
  EXPECT_FALSE(enabled("UpMain"));
  for (const char* button : {"DownLeft", "DownRight", "DownMain"}) {
    EXPECT_TRUE(enabled(button)) << button;
  }
  EXPECT_FALSE(side("BuildLeft")->isHidden());
  EXPECT_EQ(side("BuildLeft")->texture(), data_.get_side_texture(DeckData::LEFT_MAX));
  EXPECT_FALSE(side("BuildRight")->isHidden());
  EXPECT_EQ(side("BuildRight")->texture(), data_.get_side_texture(DeckData::RIGHT_MAX));
  EXPECT_EQ(build_main()->main_texture(), data_.get_card_texture(DeckData::MAIN_MAX));

  press(&window_, "DownMain", 100);
  EXPECT_FALSE(enabled("DownMain"));
  EXPECT_TRUE(enabled("UpMain"));
  press(&window_, "DownLeft", 1);
  EXPECT_TRUE(enabled("UpLeft"));
  EXPECT_EQ(side("BuildLeft")->texture(), data_.get_side_texture(DeckData::LEFT_MAX - 1));
}

TEST_F(AddCardWindowTest, AddCardHandsOverTheThreeEffects) {
  // The first press hands over the untouched starting card. The steps after it go from -1 through
  // 2 to 3 on the left, from 6 to 7 in the middle and from -1 to 11 on the right.
  press(&window_, "AddCard");
  press(&window_, "UpLeft", 2);
  press(&window_, "UpMain");
  press(&window_, "UpRight");
  press(&window_, "AddCard");
  EXPECT_EQ(added_, (std::vector<Effects>{{-1, 6, -1}, {3, 7, 11}}));
  EXPECT_EQ(cancels_, 0);
}

TEST_F(AddCardWindowTest, CancelThenOpeningAgainStartsAfresh) {
  press(&window_, "UpLeft", 4);
  press(&window_, "UpMain", 7);
  press(&window_, "UpRight", 3);
  press(&window_, "Cancel");
  EXPECT_EQ(cancels_, 1);
  EXPECT_TRUE(added_.empty());

  const platform::Texture other_icon = std::string("wh_anchor.png");
  window_.set_deck(data_, other_icon);
  EXPECT_EQ(effects(), Effects(-1, 6, -1));
  EXPECT_TRUE(side("BuildLeft")->isHidden());
  EXPECT_TRUE(side("BuildRight")->isHidden());
  EXPECT_FALSE(enabled("DownLeft"));
  EXPECT_EQ(side("BuildIcon")->texture(), other_icon);
}

TEST_F(AddCardWindowTest, FitsTheSmallestWindowWithALargeCard) {
  EXPECT_LE(window_.minimumSizeHint().width(), 640);
  EXPECT_LE(window_.minimumSizeHint().height(), 400);
  QCoreApplication::processEvents();
  EXPECT_GE(build_main()->height(), 400 / 2) << "the card takes most of a small window";
}

// A hold judged by the input events' own times, with the frames a loaded machine gives: one
// late frame may come before a release that was already waiting. (Seen under load: quick
// clicks on a step button, 90 milliseconds each, stepped twice now and then and built
// another card.)
struct HoldCase {
  const char* name;
  std::vector<double> frames;  // the frames' elapsed seconds while the button is down
  int release_after_ms;        // the release's time, from the press's
  int steps;                   // the steps the hold makes, the press's own included
};

void PrintTo(const HoldCase& hold, std::ostream* out) {
  *out << hold.name;
}

// The frame lasts 0.4 seconds but the release is stamped 90 milliseconds after the press, so
// counting the frame's time would repeat a step that the events do not allow.
const HoldCase QUICK_CLICK{"QuickClickBehindALateFrame", {0.4}, 90, 1};

class AddCardHoldTest : public AddCardWindowTest, public ::testing::WithParamInterface<HoldCase> {
 protected:
  QPushButton* up_main() const { return window_.findChild<QPushButton*>("UpMain"); }

  void press_at(int ms) {
    // QTest advances this clock by one millisecond before it stamps the event, so the event
    // carries exactly ms.
    QTest::lastMouseTimestamp = ms - 1;
    QTest::mousePress(up_main(), Qt::LeftButton);
  }
  void release_at(int ms) {
    QTest::lastMouseTimestamp = ms - 1;
    QTest::mouseRelease(up_main(), Qt::LeftButton);
  }
  void hold(int from_ms, const HoldCase& hold) {
    press_at(from_ms);
    // The frames come before the release is delivered, so the window sees their full time while
    // the button still counts as down, and learns only afterwards when the release took place.
    for (double frame : hold.frames) window_.update_frame(frame);
    release_at(from_ms + hold.release_after_ms);
  }
  // The clock is global to the test program. The largest time used here is about 335000, so this
  // value keeps later tests' events after those already sent.
  void TearDown() override { QTest::lastMouseTimestamp = 1000000; }
};

TEST_P(AddCardHoldTest, StepsAsLongAsTheEventsSayTheButtonWasHeld) {
  // Three quick clicks come first and add one step each, so a click that steps twice shows up in
  // the total too. The final effect is not written down but compared with that of the same number
  // of separate clicks: for the quick click that is 4 steps, from 6 to 10.
  const int steps = 3 + GetParam().steps;
  for (int click = 0; click < 3; ++click) hold(100000 + click * 5000, QUICK_CLICK);
  hold(200000, GetParam());
  const int held = window_.get_main();
  window_.update_frame(1.0);
  EXPECT_EQ(window_.get_main(), held) << "nothing after the release";
  // Some main effects are skipped: the same steps taken one click at a time.
  window_.set_deck(data_, icon_);
  for (int click = 0; click < steps; ++click) hold(300000 + click * 5000, {"", {}, 50, 1});
  EXPECT_EQ(held, window_.get_main()) << "quick clicks behind late frames step once each";
}

// The 27 smooth frames add up to 0.45 seconds within a hold of 500 milliseconds. In the last case
// the frames add up to 1.0 second but the release is stamped at 400 milliseconds, so two steps are
// expected and not the five of the 800 millisecond hold.
INSTANTIATE_TEST_SUITE_P(
    Holds, AddCardHoldTest,
    ::testing::Values(QUICK_CLICK, HoldCase{"QuickClickOnSmoothFrames", {0.05, 0.04}, 90, 1},
                      HoldCase{"HoldOnSmoothFrames", std::vector<double>(27, 1.0 / 60.0), 500, 2},
                      HoldCase{"HoldSeenOnlyThroughLateFrames", {0.4, 0.4}, 800, 5},
                      HoldCase{"HoldWhoseReleaseCameBeforeALateFrame", {0.2, 0.4, 0.4}, 400, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class AddCardDriverTest : public AddCardWindowTest {
 protected:
  ConsoleLines console_;
};

TEST_F(AddCardDriverTest, EachChoiceWritesItsLineAndPressesItsButton) {
  struct Choice {
    int choice;
    const char* line;
    Effects after;
  };
  // One window goes through the whole table, so each row starts from the effects the row before it
  // left, and the order matters. Choices 4 to 6 undo 1 to 3, which is why the card added by choice
  // 7 is the starting card again.
  const Choice choices[] = {
      {1, "AddCardWindow: up left", {2, 6, -1}},    {2, "AddCardWindow: up main", {2, 7, -1}},
      {3, "AddCardWindow: up right", {2, 7, 11}},   {4, "AddCardWindow: down left", {-1, 7, 11}},
      {5, "AddCardWindow: down main", {-1, 6, 11}}, {6, "AddCardWindow: down right", {-1, 6, -1}},
      {7, "AddCardWindow: Add Card", {-1, 6, -1}},  {0, "AddCardWindow: Cancel", {-1, 6, -1}},
  };
  for (const Choice& choice : choices) {
    ScriptedRandom rando({choice.choice});
    window_.test_tick(rando);
    EXPECT_EQ(console_.lines.last(), QString::fromLatin1(choice.line));
    EXPECT_EQ(effects(), choice.after) << choice.line;
  }
  EXPECT_EQ(added_, (std::vector<Effects>{{-1, 6, -1}}));
  EXPECT_EQ(cancels_, 1);
}

// The driver presses a step button even where it shows disabled.
TEST_F(AddCardDriverTest, StepsAtABoundKeepTheValueThere) {
  press(&window_, "DownMain", 5);
  press(&window_, "UpLeft", 60);
  // The script picks down right, down main and up left, each already at its bound: the line is
  // written every time and the effects stay.
  ScriptedRandom rando({6, 5, 1});
  for (int tick = 0; tick < 3; ++tick) window_.test_tick(rando);
  EXPECT_EQ(effects(), Effects(41, 4, -1));
  EXPECT_EQ(console_.lines, QStringList({"AddCardWindow: down right", "AddCardWindow: down main",
                                         "AddCardWindow: up left"}));
}

TEST_F(AddCardDriverTest, ChoosesAmongEightActions) {
  ScriptedRandom rando({7});
  window_.test_tick(rando);
  EXPECT_EQ(rando.ranges.back().first, 0);
  EXPECT_EQ(rando.ranges.back().second, 7);
}

}  // namespace
