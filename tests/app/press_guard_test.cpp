// A press acts only on the screen it was aimed at: quick pairs of pointer presses and keys sent
// through the window system into the real application, with their times chosen by the test.

#include <QAbstractButton>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWindow>
#include <cstdlib>

#include "tests/app/app_flow_fixture.h"
#include "ui/dialogs/test_window.h"

namespace {

class PressGuardTest : public AppFlowTest {
 protected:
  void TearDown() override {
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval_before_);
    // Later mouse events of QTest come after the times used here.
    QTest::lastMouseTimestamp = static_cast<int>(time_ + 10000);
  }

  void launch_in_tap_mode(const char* deck) {
    store_settings({{"deck_list", {deck}}, {"active_deck", deck}, {"tap_to_draw", true}});
    launch();
    time_ = static_cast<ulong>(QTest::lastMouseTimestamp) + 10000;
  }

  // One press or release of the primary button at a window point, at this many milliseconds.
  void mouse(QEvent::Type type, QPoint at) {
    QWindow* handle = window_->windowHandle();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), held, Qt::LeftButton, type,
                        Qt::NoModifier, static_cast<int>(time_));
    QCoreApplication::processEvents();
  }

  // A tap `after` milliseconds after the last event, lasting 40 milliseconds.
  void tap(QPoint at, ulong after) {
    time_ += after;
    mouse(QEvent::MouseButtonPress, at);
    time_ += 40;
    mouse(QEvent::MouseButtonRelease, at);
    run_frames(0.6);
  }

  // Two taps 80 milliseconds apart at one point: Qt makes the second a double click.
  void double_tap(QPoint at) {
    tap(at, 1000);
    tap(at, 40);
  }

  void touch_tap(QPoint at) {
    static QPointingDevice* touch_screen = QTest::createTouchDevice();
    QTest::touchEvent(window_->windowHandle(), touch_screen).press(0, at, window_->windowHandle());
    QTest::touchEvent(window_->windowHandle(), touch_screen)
        .release(0, at, window_->windowHandle());
    run_frames(0.6);
  }

  QPoint centre_of(const char* screen_name, const char* button) const {
    const QWidget* found = screen(screen_name)->findChild<QWidget*>(QString::fromLatin1(button));
    return found->mapTo(window_.get(), found->rect().center());
  }

  QPoint play_centre(const char* name) const { return rect_of(name).center(); }

  // The guard's own clock for keys; readings no longer move by themselves.
  void hold_key_clock() { guard_clock_step_ms_ = 0; }
  void key(Qt::Key code, qint64 after_ms, bool repeat = false) {
    guard_clock_ms_ += after_ms;
    QTest::simulateEvent(window_->windowHandle(), true, code, Qt::NoModifier, QString(), repeat);
    QTest::simulateEvent(window_->windowHandle(), false, code, Qt::NoModifier, QString(), repeat);
  }

  const int interval_before_ = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  ulong time_ = 0;

  // The shuffle menu's button that lies under a point of the window, or null.
  QAbstractButton* shuffle_button_at(QPoint at) const {
    for (QWidget* found =
             screen("ShuffleMenu")->childAt(screen("ShuffleMenu")->mapFrom(window_.get(), at));
         found != nullptr; found = found->parentWidget()) {
      if (auto* button = qobject_cast<QAbstractButton*>(found)) return button;
    }
    return nullptr;
  }

  static bool far_apart(QPoint first, QPoint second) {
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return std::abs(first.x() - second.x()) > distance ||
           std::abs(first.y() - second.y()) > distance;
  }
};

// Seen at the table: a double tap on the discard pile opened the shuffle menu and its second
// tap pressed the button under the finger.
TEST_F(PressGuardTest, TheSecondTapOfADoubleTapNeverPressesTheScreenTheFirstOpened) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST, LOWEST, LOWEST}); });
  launch_in_tap_mode("lantern");
  const QPoint pile = play_centre("DiscardPile");
  tap(pile, 0);
  ASSERT_EQ(shown(), "ShuffleMenu");
  ASSERT_NE(shuffle_button_at(pile), nullptr) << "a button lies under the finger";
  tap(pile, 80);
  EXPECT_EQ(shown(), "ShuffleMenu");
  EXPECT_EQ(discards_on_disk("lantern").size(), 3u) << "nothing the player did not choose";

  tap(pile, 500);
  EXPECT_NE(shown(), "ShuffleMenu") << "a press after the interval acts";
}

// Seen: Menu and then, a moment later, Back: Back was lost with no sign.
TEST_F(PressGuardTest, AQuickPressElsewhereOnAScreenJustOpenedActs) {
  launch_in_tap_mode("lantern");
  const QPoint menu = play_centre("MenuButton");
  tap(menu, 0);
  ASSERT_EQ(shown(), "TopMenu");
  const QPoint back = centre_of("TopMenu", "CancelTop");
  ASSERT_TRUE(far_apart(menu, back));
  // 150 milliseconds from press to press.
  tap(back, 110);
  EXPECT_EQ(shown(), "PlayWindow");
}

// Seen: a double click on Undo Draw undid and then drew a new card; one on Choose Decks added
// the deck under the pointer to the chooser.
TEST_F(PressGuardTest, ADoubleClickPressesOnlyTheButtonItWasAimedAt) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST, LOWEST}); });
  launch_in_tap_mode("lantern");
  tap(play_centre("DiscardPile"), 0);
  ASSERT_EQ(shown(), "ShuffleMenu");
  time_ += 1000;
  QTest::lastMouseTimestamp = static_cast<int>(time_);
  QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {},
                     centre_of("ShuffleMenu", "UndoCard"));
  run_frames(1.0);
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(discards_on_disk("lantern").size(), 1u) << "undone once, nothing drawn";

  tap(play_centre("MenuButton"), 1000);
  double_tap(centre_of("TopMenu", "ChooseDecks"));
  EXPECT_EQ(shown(), "ChooseWindow");
  press("ChooseWindow", "Done");
  EXPECT_EQ(window_->get_deck_list(), QStringList({"lantern"}));
}

TEST_F(PressGuardTest, TwoQuickTapsOnOneControlOfOneScreenCountTwice) {
  prepare_deck("wing", [](Deck& deck) {
    add_active_kind(deck, 2);
    draw(deck, {HIGHEST, HIGHEST});
  });
  launch_in_tap_mode("wing");
  double_tap(play_centre("TopDeck"));
  EXPECT_EQ(discards_on_disk("wing").size(), 4u) << "two draws, not one and not three";

  press("PlayWindow", "ActiveCount");
  ASSERT_EQ(shown(), "ActiveWindow");
  press("ActiveWindow", "MinusButton");
  press("ActiveWindow", "MinusButton");
  double_tap(centre_of("ActiveWindow", "PlusButton"));
  press("ActiveWindow", "DoneButton");
  EXPECT_EQ(deck_file("wing")["actives"], 2);
}

// A finger's taps come as touch events; a very long interval keeps the pair quick however slow
// the machine.
TEST_F(PressGuardTest, TouchTapsFollowTheSameRule) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST}); });
  launch_in_tap_mode("lantern");
  QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
  touch_tap(play_centre("TopDeck"));
  touch_tap(play_centre("TopDeck"));
  EXPECT_EQ(discards_on_disk("lantern").size(), 3u) << "both taps on the deck drew";
  touch_tap(play_centre("DiscardPile"));
  ASSERT_EQ(shown(), "ShuffleMenu");
  touch_tap(play_centre("DiscardPile"));
  EXPECT_EQ(shown(), "ShuffleMenu");
  EXPECT_EQ(discards_on_disk("lantern").size(), 3u);
  touch_tap(centre_of("ShuffleMenu", "CancelShuffle"));
  EXPECT_EQ(shown(), "PlayWindow") << "a quick tap elsewhere acts";
}

// Enter pressed twice in quick succession confirmed the end of round and then, unseen, the
// active-card count of the shuffle that followed.
TEST_F(PressGuardTest, EnterAndEscapeWaitAMomentAfterAScreenIsShown) {
  prepare_deck("wing", [](Deck& deck) {
    add_active_kind(deck, 1);
    draw(deck, {HIGHEST, LOWEST});
  });
  launch_in_tap_mode("wing");
  hold_key_clock();
  press("PlayWindow", "MenuButton");
  press("TopMenu", "EndButton");
  ASSERT_EQ(shown(), "EndRoundWindow");
  key(Qt::Key_Return, 100);
  EXPECT_EQ(shown(), "EndRoundWindow") << "too soon after the dialog came up";
  key(Qt::Key_Return, 250);
  ASSERT_EQ(shown(), "ActiveWindow");
  key(Qt::Key_Return, 80);
  EXPECT_EQ(shown(), "ActiveWindow") << "the second Enter never answers the next dialog unseen";
  key(Qt::Key_Escape, 100);
  EXPECT_EQ(shown(), "ActiveWindow");
  key(Qt::Key_Return, 200);
  EXPECT_EQ(shown(), "PlayWindow");
}

TEST_F(PressGuardTest, AKeyHeldDownNeverPressesAButtonByItsRepeats) {
  launch_in_tap_mode("lantern");
  hold_key_clock();
  press("PlayWindow", "DeckCurses");
  ASSERT_EQ(shown(), "CurseWindow");
  for (int repeat = 0; repeat < 3; ++repeat) key(Qt::Key_Return, 400, true);
  EXPECT_EQ(shown(), "CurseWindow");
  EXPECT_EQ(deck_file("lantern")["deck"][0][0], 0) << "no curse added";
  key(Qt::Key_Return, 400);
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(deck_file("lantern")["deck"][0][0], 1);
}

TEST_F(PressGuardTest, EnterNeverResetsADeck) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST}); });
  launch_in_tap_mode("lantern");
  hold_key_clock();
  press("PlayWindow", "MenuButton");
  press("TopMenu", "EditDeck");
  press("EditWindow", "Reset");
  ASSERT_EQ(shown(), "ResetWindow");
  key(Qt::Key_Return, 1000);
  key(Qt::Key_Enter, 1000);
  EXPECT_EQ(shown(), "ResetWindow");
  EXPECT_EQ(discards_on_disk("lantern").size(), 1u);
  key(Qt::Key_Escape, 1000);
  EXPECT_EQ(shown(), "EditWindow");
}

}  // namespace
