// Every screen played by keyboard on the real application: Tab reaches every control, the
// focus starts on a sensible control and comes back to the one that opened a dialog, Enter
// presses the focused control, Escape cancels and the arrows walk the grids.

#include <QAbstractButton>
#include <QCheckBox>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "perks/ui/perks_selector.h"
#include "tests/app/keyboard_fixture.h"
#include "ui/common/deck_button.h"
#include "ui/editor/card_selector.h"

namespace {

class ScreenKeysFixture : public KeyboardFixture {
 protected:
  // Deck icons that only show which decks a screen is about; a press on them does nothing.
  static bool shows_only(const QAbstractButton* button) {
    if (qobject_cast<const DeckButton*>(button) == nullptr) return false;
    const QString holder = button->parentWidget()->objectName();
    return button->objectName() == "ClassIcon" || holder == "ChosenGrid" || holder == "ResetIcon" ||
           button->window()->findChild<QWidget*>("EndRoundWindow")->isAncestorOf(button);
  }

  // The stop of Tab a control is: itself, or for a deck of the chooser's roster, which Tab
  // takes as one stop and the arrows walk, the roster.
  QWidget* stop_of(QWidget* control) const {
    QWidget* roster = window_->findChild<QWidget*>(QStringLiteral("DeckGrid"));
    return roster != nullptr && roster->isAncestorOf(control) ? roster : control;
  }

  // What a player can press on the shown screen, by stops of Tab.
  std::set<QWidget*> controls_shown() const {
    std::set<QWidget*> controls;
    QWidget* screen = window_->visible_screen();
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
      if (button->isVisible() && button->isEnabled() && !shows_only(button)) {
        controls.insert(stop_of(button));
      }
    }
    if (screen == play()) {
      controls.insert(play_element("DeckPile"));
      controls.insert(play_element("DiscardPile"));
    }
    return controls;
  }

  // The focus from the control it is on through Tab (or Shift+Tab) until it is back there.
  std::vector<QWidget*> tab_round(QKeyCombination key) {
    std::vector<QWidget*> round{stop_of(focused())};
    for (int guard = 0; guard < 200; ++guard) {
      type(key);
      if (stop_of(focused()) == round.front()) break;
      round.push_back(stop_of(focused()));
    }
    return round;
  }

  template <typename Control = QAbstractButton>
  Control* control(const char* screen_name, const char* name) const {
    return screen(screen_name)->findChild<Control*>(QString::fromLatin1(name));
  }
};

class EveryScreenTest : public ScreenKeysFixture,
                        public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryScreenTest, TabAndShiftTabReachEveryControlOnce) {
  launch_for(GetParam().table);
  open_screen(GetParam().screen);
  const std::set<QWidget*> controls = controls_shown();
  ASSERT_TRUE(controls.count(stop_of(focused()))) << "starts on " << focused_name();

  const std::vector<QWidget*> forward = tab_round(Qt::Key_Tab);
  EXPECT_EQ(std::set<QWidget*>(forward.begin(), forward.end()), controls);
  EXPECT_EQ(forward.size(), controls.size()) << "each control once";
  std::vector<QWidget*> backward = tab_round(Qt::ShiftModifier | Qt::Key_Tab);
  std::reverse(backward.begin() + 1, backward.end());
  EXPECT_EQ(backward, forward);
}

INSTANTIATE_TEST_SUITE_P(FifteenScreens, EveryScreenTest, ::testing::ValuesIn(EVERY_SCREEN),
                         [](const auto& info) { return std::string(info.param.screen); });

// Where the focus starts on a screen, and where it is after the screen's Escape.
struct StartCase {
  const char* screen;
  const char* starts_on;
  const char* back_on;  // after Escape, on the screen before; empty: Escape does nothing
};

class FocusStartTest : public ScreenKeysFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FocusStartTest, StartsOnASensibleControlAndEscapeGoesBack) {
  launch_at_table();
  open_screen(GetParam().screen);
  EXPECT_EQ(focused_name(), GetParam().starts_on);
  const std::string before = shown();
  type(Qt::Key_Escape);
  if (*GetParam().back_on == '\0') {
    EXPECT_EQ(shown(), before);
  } else {
    EXPECT_NE(shown(), before);
    EXPECT_EQ(focused_name(), GetParam().back_on);
  }
}

const StartCase STARTS[] = {
    {"TopMenu", "ChooseDecks", "MenuButton"},   {"ShuffleMenu", "PutOnTop", "DiscardPile"},
    {"CurseWindow", "YesButton", "DeckCurses"}, {"BlessWindow", "YesButton", "DeckBlesses"},
    {"ActiveWindow", "DoneButton", ""},         {"EndRoundWindow", "YesButton", "MenuButton"},
    {"ChooseWindow", "DeckButton", ""},         {"EditWindow", "MinusButton", ""},
    {"AddCardWindow", "UpLeft", "AddNewCard"},  {"ResetWindow", "NoButton", "Reset"},
    {"PerksWindow", "PerkCheck", "PerksList"},  {"PrefsWindow", "SwapDecks", ""},
};

INSTANTIATE_TEST_SUITE_P(Screens, FocusStartTest, ::testing::ValuesIn(STARTS),
                         [](const auto& info) { return std::string(info.param.screen); });

class FocusFlowTest : public ScreenKeysFixture {};

TEST_F(FocusFlowTest, ChooserStartsOnTheFirstRosterDeck) {
  launch_at_table();
  open_screen("ChooseWindow");
  auto* first = qobject_cast<DeckButton*>(focused());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->get_deck().toStdString(), CharData::ICONS.front());
}

// The roster is one stop of Tab, wherever the arrows took the focus in it.
TEST_F(FocusFlowTest, TheRosterIsOneTabStop) {
  launch_at_table();
  open_screen("ChooseWindow");
  QWidget* roster = screen("ChooseWindow")->findChild<QWidget*>("DeckGrid");
  ASSERT_NE(roster, nullptr);
  type(Qt::Key_Tab);  // from the roster's first deck, where the screen starts
  ASSERT_FALSE(roster->isAncestorOf(focused())) << focused_name();
  QWidget* after = focused();
  type(Qt::ShiftModifier | Qt::Key_Tab);
  ASSERT_TRUE(roster->isAncestorOf(focused()));
  type_times(Qt::Key_Down, 3);
  type(Qt::Key_Right);
  ASSERT_TRUE(roster->isAncestorOf(focused()));
  type(Qt::Key_Tab);
  EXPECT_EQ(focused(), after);
}

TEST_F(FocusFlowTest, FocusComesBackToTheCounterThatOpenedTheDialog) {
  launch_at_table();
  ASSERT_EQ(focused_name(), "DeckPile");
  type(Qt::Key_Tab);
  ASSERT_EQ(focused_name(), "DeckCurses");
  type(Qt::Key_Return);
  ASSERT_EQ(shown(), "CurseWindow");
  type(Qt::Key_Return);
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(focused_name(), "DeckCurses");
  EXPECT_EQ(deck_file("lantern")["deck"][0][0], 1) << "Enter on Yes shuffled one curse in";
}

TEST_F(FocusFlowTest, AfterAMenuFlowTheFocusIsWhereThePlayerLeftThePlayScreen) {
  launch_at_table();
  type(Qt::Key_M);
  type(Qt::Key_Down);
  type(Qt::Key_Right);
  ASSERT_EQ(focused_name(), "Preferences");
  type(Qt::Key_Space);
  ASSERT_EQ(shown(), "PrefsWindow");
  type(Qt::Key_Space);  // Swap Piles, the toggle with the ring
  EXPECT_EQ(shown(), "PrefsWindow");
  EXPECT_TRUE(control("PrefsWindow", "SwapDecks")->isChecked());
  press("PrefsWindow", "DoneButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(focused_name(), "DeckPile");
}

// Enter is the screen's default answer wherever the ring is; Space presses the answer with the
// ring.
TEST_F(FocusFlowTest, EnterPressesTheScreensDefaultAndSpaceTheAnswerWithTheRing) {
  launch_at_table();
  const std::string stored = file_text("lantern.cfg");
  type(Qt::Key_C);
  type(Qt::ShiftModifier | Qt::Key_Tab);
  ASSERT_EQ(focused_name(), "NoButton");
  type(Qt::Key_Space);
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(file_text("lantern.cfg"), stored);
  type(Qt::Key_C);
  type(Qt::ShiftModifier | Qt::Key_Tab);
  ASSERT_EQ(focused_name(), "NoButton");
  type(Qt::Key_Return);
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(deck_file("lantern")["deck"][0][0], 1) << "Enter shuffled one curse in";
}

// A control the mouse pressed keeps the focus, but with no ring around it Space does not press
// it: the first key only shows the ring.
TEST_F(FocusFlowTest, SpaceAfterAClickOnlyShowsTheRing) {
  launch_at_table();
  open_editor();
  QAbstractButton* more = nullptr;
  for (auto* button : screen("EditWindow")->findChildren<QAbstractButton*>()) {
    if (button->accessibleName() == "One copy more of plus 1") more = button;
  }
  ASSERT_NE(more, nullptr);
  const auto copies = [this] {
    for (auto* row : screen("EditWindow")->findChildren<QWidget*>()) {
      if (row->accessibleName().startsWith("plus 1, ")) return row->accessibleName().toStdString();
    }
    return std::string();
  };
  const std::string before = copies();
  QTest::mouseClick(more, Qt::LeftButton);
  const std::string clicked = copies();
  ASSERT_NE(clicked, before);
  ASSERT_EQ(focused(), more);
  type(Qt::Key_Space);
  EXPECT_EQ(copies(), clicked);
  type(Qt::Key_Space);
  EXPECT_NE(copies(), clicked) << "with the ring in sight, Space presses";
}

TEST_F(FocusFlowTest, EnterNeverResetsADeckButSpaceOnResetDoes) {
  launch_at_table();
  open_screen("ResetWindow");
  const std::string stored = file_text("lantern.cfg");
  type(Qt::ShiftModifier | Qt::Key_Tab);
  ASSERT_EQ(focused_name(), "YesButton");
  type(Qt::Key_Return);
  type(Qt::Key_Enter);
  EXPECT_EQ(shown(), "ResetWindow");
  EXPECT_EQ(file_text("lantern.cfg"), stored);
  type(Qt::Key_Space);
  EXPECT_EQ(shown(), "EditWindow");
  EXPECT_NE(file_text("lantern.cfg"), stored);
}

// Arrows --------------------------------------------------------------------------------------

// Roster buttons sit in tiles of their own, so only window coordinates compare across cells.
QPoint at(const QWidget* control) {
  return control->mapTo(control->window(), QPoint(0, 0));
}

TEST_F(FocusFlowTest, ArrowsWalkTheRosterByCellAndRow) {
  launch_at_table();
  open_screen("ChooseWindow");
  QWidget* first = focused();
  type(Qt::Key_Right);
  QWidget* second = focused();
  EXPECT_GT(at(second).x(), at(first).x());
  EXPECT_EQ(at(second).y(), at(first).y());
  type(Qt::Key_Down);
  EXPECT_EQ(at(focused()).x(), at(second).x());
  EXPECT_GT(at(focused()).y(), at(second).y());
  type(Qt::Key_Up);
  type(Qt::Key_Left);
  EXPECT_EQ(focused(), first);
  type(Qt::Key_Up);
  EXPECT_EQ(focused()->parentWidget(), screen("ChooseWindow")) << "up to Clear All or Done";
}

TEST_F(FocusFlowTest, ArrowsWalkTheEditorRows) {
  launch_at_table();
  open_screen("EditWindow");
  const auto row_of = [this] { return qobject_cast<CardSelector*>(focused()->parentWidget()); };
  ASSERT_NE(row_of(), nullptr);
  EXPECT_EQ(row_of()->get_index(), 0);
  type(Qt::Key_Right);
  EXPECT_EQ(focused_name(), "PlusButton");
  EXPECT_EQ(row_of()->get_index(), 0);
  type(Qt::Key_Down);
  EXPECT_EQ(focused_name(), "PlusButton");
  const int below = row_of()->get_index();
  EXPECT_GT(below, 0);
  type(Qt::Key_Space);
  EXPECT_EQ(window_->editor_copy()->get_card(below)->count,
            window_->shared_deck().get_card(below)->count + 1);
}

TEST_F(FocusFlowTest, ArrowsWalkThePerkBoxesAndSpaceTicks) {
  launch_at_table();
  open_screen("PerksWindow");
  const auto box_place = [this]() -> std::pair<int, int> {
    const auto rows = screen("PerksWindow")->findChildren<PerksSelector*>();
    for (int row = 0; row < rows.size(); ++row)
      for (int box = 0; box < rows[row]->get_box_count(); ++box)
        if (rows[row]->get_check(box) == focused()) return {row, box};
    return {-1, -1};
  };
  EXPECT_EQ(box_place(), std::make_pair(0, 0));
  type(Qt::Key_Down);
  EXPECT_EQ(box_place().second, 0);
  EXPECT_GT(box_place().first, 0);
  type(Qt::Key_Space);
  auto* box = qobject_cast<QCheckBox*>(focused());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isChecked());
}

}  // namespace
