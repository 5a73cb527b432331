/*
 * Drives an ActiveWindow through its buttons and its exercise driver, and checks the count it
 * shows, the count it reports and the card face it draws. Each test starts with
 * init_active_window, which sets the count and the maximum that the plus and minus presses then
 * work within. The shown count is read from the CardCount label, while the reported one is the
 * argument of active_done, so label and event are checked apart.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "model/char_data.h"
#include "model/deck_data.h"
#include "tests/support/scripted_random.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "ui/common/card_face.h"
#include "ui/dialogs/active_window.h"

namespace {

class ActiveWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    deck_data_.fill_in_textures();
    window_.resize(640, 400);
    window_.show();
  }

  void press(const char* button) {
    QTest::mouseClick(window_.findChild<QAbstractButton*>(QString::fromLatin1(button)),
                      Qt::LeftButton);
  }
  QString shown() { return window_.findChild<QLabel*>(QStringLiteral("CardCount"))->text(); }
  int reported_count() {
    // The recorder lives for one press only, so several calls in one test each see a single
    // active_done. Without that event the value would fall back to 0, which is why the event
    // itself is checked before the number is returned.
    EventRecorder events(&window_);
    press("DoneButton");
    EXPECT_EQ(events.raised(), QStringList{"active_done"});
    return events.arguments_of(QStringLiteral("active_done")).value(0).toInt();
  }

  DeckData deck_data_;
  ActiveWindow window_;
};

TEST_F(ActiveWindowTest, ShowsTheActiveCardWithTheDeckSymbol) {
  CharData char_data;
  char_data.fill_in_textures();
  window_.init_active_window(1, 2, deck_data_);
  window_.set_class_icon(char_data.get_texture("owl"));
  auto* face = window_.findChild<CardFace*>();
  // Two missing textures would compare equal, so the deck texture has to exist before the
  // comparison below means anything.
  ASSERT_TRUE(deck_data_.get_card_texture(DeckData::ACTIVE).has_value());
  EXPECT_EQ(face->main_texture(), deck_data_.get_card_texture(DeckData::ACTIVE));
  EXPECT_EQ(face->left_texture(), std::nullopt);
  EXPECT_EQ(face->class_icon(), char_data.get_texture("owl"));
}

TEST_F(ActiveWindowTest, CountAboveTheMaximumIsLowered) {
  window_.init_active_window(4, 2, deck_data_);
  EXPECT_EQ(shown(), QStringLiteral("2"));
  EXPECT_EQ(reported_count(), 2);
}

TEST_F(ActiveWindowTest, MinusAndPlusStopAtTheirBounds) {
  window_.init_active_window(1, 3, deck_data_);
  press("PlusButton");
  press("PlusButton");
  press("PlusButton");
  EXPECT_EQ(shown(), QStringLiteral("3"));
  EXPECT_EQ(reported_count(), 3);
  // One press more than the count of 3 needs, so the last one meets the lower bound. It also shows
  // that pressing Done left the count as it was.
  for (int i = 0; i < 4; ++i) press("MinusButton");
  EXPECT_EQ(shown(), QStringLiteral("0"));
  EXPECT_EQ(reported_count(), 0);
}

TEST_F(ActiveWindowTest, MaximumZeroStaysAtZero) {
  window_.init_active_window(0, 0, deck_data_);
  press("PlusButton");
  press("MinusButton");
  EXPECT_EQ(shown(), QStringLiteral("0"));
  EXPECT_EQ(reported_count(), 0);
}

TEST_F(ActiveWindowTest, EveryInitSetsCountAndMaximumAgain) {
  window_.init_active_window(3, 3, deck_data_);
  window_.init_active_window(1, 1, deck_data_);
  press("PlusButton");
  EXPECT_EQ(reported_count(), 1);
  window_.init_active_window(-2, 1, deck_data_);
  EXPECT_EQ(shown(), QStringLiteral("0"));
}

TEST_F(ActiveWindowTest, StepButtonsRaiseNothing) {
  window_.init_active_window(1, 2, deck_data_);
  EventRecorder events(&window_);
  press("PlusButton");
  press("MinusButton");
  EXPECT_TRUE(events.raised().isEmpty());
}

TEST_F(ActiveWindowTest, DriverStepsAndConfirms) {
  window_.init_active_window(1, 2, deck_data_);
  ConsoleCapture console;
  // The choices run 0 for Done, 1 for minus and 2 for plus. From 1 the count goes to 2, stays at
  // the maximum of 2 on the second plus, which is still logged, and drops to 1, the value Done
  // reports.
  RangeRandom range(2);
  window_.test_tick(range);
  EXPECT_EQ(range.asked_high, 2);
  ScriptedRandom rando({2, 1});
  window_.test_tick(rando);
  window_.test_tick(rando);
  EventRecorder events(&window_);
  RangeRandom done(0);
  window_.test_tick(done);
  EXPECT_EQ(events.arguments_of(QStringLiteral("active_done")).value(0).toInt(), 1);
  EXPECT_EQ(console.lines, (QStringList{"ActiveWindow : plus", "ActiveWindow : plus",
                                        "ActiveWindow : minus", "ActiveWindow : Done"}));
}

}  // namespace
