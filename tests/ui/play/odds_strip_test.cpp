// The odds strip of the play screen and its switch, on a real screen and a real deck.

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "tests/ui/play/play_fixture.h"

namespace {

class OddsStripTest : public PlayFixture {
 protected:
  // The figures are read from the accessible names, so the tests check the full sentences given to
  // assistive technology and not the drawing.
  QString spoken(const char* name) { return element(name)->accessibleName(); }
};

TEST_F(OddsStripTest, IsOffUntilTheControllerSwitchesItOn) {
  show_deck(QStringLiteral("lantern"));
  EXPECT_FALSE(shown("OddsStrip"));
  auto* button = element<QPushButton>("OddsButton");
  ASSERT_TRUE(shown("OddsButton"));
  EXPECT_FALSE(button->accessibleName().isEmpty());

  QSignalSpy switched(&window_, &PlayWindow::odds_switched);
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(switched.count(), 1);
  // The signal carries the state asked for, on, although the strip has not changed yet.
  EXPECT_TRUE(switched.at(0).at(0).toBool());
  EXPECT_FALSE(shown("OddsStrip"));  // the choice is the controller's to keep

  // Only this call shows or hides the strip, and the button's checked state follows it both ways.
  window_.set_odds_shown(true);
  EXPECT_TRUE(shown("OddsStrip"));
  EXPECT_TRUE(button->isChecked());
  window_.set_odds_shown(false);
  EXPECT_FALSE(shown("OddsStrip"));
  EXPECT_FALSE(button->isChecked());
}

TEST_F(OddsStripTest, FollowsEveryRefreshOfTheDeck) {
  show_deck(QStringLiteral("lantern"));
  window_.set_odds_shown(true);
  // The deck holds twenty cards with one null and one double, so each has a chance of 1/20 = 5.0%.
  // A negative total of 30.0% means 6 cards of the 20.
  EXPECT_EQ(spoken("OddsMiss"), QStringLiteral("Chance of a miss: 5.0%"));
  EXPECT_EQ(spoken("OddsDouble"), QStringLiteral("Chance of a double: 5.0%"));
  EXPECT_EQ(spoken("OddsNegative"), QStringLiteral("Chance of a negative total: 30.0%"));
  // The null loses the base 3 and the double adds another 3, so the two cancel out and the average
  // stays at the base attack.
  EXPECT_EQ(spoken("OddsDamage"), QStringLiteral("Expected damage for a base attack of 3: 3.00"));

  // Nineteen cards are left and none is a null: the miss falls to 0%, written without a decimal,
  // and the double rises to 1/19, about 5.3%.
  draw_cards(1);  // the null card
  EXPECT_EQ(spoken("OddsMiss"), QStringLiteral("Chance of a miss: 0%"));
  EXPECT_EQ(spoken("OddsDouble"), QStringLiteral("Chance of a double: 5.3%"));

  window_.set_active_deck(std::nullopt, {});
  EXPECT_EQ(spoken("OddsMessage"), QStringLiteral("No deck chosen"));
}

// One null and one double among twenty: two attacks both miss never, one of them one in ten.
TEST_F(OddsStripTest, ShowsAdvantageAndDisadvantageBesideTheSingleDraw) {
  show_deck(QStringLiteral("lantern"));
  window_.set_odds_shown(true);
  // Two different cards are drawn, so the single null cannot be both, while the double is among
  // them in 2 of 20 cases, 10.0%. Disadvantage mirrors this. Only the start of the sentence is
  // compared, which leaves the damage figure open.
  EXPECT_TRUE(spoken("OddsAdvantage")
                  .startsWith(QStringLiteral("Advantage: chance of a miss 0%, of a double 10.0%, "
                                             "expected damage at attack 3: ")));
  EXPECT_TRUE(spoken("OddsDisadvantage")
                  .startsWith(QStringLiteral("Disadvantage: chance of a miss 10.0%, of a double "
                                             "0%, expected damage at attack 3: ")));
  window_.set_active_deck(std::nullopt, {});
  EXPECT_FALSE(shown("OddsAdvantage"));
}

// A hidden strip works nothing out; shown again, it shows the deck and attack of that moment.
TEST_F(OddsStripTest, ShowsWhatChangedWhileItWasOff) {
  show_deck(QStringLiteral("lantern"));
  window_.set_odds_shown(true);
  window_.set_odds_shown(false);
  // Both the attack and the deck change while the strip is hidden, so figures kept from its first
  // showing would fail the checks below.
  window_.set_odds_attack(5);
  draw_cards(1);  // the null card
  window_.set_odds_shown(true);
  EXPECT_EQ(spoken("OddsAttack"), QStringLiteral("Base attack 5"));
  EXPECT_EQ(spoken("OddsMiss"), QStringLiteral("Chance of a miss: 0%"));
  EXPECT_TRUE(
      spoken("OddsDamage").startsWith(QStringLiteral("Expected damage for a base attack of 5:")));
}

TEST_F(OddsStripTest, StepsTheBaseAttackFromOneToSix) {
  show_deck(QStringLiteral("lantern"));
  window_.set_odds_shown(true);
  QSignalSpy stepped(&window_, &PlayWindow::odds_attack_changed);
  auto* up = element<QPushButton>("OddsAttackUp");
  auto* down = element<QPushButton>("OddsAttackDown");
  // The attack starts at 3, so three of the five clicks take effect and the last two land on a
  // disabled button.
  for (int i = 0; i < 5; ++i) QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(window_.odds_attack(), 6);
  EXPECT_FALSE(up->isEnabled());
  EXPECT_EQ(stepped.count(), 3);  // 4, 5 and 6; the disabled button raises nothing
  EXPECT_EQ(spoken("OddsDamage"), QStringLiteral("Expected damage for a base attack of 6: 6.00"));
  // Five clicks lead from 6 down to 1, and the sixth finds the button disabled.
  for (int i = 0; i < 6; ++i) QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(window_.odds_attack(), 1);
  EXPECT_FALSE(down->isEnabled());
  EXPECT_EQ(spoken("OddsAttack"), QStringLiteral("Base attack 1"));
}

TEST_F(OddsStripTest, ATapOnTheStripAsksForTheTable) {
  show_deck(QStringLiteral("lantern"));
  window_.set_odds_shown(true);
  QSignalSpy asked(&window_, &PlayWindow::show_odds_table);
  Pointer pointer(&window_);
  pointer.tap(rect_of("OddsChart").center());
  EXPECT_EQ(asked.count(), 1);
  // A press on a step button belongs to that button alone: the count stays at 1, so changing the
  // attack does not open the table too.
  QTest::mouseClick(element<QPushButton>("OddsAttackUp"), Qt::LeftButton);
  EXPECT_EQ(asked.count(), 1);
}

// Every element of the play screen, whose places the strip, its switch and the next draw's
// switch beside it must leave alone.
constexpr const char* PLAY_ELEMENTS[] = {"DeckIconGrid",    "MenuButton",  "SaveNotice",
                                         "DeckPile",        "DiscardPile", "DeckStatsBar",
                                         "DiscardStatsBar", "HelpButton"};

TEST_F(OddsStripTest, NeitherTheSwitchesNorTheStripCoverAnyElementAtAnySize) {
  show_deck(QStringLiteral("lantern"));
  const QSize sizes[] = {{640, 400},   {800, 480},  {1024, 600}, {1280, 800},
                         {1920, 1080}, {640, 1000}, {2560, 400}, {3840, 2160}};
  // Both deck arrangements, with the strip off and on, are tried at all eight sizes, which makes
  // 32 layouts. The sizes include a very flat and a tall window, where space runs out in different
  // directions.
  for (bool swapped : {false, true}) {
    window_.swap_decks(swapped);
    for (bool odds : {false, true}) {
      window_.set_odds_shown(odds);
      for (const QSize& size : sizes) {
        window_.resize(size);
        // The places are read again after each resize, since the previous rectangles belong to the
        // old layout.
        const QRect button = rect_of("OddsButton");
        const QRect next_draw = rect_of("NextDrawButton");
        const QRect strip = rect_of("OddsStrip");
        EXPECT_GE(button.height(), 16) << size.width() << "x" << size.height();
        EXPECT_GE(next_draw.height(), 16) << size.width() << "x" << size.height();
        EXPECT_TRUE(window_.rect().contains(button));
        EXPECT_TRUE(window_.rect().contains(next_draw));
        // The strip's rectangle must lie inside the window even while it is off.
        EXPECT_TRUE(window_.rect().contains(strip));
        EXPECT_FALSE(next_draw.intersects(button));
        // Overlap with the strip matters only while it is shown; a hidden one may share its place
        // with other elements.
        EXPECT_FALSE(odds && next_draw.intersects(strip));
        for (const char* name : PLAY_ELEMENTS) {
          EXPECT_FALSE(button.intersects(rect_of(name)))
              << name << " at " << size.width() << "x" << size.height();
          EXPECT_FALSE(next_draw.intersects(rect_of(name)))
              << name << " at " << size.width() << "x" << size.height();
          if (odds) {
            EXPECT_FALSE(strip.intersects(rect_of(name)))
                << name << " at " << size.width() << "x" << size.height();
          }
        }
      }
    }
  }
}

}  // namespace
