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
    deck_data.fill_in_textures();
    window.resize(640, 400);
    window.show();
  }

  void press(const char* button) {
    QTest::mouseClick(window.findChild<QAbstractButton*>(QString::fromLatin1(button)),
                      Qt::LeftButton);
  }
  QString shown() { return window.findChild<QLabel*>(QStringLiteral("CardCount"))->text(); }
  int reported_count() {
    EventRecorder events(&window);
    press("DoneButton");
    EXPECT_EQ(events.raised(), QStringList{"active_done"});
    return events.arguments_of(QStringLiteral("active_done")).value(0).toInt();
  }

  DeckData deck_data;
  ActiveWindow window;
};

TEST_F(ActiveWindowTest, ShowsTheActiveCardWithTheDeckSymbol) {
  CharData char_data;
  char_data.fill_in_textures();
  window.init_active_window(1, 2, deck_data);
  window.set_class_icon(char_data.get_texture("owl"));
  auto* face = window.findChild<CardFace*>();
  ASSERT_TRUE(deck_data.get_card_texture(DeckData::ACTIVE).has_value());
  EXPECT_EQ(face->main_texture(), deck_data.get_card_texture(DeckData::ACTIVE));
  EXPECT_EQ(face->left_texture(), std::nullopt);
  EXPECT_EQ(face->class_icon(), char_data.get_texture("owl"));
}

TEST_F(ActiveWindowTest, CountAboveTheMaximumIsLowered) {
  window.init_active_window(4, 2, deck_data);
  EXPECT_EQ(shown(), QStringLiteral("2"));
  EXPECT_EQ(reported_count(), 2);
}

TEST_F(ActiveWindowTest, MinusAndPlusStopAtTheirBounds) {
  window.init_active_window(1, 3, deck_data);
  press("PlusButton");
  press("PlusButton");
  press("PlusButton");
  EXPECT_EQ(shown(), QStringLiteral("3"));
  EXPECT_EQ(reported_count(), 3);
  for (int i = 0; i < 4; ++i) press("MinusButton");
  EXPECT_EQ(shown(), QStringLiteral("0"));
  EXPECT_EQ(reported_count(), 0);
}

TEST_F(ActiveWindowTest, MaximumZeroStaysAtZero) {
  window.init_active_window(0, 0, deck_data);
  press("PlusButton");
  press("MinusButton");
  EXPECT_EQ(shown(), QStringLiteral("0"));
  EXPECT_EQ(reported_count(), 0);
}

TEST_F(ActiveWindowTest, EveryInitSetsCountAndMaximumAgain) {
  window.init_active_window(3, 3, deck_data);
  window.init_active_window(1, 1, deck_data);
  press("PlusButton");
  EXPECT_EQ(reported_count(), 1);
  window.init_active_window(-2, 1, deck_data);
  EXPECT_EQ(shown(), QStringLiteral("0"));
}

TEST_F(ActiveWindowTest, StepButtonsRaiseNothing) {
  window.init_active_window(1, 2, deck_data);
  EventRecorder events(&window);
  press("PlusButton");
  press("MinusButton");
  EXPECT_TRUE(events.raised().isEmpty());
}

TEST_F(ActiveWindowTest, DriverStepsAndConfirms) {
  window.init_active_window(1, 2, deck_data);
  ConsoleCapture console;
  RangeRandom range(2);
  window.test_tick(range);
  EXPECT_EQ(range.asked_high, 2);
  ScriptedRandom rando({2, 1});
  window.test_tick(rando);
  window.test_tick(rando);
  EventRecorder events(&window);
  RangeRandom done(0);
  window.test_tick(done);
  EXPECT_EQ(events.arguments_of(QStringLiteral("active_done")).value(0).toInt(), 1);
  EXPECT_EQ(console.lines, (QStringList{"ActiveWindow : plus", "ActiveWindow : plus",
                                        "ActiveWindow : minus", "ActiveWindow : Done"}));
}

}  // namespace
