// The play screen's keys on the real application: each key leaves the files and the screens
// exactly as the press it stands for does.

#include <QAccessible>
#include <QSignalSpy>
#include <map>
#include <string>

#include "tests/app/keyboard_fixture.h"
#include "ui/announcer.h"
#include "ui/dialogs/help_window.h"

namespace {

// The pointer's way to what a key does.
enum class Press {
  DRAG_TO_DISCARD,
  SLIDE_ASIDE,
  SLIDE_ASIDE_AND_BACK,
  DROP_THEN_UNDO,
  DROP_ON_DECK,
  CURSE_COUNTER,
  BLESS_COUNTER,
  ACTIVE_COUNTER,
  SECOND_DECK,
  MENU_BUTTON,
};

// What both runs do next, on the screen the key or the press opened.
enum class Then { NOTHING, PUT_ON_TOP, CURSE_SIXTH, BLESS_YES, ONE_ACTIVE_FEWER };

struct PlayKeyCase {
  const char* name;
  QKeyCombination key;
  Press press;
  Then then = Then::NOTHING;
};

// What a run leaves behind.
struct Outcome {
  std::string screen;
  int discard_index;
  std::map<std::string, std::string> files;
};

class PlayKeyTest : public KeyboardFixture, public ::testing::WithParamInterface<PlayKeyCase> {
 protected:
  template <typename Act>
  Outcome run(Act act) {
    remove_files();
    launch_at_table();
    act();
    run_frames(1.0);
    go_on(GetParam().then);
    run_frames(1.0);
    Outcome outcome{shown(), play()->get_discard_index(), files()};
    window_.reset();
    return outcome;
  }

  QPoint side_point() const {
    const QRect side = rect_of("SideDiscard");
    return {side.right() - 4, side.center().y()};
  }

  void make(Press press_kind) {
    switch (press_kind) {
      case Press::DRAG_TO_DISCARD:
        return drag_deck_card_to_discard();
      case Press::SLIDE_ASIDE:
        return drag(shown_discard_point(), side_point());
      case Press::SLIDE_ASIDE_AND_BACK:
        drag(shown_discard_point(), side_point());
        return drag(side_point(), shown_discard_point());
      case Press::DROP_THEN_UNDO:
        drop_shown_discard_on_deck();
        return press("ShuffleMenu", "UndoCard");
      case Press::DROP_ON_DECK:
        return drop_shown_discard_on_deck();
      case Press::CURSE_COUNTER:
        return press("PlayWindow", "DeckCurses");
      case Press::BLESS_COUNTER:
        return press("PlayWindow", "DeckBlesses");
      case Press::ACTIVE_COUNTER:
        return press("PlayWindow", "ActiveCount");
      case Press::SECOND_DECK:
        return press_deck_bar("anchor");
      case Press::MENU_BUTTON:
        return press("PlayWindow", "MenuButton");
    }
  }

  void go_on(Then then) {
    switch (then) {
      case Then::NOTHING:
        return;
      case Then::PUT_ON_TOP:
        return press("ShuffleMenu", "PutOnTop");
      case Then::CURSE_SIXTH:
        return press("CurseWindow", "SixthButton");
      case Then::BLESS_YES:
        return press("BlessWindow", "YesButton");
      case Then::ONE_ACTIVE_FEWER:
        press("ActiveWindow", "MinusButton");
        return press("ActiveWindow", "DoneButton");
    }
  }
};

TEST_P(PlayKeyTest, KeyLeavesWhatItsPressLeaves) {
  const Outcome by_pointer = run([this] { make(GetParam().press); });
  const Outcome by_key = run([this] { type(GetParam().key); });
  EXPECT_EQ(by_key.screen, by_pointer.screen);
  EXPECT_EQ(by_key.discard_index, by_pointer.discard_index);
  EXPECT_EQ(by_key.files, by_pointer.files);
}

const PlayKeyCase CASES[] = {
    {"SpaceDraws", Qt::Key_Space, Press::DRAG_TO_DISCARD},
    {"EnterDraws", Qt::Key_Return, Press::DRAG_TO_DISCARD},
    {"LeftShowsAnOlderDiscard", Qt::Key_Left, Press::SLIDE_ASIDE},
    {"UUndoesTheNewestDraw", Qt::Key_U, Press::DROP_THEN_UNDO},
    {"SOpensTheShuffleMenu", Qt::Key_S, Press::DROP_ON_DECK},
    {"SHandsOverTheShownDiscard", Qt::Key_S, Press::DROP_ON_DECK, Then::PUT_ON_TOP},
    {"CAddsACurse", Qt::Key_C, Press::CURSE_COUNTER, Then::CURSE_SIXTH},
    {"BAddsABless", Qt::Key_B, Press::BLESS_COUNTER, Then::BLESS_YES},
    {"AAsksForTheActiveCards", Qt::Key_A, Press::ACTIVE_COUNTER, Then::ONE_ACTIVE_FEWER},
    {"TwoMakesTheSecondDeckActive", Qt::Key_2, Press::SECOND_DECK},
    {"MOpensTheMenu", Qt::Key_M, Press::MENU_BUTTON},
    {"EscapeOpensTheMenu", Qt::Key_Escape, Press::MENU_BUTTON},
};

INSTANTIATE_TEST_SUITE_P(EveryPlayKey, PlayKeyTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

class PlayKeyFlowTest : public KeyboardFixture {};

TEST_F(PlayKeyFlowTest, RightAfterLeftShowsTheNewestAgainAsTheSideCardDoes) {
  launch_at_table();
  type(Qt::Key_Left);
  run_frames(1.0);
  ASSERT_EQ(play()->get_discard_index(), 1);
  type(Qt::Key_Right);
  run_frames(1.0);
  EXPECT_EQ(play()->get_discard_index(), 2);
}

// The play screen and the history both hear of a deck taken; the player hears it once, in the
// deck button's words, by key and by tap alike.
TEST_F(PlayKeyFlowTest, ADeckTakenIsSaidAsItsButtonSaysIt) {
  for (const bool by_key : {true, false}) {
    remove_files();
    launch_at_table();
    if (by_key) {
      type(Qt::Key_2);
    } else {
      press_deck_bar("anchor");
    }
    run_frames(1.0);
    EXPECT_EQ(Announcer::of(window_.get())->last_line(), "Anchor, active") << by_key;
    window_.reset();
  }
}

TEST_F(PlayKeyFlowTest, KeysForWhatIsNotThereDoNothing) {
  launch_at_table();
  const auto before = files();
  type(Qt::Key_3);      // two decks are chosen
  type(Qt::Key_Right);  // the newest discard is shown
  run_frames(1.0);
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(play()->get_discard_index(), 2);
  EXPECT_EQ(files(), before);
}

TEST_F(PlayKeyFlowTest, HeldDrawKeyDrawsOnce) {
  launch_at_table();
  type(Qt::Key_Space);
  for (int repeat = 0; repeat < 3; ++repeat) {
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(focused(), &again);
  }
  run_frames(1.0);
  EXPECT_EQ(discards_on_disk("lantern").size(), 3u);
}

TEST_F(PlayKeyFlowTest, HelpKeysAskForHelp) {
  launch_at_table();
  QSignalSpy help(play(), &PlayWindow::show_help);
  const auto* help_screen = window_->findChild<HelpWindow*>();
  type(Qt::Key_F1);
  EXPECT_TRUE(help_screen->isVisible());
  // The help takes the keys while it is up, so the same key closes it again.
  type(Qt::Key_F1);
  EXPECT_FALSE(help_screen->isVisible());
  type(Qt::ShiftModifier | Qt::Key_Question);
  EXPECT_TRUE(help_screen->isVisible());
  EXPECT_EQ(help.count(), 2);
  EXPECT_EQ(shown(), "PlayWindow");
}

// D draws wherever the ring is; Space presses the control with the ring.
TEST_F(PlayKeyFlowTest, DDrawsWhereverTheRingIsAndSpacePressesTheRingedControl) {
  launch_at_table();
  type(Qt::Key_Tab);
  ASSERT_EQ(focused_name(), "DeckCurses");
  const std::size_t before = discards_on_disk("lantern").size();
  type(Qt::Key_D);
  run_frames(1.0);
  EXPECT_EQ(discards_on_disk("lantern").size(), before + 1);
  EXPECT_EQ(focused_name(), "DeckCurses");
  type(Qt::Key_Space);
  EXPECT_EQ(shown(), "CurseWindow");
  EXPECT_EQ(discards_on_disk("lantern").size(), before + 1);
}

// The help is modal: Tab goes round its own controls however far it is pressed, so Space never
// reaches the table behind it; closing it gives the focus back where it was.
TEST_F(PlayKeyFlowTest, HelpKeepsTheFocusUntilItCloses) {
  launch_at_table();
  type_times(Qt::Key_Tab, 2);
  QWidget* before_help = focused();
  ASSERT_NE(before_help, nullptr);
  const std::string deck_before = file_text("lantern.cfg");
  auto* help_screen = window_->findChild<HelpWindow*>();
  type(Qt::Key_F1);
  ASSERT_TRUE(help_screen->isVisible());
  ASSERT_TRUE(help_screen->isAncestorOf(focused()));
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(focused())->text(QAccessible::Name).isEmpty());
  for (int tab = 0; tab < 12; ++tab) {
    type(tab % 3 == 2 ? Qt::ShiftModifier | Qt::Key_Backtab : QKeyCombination(Qt::Key_Tab));
    ASSERT_TRUE(help_screen->isAncestorOf(focused())) << "after Tab " << tab;
  }
  // Space presses the help's control with the ring, never the table's.
  type(Qt::Key_Space);
  run_frames(1.0);
  EXPECT_EQ(file_text("lantern.cfg"), deck_before);
  if (help_screen->isVisible()) type(Qt::Key_Escape);
  EXPECT_FALSE(help_screen->isVisible());
  EXPECT_EQ(focused(), before_help);
  EXPECT_EQ(shown(), "PlayWindow");
}

// Reduce motion, switched on the help screen: a drawn card lands at the first frame, the choice
// is kept in the view file only, and read back at the next start.
TEST_F(PlayKeyFlowTest, ReduceMotionLandsCardsAtOnceAndIsRemembered) {
  launch_at_table();
  const std::string settings = file_text("brevask.cfg");
  type(Qt::Key_F1);
  auto* help_screen = window_->findChild<HelpWindow*>();
  auto* toggle = help_screen->findChild<QAbstractButton*>(QStringLiteral("ReduceMotion"));
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->isChecked());
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_EQ(read_json("brevask_view.cfg")["View"]["reduce_motion"], true);
  type(Qt::Key_Escape);
  const std::size_t before = discards_on_disk("lantern").size();
  type(Qt::Key_D);
  EXPECT_TRUE(play()->is_animating());
  window_->advance_frame(1.0 / 60.0);
  EXPECT_FALSE(play()->is_animating()) << "the card landed at the first frame";
  EXPECT_EQ(discards_on_disk("lantern").size(), before + 1);
  EXPECT_EQ(file_text("brevask.cfg"), settings);

  window_.reset();
  launch();
  type(Qt::Key_F1);
  toggle = window_->findChild<HelpWindow*>()->findChild<QAbstractButton*>("ReduceMotion");
  EXPECT_TRUE(toggle->isChecked());
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_EQ(read_json("brevask_view.cfg")["View"]["reduce_motion"], false);
}

}  // namespace
