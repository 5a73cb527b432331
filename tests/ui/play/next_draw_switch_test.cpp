// The next draw's switch of the play screen: what it says. Where it stands is checked with the
// odds switch beside it (odds_strip_test.cpp).

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "tests/ui/play/play_fixture.h"

namespace {

class NextDrawSwitchTest : public PlayFixture {};

// The switch raises its press and shows only what it is told: the controller keeps the mode.
TEST_F(NextDrawSwitchTest, ShowsTheModeItIsTold) {
  show_deck(QStringLiteral("lantern"));
  auto* button = element<QPushButton>("NextDrawButton");
  QSignalSpy cycled(&window_, &PlayWindow::next_draw_cycled);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(cycled.count(), 1);
  EXPECT_FALSE(button->isChecked());
  window_.set_next_draw(TwoAttacks::DISADVANTAGE);
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(button->text(), QStringLiteral("Disadvantage"));
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Next draw: Disadvantage"));
  window_.set_next_draw(std::nullopt);
  EXPECT_EQ(button->text(), QStringLiteral("Single draw"));
}

}  // namespace
