/*
 * Checks the play window's keyboard handling at two levels. The table tests need no window: they
 * build key events or walk PLAY_KEYS and key_help(), and pin which key with which modifiers means
 * which action and how it is worded. The window tests click keys on the DeckPile element while the
 * lantern deck is shown, then read the outcome from the window, the deck and signal spies. Slides
 * and flips outlast the key press that starts them, so finish_animation() comes before checks on
 * where they end.
 */
#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/ui/play/play_fixture.h"
#include "ui/common/play_keys.h"

namespace {

// An empty action means that the lookup must find nothing. The name becomes part of the generated
// test's name, so it must be unique among the cases and hold no spaces or punctuation.
struct LookupCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  std::optional<PlayAction> action;
};

class PlayKeyLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(PlayKeyLookupTest, FindsTheKeysAction) {
  const QKeyEvent event(QEvent::KeyPress, GetParam().key, GetParam().modifiers);
  const std::optional<PlayKey> found = find_play_key(event);
  // Presence is compared first and a mismatch ends the test, so the expected action is never
  // dereferenced while it is empty.
  ASSERT_EQ(found.has_value(), GetParam().action.has_value());
  if (found) {
    EXPECT_EQ(found->action, *GetParam().action);
  }
}

// The cases pin how modifiers count. The keypad flag is ignored, so 7 on the keypad still picks a
// deck. Shift is ignored for the question mark, which many layouts can only type with Shift, yet
// Shift+S finds nothing. Ctrl is never ignored: Ctrl+Z takes back while plain Z finds nothing, and
// Ctrl with the question mark finds nothing either.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlayKeyLookupTest,
    ::testing::Values(
        LookupCase{"Space", Qt::Key_Space, Qt::NoModifier, PlayAction::DRAW},
        LookupCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, PlayAction::DRAW},
        LookupCase{"KeypadSeven", Qt::Key_7, Qt::KeypadModifier, PlayAction::DECK_AT},
        LookupCase{"U", Qt::Key_U, Qt::NoModifier, PlayAction::UNDO_DRAW},
        LookupCase{"CtrlZ", Qt::Key_Z, Qt::ControlModifier, PlayAction::TAKE_BACK},
        LookupCase{"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier,
                   PlayAction::REDO},
        LookupCase{"CtrlY", Qt::Key_Y, Qt::ControlModifier, PlayAction::REDO},
        LookupCase{"PlainZ", Qt::Key_Z, Qt::NoModifier, std::nullopt},
        LookupCase{"ShiftS", Qt::Key_S, Qt::ShiftModifier, std::nullopt},
        LookupCase{"QuestionMarkWithShift", Qt::Key_Question, Qt::ShiftModifier, PlayAction::HELP},
        LookupCase{"CtrlQuestionMark", Qt::Key_Question, Qt::ControlModifier, std::nullopt},
        LookupCase{"Tab", Qt::Key_Tab, Qt::NoModifier, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayKeyTableTest, DigitsNameTheTenPlacesOfTheBarInOrder) {
  int place = 0;
  for (const PlayKey& key : PLAY_KEYS) {
    if (key.action != PlayAction::DECK_AT) continue;
    EXPECT_EQ(key.place, place);
    // Places count from 0 and digits from 1, so place 0 expects the 1 key, and place 9 gives (9 +
    // 1) % 10 = 0, the 0 key.
    const int digit = (place + 1) % 10;
    EXPECT_EQ(key.key.key(), static_cast<Qt::Key>(Qt::Key_0 + digit));
    ++place;
  }
  // By now place is the number of DECK_AT rows, so a missing or surplus digit at the end of the
  // table fails here even though the rows before it were in order.
  EXPECT_EQ(place, PlayWindow::DECK_BUTTONS);
}

// The help is read from the key tables, so a key added to a table is in the help with its
// caps' words and a line that says what it does; the window's keys are there too.
TEST(PlayKeyTableTest, TheHelpNamesEveryKeyOfTheTablesWithWhatItDoes) {
  QStringList keys;
  for (const KeyHelpLine& line : key_help()) {
    EXPECT_FALSE(line.does.isEmpty()) << line.keys.toStdString() << " says nothing";
    // One help line can list several keys for the same action. Splitting them makes contains()
    // compare whole entries, so "S" is not satisfied by "Space" or "Shift+Space".
    keys.append(line.keys.split(QStringLiteral(", ")));
  }
  for (const char* expected :
       {"Space",  "Shift+Space",  "Ctrl+Space", "Enter", "D",      "Left", "Right", "U",
        "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y",     "S",     "C",      "B",    "A",     "M",
        "Escape", "F1",           "?",          "F11",   "Ctrl+Q", "Tab"}) {
    EXPECT_TRUE(keys.contains(QString::fromLatin1(expected))) << expected << " is not in the help";
  }
  // The digits are folded into one range entry instead of being listed one by one.
  EXPECT_TRUE(keys.contains(QStringLiteral("1 to 9"))) << keys.join(" | ").toStdString();
  EXPECT_FALSE(keys.contains(QStringLiteral("Return"))) << "Return and Enter are one key";
}

TEST(PlayKeyTableTest, KeyWordsNameTheModifiersBeforeTheKey) {
  EXPECT_EQ(key_words(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z), "Ctrl+Shift+Z");
  EXPECT_EQ(key_words(Qt::Key_Enter), "Enter");
  EXPECT_EQ(key_words(Qt::Key_F11), "F11");
  EXPECT_EQ(key_words(QKeyCombination(Qt::Key_Question)), "?");
}

// Keys sent to the focused deck pile, as the window delivers them.
class PlayWindowKeysTest : public PlayFixture {
 protected:
  PlayWindowKeysTest() { show_deck("lantern"); }

  // keyClick sends a press and a release and returns after both are handled, so a test can check
  // the window's state on the next line.
  void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(element("DeckPile"), pressed, modifiers);
  }
};

// The second slide starts once the first has ended, so it browses from the card the first one
// showed rather than from the one it started at.
TEST_F(PlayWindowKeysTest, LeftPressedAgainDuringASlideBrowsesOneCardFurther) {
  draw_cards(3);
  key(Qt::Key_Left);
  // Without a running slide the second press would be an ordinary browse and the test would prove
  // nothing.
  ASSERT_TRUE(window_.is_animating());
  key(Qt::Key_Left);
  finish_animation();
  // Three draws leave card 3 showing, so the two presses go 3, 2, 1. Had the second one started
  // from card 3 again, it would have ended at 2.
  EXPECT_EQ(window_.get_discard_index(), 1);
  EXPECT_EQ(text_of("DiscardCount"), "1 of 3");
  key(Qt::Key_Left);
  finish_animation();
  EXPECT_EQ(window_.get_discard_index(), 1) << "no older card";
}

TEST_F(PlayWindowKeysTest, DrawKeyFlipsTheCardAsATapDoes) {
  key(Qt::Key_Space);
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_FLIP);
  // The deck counts the card as discarded while the flip is still running; the count text is read
  // only once the flip has ended.
  EXPECT_EQ(deck_.get_discard_count(), 1);
  finish_animation();
  EXPECT_EQ(text_of("DiscardCount"), "1 of 1");
}

TEST_F(PlayWindowKeysTest, KeysWaitWhileThePointerHoldsACard) {
  draw_cards(2);
  pointer_.press(rect_of("TopDeck").center());
  // The press must really have picked the card up, or the keys below would be tested against an
  // idle window.
  ASSERT_EQ(window_.dragging(), DragKind::DRAG_DECK);
  QSignalSpy dropped(&window_, &PlayWindow::drop_on_deck);
  for (const Qt::Key pressed : {Qt::Key_Space, Qt::Key_Left, Qt::Key_S}) key(pressed);
  // A draw would have made this 3. The drag itself must also survive the keys, which the last
  // check covers.
  EXPECT_EQ(deck_.get_discard_count(), 2);
  EXPECT_EQ(dropped.count(), 0);
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_DECK);
}

TEST_F(PlayWindowKeysTest, WithoutAnActiveDeckTheKeysDoNothing) {
  // The fixture starts with the lantern deck shown, so it has to be cleared first. The spies are
  // attached afterwards and count only what the keys cause.
  window_.set_active_deck(std::nullopt, std::nullopt);
  QSignalSpy undo(&window_, &PlayWindow::undo_draw);
  QSignalSpy dropped(&window_, &PlayWindow::drop_on_deck);
  for (const Qt::Key pressed : {Qt::Key_Space, Qt::Key_S, Qt::Key_Left}) key(pressed);
  key(Qt::Key_U);
  EXPECT_FALSE(window_.is_animating());
  EXPECT_EQ(undo.count(), 0);
  EXPECT_EQ(dropped.count(), 0);
}

}  // namespace
