// A whole round played by keyboard alone, from a first launch: the decks chosen, cards drawn,
// the discards browsed, one put back on top, a curse added and the round ended, with the files
// read back from disk after each step.

#include <string>

#include "tests/app/keyboard_fixture.h"

namespace {

class KeyboardRoundTest : public KeyboardFixture {};

TEST_F(KeyboardRoundTest, AWholeRoundByKeyboardAlone) {
  const std::string first(CharData::ICONS[0]);
  const std::string second(CharData::ICONS[1]);
  launch();
  activate();

  type(Qt::Key_M);
  ASSERT_EQ(shown(), "TopMenu");
  type(Qt::Key_Return);  // Choose Decks
  ASSERT_EQ(shown(), "ChooseWindow");
  type(Qt::Key_Space);  // the first roster deck
  type(Qt::Key_Right);
  type(Qt::Key_Space);                    // the second
  type(Qt::ShiftModifier | Qt::Key_Tab);  // out of the roster, one stop of Tab
  ASSERT_EQ(focused_name(), "Done");
  type(Qt::Key_Return);
  ASSERT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(read_json("brevask.cfg")["Decks"]["deck_list"], (Json{first, second}));

  script_draws({LOWEST, LOWEST, LOWEST});  // the null card first
  for (int draw = 0; draw < 3; ++draw) {
    type(Qt::Key_Space);
    run_frames(1.0);
  }
  const std::vector<int> drawn = discards_on_disk(first);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn.front(), DeckData::NULL_CARD);

  type(Qt::Key_Left);
  run_frames(1.0);
  ASSERT_EQ(play()->get_discard_index(), 2);
  type(Qt::Key_S);
  ASSERT_EQ(shown(), "ShuffleMenu");
  type(Qt::Key_Return);  // Put on Top, where the focus starts
  ASSERT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(discards_on_disk(first), (std::vector<int>{drawn[0], drawn[2]}));
  EXPECT_EQ(deck_file(first)["tops"].back(), drawn[1]);

  type(Qt::Key_C);
  ASSERT_EQ(shown(), "CurseWindow");
  type(Qt::Key_Return);  // Shuffle In
  ASSERT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(deck_file(first)["deck"][DeckData::NULL_CURSE][0], 1);

  type(Qt::Key_M);
  type(Qt::Key_Down);
  ASSERT_EQ(focused_name(), "EndButton");
  type(Qt::Key_Return);
  ASSERT_EQ(shown(), "EndRoundWindow");
  type(Qt::Key_Return);  // Shuffle
  ASSERT_EQ(shown(), "PlayWindow");
  EXPECT_TRUE(discards_on_disk(first).empty());
  EXPECT_EQ(window_->get_active_deck(), QString::fromStdString(first));
}

}  // namespace
