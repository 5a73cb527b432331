// The next draw's switch of the play screen: where it stands and what it says.

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "tests/ui/play/play_fixture.h"

namespace {

class NextDrawSwitchTest : public PlayFixture {};

// Every element of the play screen, the odds switch and strip beside them.
constexpr const char* PLAY_ELEMENTS[] = {
    "DeckIconGrid", "MenuButton",      "SaveNotice", "DeckPile",   "DiscardPile",
    "DeckStatsBar", "DiscardStatsBar", "HelpButton", "OddsButton", "OddsStrip"};

TEST_F(NextDrawSwitchTest, StandsClearOfEveryElementAtAnySize) {
  show_deck(QStringLiteral("lantern"));
  const QSize sizes[] = {{640, 400},   {800, 480},  {1024, 600}, {1280, 800},
                         {1920, 1080}, {640, 1000}, {2560, 400}, {3840, 2160}};
  for (bool swapped : {false, true}) {
    window.swap_decks(swapped);
    for (bool odds : {false, true}) {
      window.set_odds_shown(odds);
      for (const QSize& size : sizes) {
        window.resize(size);
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        ASSERT_TRUE(shown("NextDrawButton")) << at;
        const QRect button = rect_of("NextDrawButton");
        EXPECT_GE(button.height(), 16) << at;
        EXPECT_TRUE(window.rect().contains(button)) << at;
        for (const char* name : PLAY_ELEMENTS) {
          if (!shown(name)) continue;
          EXPECT_FALSE(button.intersects(rect_of(name))) << name << " at " << at;
        }
      }
    }
  }
}

// The switch raises its press and shows only what it is told: the controller keeps the mode.
TEST_F(NextDrawSwitchTest, ShowsTheModeItIsTold) {
  show_deck(QStringLiteral("lantern"));
  auto* button = element<QPushButton>("NextDrawButton");
  QSignalSpy cycled(&window, &PlayWindow::next_draw_cycled);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(cycled.count(), 1);
  EXPECT_FALSE(button->isChecked());
  window.set_next_draw(TwoAttacks::DISADVANTAGE);
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(button->text(), QStringLiteral("Disadvantage"));
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Next draw: Disadvantage"));
  window.set_next_draw(std::nullopt);
  EXPECT_EQ(button->text(), QStringLiteral("Single draw"));
}

}  // namespace
