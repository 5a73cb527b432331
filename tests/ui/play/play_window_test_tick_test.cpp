/*
 * Checks test_tick(), which turns one number from a random source into one press on the play
 * window. ChosenRandom fixes that number, so a test decides which control is pressed. Numbers up
 * to 12 belong to the window's own controls, and those from 13 on to the deck bar, in list order.
 * Results are read from the lines caught by the ConsoleLog sink, from signal spies and from the
 * window's drag, animation and deck state.
 */
#include <QSignalSpy>
#include <vector>

#include "tests/ui/play/play_fixture.h"
#include "ui/console_log.h"

namespace {

// Hands out one chosen value and remembers the range it was asked for.
class ChosenRandom : public platform::Random {
 public:
  explicit ChosenRandom(int value) : value_(value) {}
  // The value is returned even when it lies outside the range, so a test must pick one that fits
  // the decks it has set.
  int uniform(int low, int high) override {
    low_ = low;
    high_ = high;
    return value_;
  }
  // Both bounds stay at -1 until uniform() is called, so a tick that never asked for a number
  // fails the range test.
  int low_ = -1;
  int high_ = -1;

 private:
  int value_;
};

class PlayTickTest : public PlayFixture {
 protected:
  PlayTickTest() {
    ConsoleLog::set_sink([this](const QString& line) { lines_.push_back(line); });
    window_.set_deck_list({"lantern", "owl"}, char_data_);
    window_.set_active_deck(QString("lantern"), char_data_.get_texture("lantern"));
    draw_cards(3);
  }
  // The sink is static and captures this fixture. It has to go before lines_ is destroyed, or a
  // later line would be written into a dead vector.
  ~PlayTickTest() override { ConsoleLog::set_sink({}); }

  void tick(int choice) {
    ChosenRandom rando(choice);
    window_.test_tick(rando);
  }

  std::vector<QString> lines_;
};

TEST_F(PlayTickTest, TheRangeCountsTheChosenDecks) {
  ChosenRandom with_two(5);
  window_.test_tick(with_two);
  EXPECT_EQ(with_two.low_, 0);
  // The upper bound is inclusive and is 12 plus the number of decks: 14 with two, 12 with none.
  EXPECT_EQ(with_two.high_, 14);
  window_.set_deck_list({}, char_data_);
  ChosenRandom with_none(5);
  window_.test_tick(with_none);
  EXPECT_EQ(with_none.high_, 12);
}

TEST_F(PlayTickTest, HiddenControlsWriteNoLineAndDoNothing) {
  QSignalSpy active(&window_, &PlayWindow::show_active);
  // Three cards are already discarded, so the browse choices 0 and 1 stay silent because their
  // buttons are hidden and not for want of cards.
  for (const int choice : {0, 1, 2}) tick(choice);
  EXPECT_TRUE(lines_.empty());
  EXPECT_EQ(active.size(), 0);
  EXPECT_FALSE(window_.is_animating());
}

TEST_F(PlayTickTest, BrowseButtonsArePressedWhileShown) {
  window_.set_tap_to_draw(true);
  window_.set_decks(2);
  tick(0);
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_SLIDE_OFF);
  // The first slide has to end before the next tick, so that each check sees the animation of its
  // own press.
  finish_animation();
  tick(1);
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_SLIDE_ON);
  EXPECT_EQ(lines_, (std::vector<QString>{"PlayWindow: discard push", "PlayWindow: discard pull"}));
}

TEST_F(PlayTickTest, CounterAndMenuPressesRaiseTheirEvents) {
  // Choice 2 needs the active count to be shown, so an active card is added and drawn first;
  // without one that choice writes no line, as the hidden controls test shows.
  deck_.add_new_card({1, DeckData::ACTIVE, -1, -1});
  script_draws({1000});
  draw_cards(1);
  QSignalSpy active(&window_, &PlayWindow::show_active);
  QSignalSpy curse(&window_, &PlayWindow::show_curse);
  QSignalSpy bless(&window_, &PlayWindow::show_bless);
  QSignalSpy menu(&window_, &PlayWindow::show_menu);
  for (const int choice : {2, 3, 4, 5}) tick(choice);
  EXPECT_EQ(lines_, (std::vector<QString>{"PlayWindow: active count", "PlayWindow: curses",
                                          "PlayWindow: blesses", "PlayWindow: menu"}));
  EXPECT_EQ(active.size(), 1);
  EXPECT_EQ(curse.size(), 1);
  EXPECT_EQ(bless.size(), 1);
  EXPECT_EQ(menu.size(), 1);
}

TEST_F(PlayTickTest, ADrawPressHoldsTheDeckCardAndLaterPressesAreIgnored) {
  // Choices 6 and 11 both press the draw pile. The first one picks up the deck card; the two after
  // it still write their lines but change nothing, so the drag stays on the deck and the count at
  // 3.
  for (const int choice : {6, 11, 12}) tick(choice);
  EXPECT_EQ(lines_, (std::vector<QString>{"PlayWindow: draw card", "PlayWindow: draw card",
                                          "PlayWindow: discards"}));
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_DECK);
  EXPECT_EQ(deck_.get_discard_count(), 3);
}

TEST_F(PlayTickTest, InTapToDrawThePressesDrawAndHandOver) {
  window_.set_tap_to_draw(true);
  QSignalSpy dropped(&window_, &PlayWindow::drop_on_deck);
  // In this mode the press draws at once instead of holding the card, taking the count from 3 to
  // 4. Once the flip has ended, choice 12 hands over the shown card, number 4, without a drag.
  tick(8);
  EXPECT_EQ(deck_.get_discard_count(), 4);
  finish_animation();
  tick(12);
  EXPECT_EQ(dropped.size(), 1);
  EXPECT_EQ(window_.get_drag_index(), 4);
}

TEST_F(PlayTickTest, ADiscardsPressLiftsTheShownDiscard) {
  tick(12);
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_DISCARD);
  EXPECT_EQ(window_.get_drag_index(), 3);
}

TEST_F(PlayTickTest, DeckChoicesPressTheDeckBarButtons) {
  QSignalSpy changed(&window_, &PlayWindow::change_active_deck);
  // Lantern is active at the start, so owl is pressed first to make both presses real changes.
  // Choice 13 is the first deck in the list and 14 the second.
  tick(14);
  tick(13);
  EXPECT_EQ(lines_, (std::vector<QString>{"PlayWindow: deck: owl", "PlayWindow: deck: lantern"}));
  ASSERT_EQ(changed.size(), 2);
  EXPECT_EQ(changed[0][0].toString(), "owl");
  EXPECT_EQ(window_.get_active_deck(), std::optional<QString>("lantern"));
}

}  // namespace
