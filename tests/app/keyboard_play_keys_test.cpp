// The play screen's keys on the real application: each key leaves the files and the screens
// exactly as the press it stands for does.

#include <QSignalSpy>
#include <map>
#include <string>

#include "tests/app/keyboard_fixture.h"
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
    window.reset();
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
  const auto* help_screen = window->findChild<HelpWindow*>();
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

}  // namespace
