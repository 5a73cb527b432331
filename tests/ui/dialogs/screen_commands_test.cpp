/*
 * Runs the same two checks over a table of commands from seven screens that need no setup before
 * use. One presses the button and expects exactly its event; the other gives the exercise driver
 * the matching choice and expects the same event plus one console line. Each case names its screen
 * as text, from which make_screen builds the widget and test_tick finds the type again. A new
 * command needs only a new row, unless its screen is new too.
 */
#include <QAbstractButton>
#include <QTest>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "ui/dialogs/bless_window.h"
#include "ui/dialogs/curse_window.h"
#include "ui/dialogs/none_end_window.h"
#include "ui/dialogs/perks_fail_window.h"
#include "ui/dialogs/reset_window.h"
#include "ui/dialogs/shuffle_menu.h"
#include "ui/dialogs/top_menu.h"

namespace {

// One command of a stateless screen: its button and event, and the exercise driver's choice
// and console line for the same press (a choice of -1: the screen draws no number).
struct CommandCase {
  const char* screen;
  const char* button;
  const char* event;
  int choice;
  // The upper end of the range the driver must ask for, which is the number of choices less one:
  // TopMenu has five, so 4. It is not compared when choice is -1.
  int last_choice;
  const char* line;
};

std::unique_ptr<QWidget> make_screen(const QString& name) {
  if (name == "TopMenu") return std::make_unique<TopMenu>();
  if (name == "ShuffleMenu") return std::make_unique<ShuffleMenu>();
  if (name == "CurseWindow") return std::make_unique<CurseWindow>();
  if (name == "BlessWindow") return std::make_unique<BlessWindow>();
  if (name == "ResetWindow") return std::make_unique<ResetWindow>();
  if (name == "NoneEndWindow") return std::make_unique<NoneEndWindow>();
  // Any name not listed above ends up here. The press test compares the object name with the case,
  // so a misspelt screen does not pass as this one.
  return std::make_unique<PerksFailWindow>();
}

// QWidget has no test_tick, so the widget is cast to the concrete screen first. The result tells
// whether the type matched and the tick was made.
template <typename Screen>
bool tick_as(QWidget* widget, platform::Random& rando) {
  auto* screen = qobject_cast<Screen*>(widget);
  if (screen == nullptr) return false;
  screen->test_tick(rando);
  return true;
}

void test_tick(QWidget* screen, platform::Random& rando) {
  // The chain stops at the first type that matches, so a screen is ticked once. A new screen type
  // has to be added here as well as in make_screen; without a match nothing is ticked, and the
  // expected console line is missing.
  tick_as<TopMenu>(screen, rando) || tick_as<ShuffleMenu>(screen, rando) ||
      tick_as<CurseWindow>(screen, rando) || tick_as<BlessWindow>(screen, rando) ||
      tick_as<ResetWindow>(screen, rando) || tick_as<NoneEndWindow>(screen, rando) ||
      tick_as<PerksFailWindow>(screen, rando);
}

class ScreenCommandTest : public ::testing::TestWithParam<CommandCase> {
 protected:
  void SetUp() override {
    screen_ = make_screen(QString::fromLatin1(GetParam().screen));
    screen_->resize(640, 400);
    screen_->show();
  }

  std::unique_ptr<QWidget> screen_;
};

TEST_P(ScreenCommandTest, PressRaisesExactlyItsEvent) {
  const CommandCase& command = GetParam();
  EXPECT_EQ(screen_->objectName(), QString::fromLatin1(command.screen));
  auto* button = screen_->findChild<QAbstractButton*>(QString::fromLatin1(command.button));
  // Stops a case with a wrong button name here, before the click would be sent to a null widget.
  ASSERT_NE(button, nullptr);
  EventRecorder events(screen_.get());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(events.raised(), QStringList{QString::fromLatin1(command.event)});
}

TEST_P(ScreenCommandTest, DriverChoiceLogsAndRaisesTheSameEvent) {
  const CommandCase& command = GetParam();
  ConsoleCapture console;
  EventRecorder events(screen_.get());
  // For a screen that draws no number this holds -1, which must never be asked for.
  RangeRandom rando(command.choice);
  test_tick(screen_.get(), rando);
  EXPECT_EQ(console.lines, QStringList{QString::fromLatin1(command.line)});
  EXPECT_EQ(events.raised(), QStringList{QString::fromLatin1(command.event)});
  if (command.choice < 0) {
    EXPECT_EQ(rando.calls, 0);
  } else {
    // Exactly one draw per tick, from 0 to the last choice. A wider range could yield a number
    // without a command, and a narrower one would leave a command the driver never reaches.
    EXPECT_EQ(rando.calls, 1);
    EXPECT_EQ(rando.asked_low, 0);
    EXPECT_EQ(rando.asked_high, command.last_choice);
  }
}

// The choice numbers belong to each screen and follow no shared rule: No is 2 in CurseWindow but 0
// in BlessWindow and ResetWindow.
INSTANTIATE_TEST_SUITE_P(
    StatelessScreens, ScreenCommandTest,
    ::testing::Values(
        CommandCase{"TopMenu", "EndButton", "end_of_round", 0, 4, "TopMenu: End of Round"},
        CommandCase{"TopMenu", "ChooseDecks", "choose_decks", 1, 4, "TopMenu: Choose Decks"},
        CommandCase{"TopMenu", "EditDeck", "edit_deck", 2, 4, "TopMenu: Edit Deck"},
        CommandCase{"TopMenu", "CancelTop", "cancel_top", 3, 4, "TopMenu: Cancel"},
        CommandCase{"TopMenu", "Preferences", "preferences", 4, 4, "TopMenu: Preferences"},
        CommandCase{"ShuffleMenu", "PutOnBottom", "put_on_bottom", 0, 5,
                    "ShuffleMenu: Put on Bottom"},
        CommandCase{"ShuffleMenu", "ShuffleDeck", "shuffle", 1, 5, "ShuffleMenu: Shuffle"},
        CommandCase{"ShuffleMenu", "UndoCard", "undo_discard", 2, 5, "ShuffleMenu: Undo Draw"},
        CommandCase{"ShuffleMenu", "CancelShuffle", "cancel_shuffle", 3, 5, "ShuffleMenu: Cancel"},
        CommandCase{"ShuffleMenu", "PartialButton", "shuffle_partial", 4, 5,
                    "ShuffleMenu: Shuffle (partial)"},
        CommandCase{"ShuffleMenu", "PutOnTop", "put_on_top", 5, 5, "ShuffleMenu: Put on Top"},
        CommandCase{"CurseWindow", "SixthButton", "curse_sixth", 0, 2, "CurseWindow: sixth"},
        CommandCase{"CurseWindow", "YesButton", "curse_yes", 1, 2, "CurseWindow: Yes"},
        CommandCase{"CurseWindow", "NoButton", "curse_no", 2, 2, "CurseWindow: No"},
        CommandCase{"BlessWindow", "NoButton", "bless_no", 0, 1, "BlessWindow: No"},
        CommandCase{"BlessWindow", "YesButton", "bless_yes", 1, 1, "BlessWindow: Yes"},
        CommandCase{"ResetWindow", "NoButton", "reset_no", 0, 1, "ResetWindow: No"},
        CommandCase{"ResetWindow", "YesButton", "reset_yes", 1, 1, "ResetWindow: Yes"},
        CommandCase{"NoneEndWindow", "OKButton", "none_end", -1, 0, "NoneEndWindow: OK"},
        CommandCase{"PerksFailWindow", "OKButton", "fail_done", -1, 0, "PerksFailWindow: OK"}),
    [](const ::testing::TestParamInfo<CommandCase>& info) {
      // Test names must be unique within the suite. Button names such as YesButton recur across
      // screens, so the screen comes first, as in CurseWindow_YesButton.
      return std::string(info.param.screen) + "_" + info.param.button;
    });

// The table can only show that a button exists, so the absence of SixthButton in BlessWindow is
// checked here.
TEST(CurseAndBlessTest, OnlyTheCurseCanBeTheSixthCard) {
  CurseWindow curse;
  BlessWindow bless;
  EXPECT_NE(curse.findChild<QAbstractButton*>(QStringLiteral("SixthButton")), nullptr);
  EXPECT_EQ(bless.findChild<QAbstractButton*>(QStringLiteral("SixthButton")), nullptr);
}

}  // namespace
