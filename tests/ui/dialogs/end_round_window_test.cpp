/*
 * Checks EndRoundWindow, which shows one slot per deck in a grid and asks whether to end the
 * round. init_decks fills the slots and sets the list that end_round carries when Yes is pressed;
 * No raises cancel_round instead. The tests call init_decks first, some of them more than once to
 * show that nothing of the earlier list remains, and then read the slots, press the buttons or
 * tick the exercise driver.
 */
#include <QAbstractButton>
#include <QGridLayout>
#include <QTest>

#include <gtest/gtest.h>

#include "model/char_data.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "ui/common/deck_button.h"
#include "ui/dialogs/end_round_window.h"

namespace {

class EndRoundWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char_data_.fill_in_textures();
    window_.resize(640, 400);
    window_.show();
  }

  // Returns every slot, hidden ones included, so callers that want only the decks on show have to
  // skip the hidden ones themselves.
  QList<DeckButton*> deck_slots() {
    return window_.findChild<QWidget*>(QStringLiteral("DeckGrid"))->findChildren<DeckButton*>();
  }

  // Grid row and column of each slot that is shown.
  QList<QPair<int, int>> shown_places() {
    auto* grid = qobject_cast<QGridLayout*>(window_.findChild<QWidget*>("DeckGrid")->layout());
    QList<QPair<int, int>> places;
    for (DeckButton* slot : deck_slots()) {
      if (slot->isHidden()) continue;
      int row = 0, column = 0, row_span = 0, column_span = 0;
      // The layout knows positions by item index, so the slot is looked up with indexOf first. The
      // spans are required outputs that the test does not use.
      grid->getItemPosition(grid->indexOf(slot), &row, &column, &row_span, &column_span);
      places.append({row, column});
    }
    return places;
  }

  // Takes names from the front of the roster, so count must not exceed the number of entries in
  // CharData::ICONS.
  QStringList first_names(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names.append(QString::fromUtf8(CharData::ICONS[i].data()));
    return names;
  }

  CharData char_data_;
  EndRoundWindow window_;
};

TEST_F(EndRoundWindowTest, ShowsOneSlotPerDeckWithItsIcon) {
  window_.init_decks({"web", "anchor", "lantern"}, char_data_);
  QStringList shown;
  for (DeckButton* slot : deck_slots()) {
    if (slot->isHidden()) continue;
    shown.append(slot->get_deck());
    EXPECT_EQ(slot->get_texture(), char_data_.get_texture(slot->get_deck().toStdString()));
  }
  EXPECT_EQ(shown, (QStringList{"web", "anchor", "lantern"}));
  // Three decks are shown, yet all ten slots exist; init_decks hides the spare ones rather than
  // removing them.
  EXPECT_EQ(deck_slots().size(), 10);
}

TEST_F(EndRoundWindowTest, FewerThanFiveDecksShareOneRowAndMoreWrapAtFive) {
  using Places = QList<QPair<int, int>>;
  // Seven decks fill columns 0 to 4 of row 0 and columns 0 and 1 of row 1.
  window_.init_decks(first_names(7), char_data_);
  EXPECT_EQ(shown_places(), (Places{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}}));
  // A shorter list after a longer one must leave no slot of the second row showing.
  window_.init_decks(first_names(3), char_data_);
  EXPECT_EQ(shown_places(), (Places{{0, 0}, {0, 1}, {0, 2}}));
  window_.init_decks(first_names(1), char_data_);
  EXPECT_EQ(shown_places(), (Places{{0, 0}}));
  window_.init_decks(first_names(10), char_data_);
  // The tenth deck has index 9, which gives row 1 and column 4, the last place in the grid.
  EXPECT_EQ(shown_places().last(), (QPair<int, int>{1, 4}));
}

TEST_F(EndRoundWindowTest, YesSendsBackTheDecksOfTheLastInit) {
  window_.init_decks({"lantern", "anchor", "web"}, char_data_);
  // The second list is shorter and shares only web with the first, so a leftover or merged deck
  // would show up in the event.
  window_.init_decks({"web", "owl"}, char_data_);
  EventRecorder events(&window_);
  QTest::mouseClick(window_.findChild<QAbstractButton*>("YesButton"), Qt::LeftButton);
  EXPECT_EQ(events.raised(), QStringList{"end_round"});
  EXPECT_EQ(events.arguments_of("end_round").value(0).toStringList(), (QStringList{"web", "owl"}));
}

TEST_F(EndRoundWindowTest, NoCancelsAndASlotPressDoesNothing) {
  window_.init_decks({"web"}, char_data_);
  EventRecorder events(&window_);
  QTest::mouseClick(deck_slots().front(), Qt::LeftButton);
  EXPECT_TRUE(events.raised().isEmpty());
  QTest::mouseClick(window_.findChild<QAbstractButton*>("NoButton"), Qt::LeftButton);
  EXPECT_EQ(events.raised(), QStringList{"cancel_round"});
}

TEST_F(EndRoundWindowTest, DriverChoiceOneConfirmsAndZeroCancels) {
  window_.init_decks({"web", "owl"}, char_data_);
  ConsoleCapture console;
  EventRecorder events(&window_);
  RangeRandom yes(1);
  window_.test_tick(yes);
  EXPECT_EQ(yes.asked_high, 1);
  // The same window is ticked again after Yes. Each event is raised once, so arguments_of can
  // still read the list sent with end_round.
  RangeRandom no(0);
  window_.test_tick(no);
  EXPECT_EQ(console.lines, (QStringList{"EndRoundWindow: Yes", "EndRoundWindow: No"}));
  EXPECT_EQ(events.raised(), (QStringList{"end_round", "cancel_round"}));
  EXPECT_EQ(events.arguments_of("end_round").value(0).toStringList(), (QStringList{"web", "owl"}));
}

}  // namespace
