// What a screen reader's action on a control does, against a click on it: the same files and the
// same screen after, for every control of every screen.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/keyboard_fixture.h"

namespace {

struct Outcome {
  std::map<std::string, std::string> files;
  std::string screen;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "screen " << outcome.screen;
  for (const auto& [name, text] : outcome.files) *out << "\n--- " << name << "\n" << text;
}

class ActionFlowTest : public KeyboardFixture, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The screen reached afresh, from the same files each time.
  void reach_screen() {
    window_.reset();
    remove_files();
    launch_for(GetParam().table);
    open_screen(GetParam().screen);
  }

  std::vector<QAbstractButton*> controls() const {
    std::vector<QAbstractButton*> found;
    for (auto* button : screen(GetParam().screen)->findChildren<QAbstractButton*>()) {
      if (button->isVisible() && button->isEnabled()) found.push_back(button);
    }
    return found;
  }

  Outcome outcome() {
    run_frames(1.0);
    return {files(), shown()};
  }

  // The first action a tool is offered: press, or toggle for a switch.
  static void act_on(QAbstractButton* button) {
    QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(tool, nullptr);
    QAccessibleActionInterface* actions = tool->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    actions->doAction(actions->actionNames().front());
    // A press action clicks a moment later, as Qt shows the button down first.
    ASSERT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }, 10000));
  }
};

TEST_P(ActionFlowTest, EveryControlsActionDoesWhatItsClickDoes) {
  reach_screen();
  const std::size_t count = controls().size();
  ASSERT_GT(count, 0u);
  for (std::size_t i = 0; i < count; ++i) {
    reach_screen();
    QAbstractButton* button = controls()[i];
    const std::string name =
        QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    const Outcome clicked = outcome();

    reach_screen();
    ASSERT_EQ(controls().size(), count);
    act_on(controls()[i]);
    EXPECT_EQ(outcome(), clicked) << GetParam().screen << ": " << name;
  }
}

// The odds strip is no button, but a tool's press on it is the tap on it: the full table, and no
// file touched.
class OddsStripActionTest : public KeyboardFixture {};

TEST_F(OddsStripActionTest, ThePressDoesWhatATapOnTheStripDoes) {
  std::vector<Outcome> outcomes;
  for (const bool by_tool : {false, true}) {
    window_.reset();
    remove_files();
    launch_at_table();
    press("PlayWindow", "OddsButton");
    QWidget* strip = screen("PlayWindow")->findChild<QWidget*>("OddsStrip");
    ASSERT_TRUE(strip->isVisible());
    if (by_tool) {
      QAccessibleActionInterface* actions =
          QAccessible::queryAccessibleInterface(strip)->actionInterface();
      ASSERT_NE(actions, nullptr);
      ASSERT_EQ(actions->actionNames().front(), QAccessibleActionInterface::pressAction());
      actions->doAction(actions->actionNames().front());
    } else {
      QWidget* chart = strip->findChild<QWidget*>("OddsChart");
      QTest::mouseClick(chart, Qt::LeftButton, {}, chart->rect().center());
    }
    run_frames(1.0);
    outcomes.push_back({files(), shown()});
  }
  EXPECT_EQ(outcomes[0].screen, "OddsTableWindow");
  EXPECT_EQ(outcomes[1], outcomes[0]);
}

INSTANTIATE_TEST_SUITE_P(Screens, ActionFlowTest, ::testing::ValuesIn(EVERY_SCREEN),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
