/*
 * Checks that ResetWindow shows the deck about to be reset as a single DeckButton, and that this
 * button is for display only.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "model/char_data.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "ui/common/deck_button.h"
#include "ui/dialogs/reset_window.h"

namespace {

class ResetWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char_data_.fill_in_textures();
    window_.resize(640, 400);
    window_.show();
  }

  DeckButton* deck_button() {
    QWidget* area = window_.findChild<QWidget*>(QStringLiteral("ResetIcon"));
    // Gives null when the area or its button is missing, so the test can fail on an assertion
    // instead of reading through a null pointer.
    return area == nullptr ? nullptr : area->findChild<DeckButton*>();
  }

  CharData char_data_;
  ResetWindow window_;
};

TEST_F(ResetWindowTest, ShowsTheDeckAboutToBeReset) {
  window_.set_reset_deck(QStringLiteral("anchor"), char_data_);
  ASSERT_NE(deck_button(), nullptr);
  EXPECT_EQ(deck_button()->get_deck(), QStringLiteral("anchor"));
  ASSERT_TRUE(char_data_.get_texture("anchor").has_value());
  EXPECT_EQ(deck_button()->get_texture(), char_data_.get_texture("anchor"));

  // Setting a second deck must change what is shown without leaving the first button behind, hence
  // the count of exactly one.
  window_.set_reset_deck(QStringLiteral("web"), char_data_);
  EXPECT_EQ(deck_button()->get_deck(), QStringLiteral("web"));
  EXPECT_EQ(window_.findChildren<DeckButton*>().size(), 1);
}

TEST_F(ResetWindowTest, PressingTheDeckButtonDoesNothing) {
  window_.set_reset_deck(QStringLiteral("anchor"), char_data_);
  EventRecorder events(&window_);
  QTest::mouseClick(deck_button(), Qt::LeftButton);
  EXPECT_TRUE(events.raised().isEmpty());
}

}  // namespace
