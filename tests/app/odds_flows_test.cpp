// The odds of the next attack through the real application: the strip's switch kept in the
// view-state file, the full table, and the comparison beside the perk list.

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

#include "tests/app/editor_flow_fixture.h"
#include "ui/play/odds_table_window.h"

namespace {

class OddsFlowTest : public EditorFlowFixture {
 protected:
  QString spoken(const char* screen_name, const char* name) const {
    return screen(screen_name)->findChild<QWidget*>(QString::fromLatin1(name))->accessibleName();
  }
};

TEST_F(OddsFlowTest, TheSwitchIsKeptInTheViewStateFileOnly) {
  write_json("brevask_view.cfg", Json{{"View", {{"help_seen", true}}}});
  launch_with({"lantern"});
  const std::string settings = file_text("brevask.cfg");
  EXPECT_TRUE(screen("PlayWindow")->findChild<QWidget*>("OddsStrip")->isHidden());

  press("PlayWindow", "OddsButton");
  press("PlayWindow", "OddsAttackUp");
  EXPECT_FALSE(screen("PlayWindow")->findChild<QWidget*>("OddsStrip")->isHidden());
  const Json view = read_json("brevask_view.cfg")["View"];
  EXPECT_EQ(view["odds_shown"], true);
  EXPECT_EQ(view["odds_attack"], 4);
  EXPECT_EQ(view["help_seen"], true);
  EXPECT_EQ(file_text("brevask.cfg"), settings);

  window_.reset();
  launch();
  EXPECT_FALSE(screen("PlayWindow")->findChild<QWidget*>("OddsStrip")->isHidden());
  EXPECT_EQ(spoken("PlayWindow", "OddsAttack"), QStringLiteral("Base attack 4"));
  press("PlayWindow", "OddsButton");
  EXPECT_EQ(read_json("brevask_view.cfg")["View"]["odds_shown"], false);
}

TEST_F(OddsFlowTest, ATapOnTheStripShowsEveryOutcomeWithItsFraction) {
  write_json("brevask_view.cfg", Json{{"View", {{"odds_shown", true}}}});
  launch_with({"lantern"});
  QWidget* chart = screen("PlayWindow")->findChild<QWidget*>("OddsChart");
  QTest::mouseClick(chart, Qt::LeftButton, {}, chart->rect().center());
  ASSERT_EQ(shown(), "OddsTableWindow");
  const QTableWidget* table = screen_as<OddsTableWindow>("OddsTableWindow")->table();
  // Miss, -2, -1, +0, +1, +2, x2, then the expected damage for attacks 1 to 6; then for
  // advantage and disadvantage a row naming it, the miss, the double, and the damage and the
  // player's choice at each attack.
  ASSERT_EQ(table->rowCount(), 7 + 6 + 2 * (1 + 2 + 2 * 6));
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Miss"));
  EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("1/20"));
  EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("5.0%"));
  EXPECT_EQ(table->item(2, 1)->text(), QStringLiteral("1/4"));  // five -1 cards
  EXPECT_EQ(table->item(13, 0)->text(), QStringLiteral("Advantage"));
  EXPECT_EQ(table->item(14, 1)->text(), QStringLiteral("0"));  // both attacks miss: never
  EXPECT_EQ(table->item(13 + 15, 0)->text(), QStringLiteral("Disadvantage"));
  EXPECT_EQ(table->item(14 + 15, 1)->text(), QStringLiteral("1/10"));
  press("OddsTableWindow", "OddsTableBack");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(window_->visible_screen_count(), 1);
}

// The strip is a control of its own: Tab reaches it, it says its own name, and Enter or Space
// opens the full table as a tap does; the table draws no card.
TEST_F(OddsFlowTest, EnterOrSpaceOnTheStripOpensTheFullTable) {
  write_json("brevask_view.cfg", Json{{"View", {{"odds_shown", true}}}});
  launch_with({"lantern"});
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QWidget* strip = screen("PlayWindow")->findChild<QWidget*>("OddsStrip");
  EXPECT_NE(strip->accessibleName(), spoken("PlayWindow", "OddsButton"));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    bool reached = false;
    for (int tab = 0; tab < 40 && !reached; ++tab) {
      QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
      reached = QApplication::focusWidget() == strip;
    }
    ASSERT_TRUE(reached) << "Tab never reaches the strip";
    QTest::keyClick(window_->windowHandle(), key);
    ASSERT_EQ(shown(), "OddsTableWindow");
    press("OddsTableWindow", "OddsTableBack");
    ASSERT_EQ(shown(), "PlayWindow");
  }
  EXPECT_TRUE(read_json("lantern.cfg")["DeckInfo"]["discards"].empty());
}

TEST_F(OddsFlowTest, ThePerkListShowsWhatTheTickedPerksWouldDoBeforeDone) {
  launch_with({"lantern"});
  open_perk_list();
  const std::vector<int> ticks_before = window_->perk_model().get_perks_checks();
  const CardList deck_before = composition(window_->perk_model().get_perks_deck());
  EXPECT_EQ(spoken("PerksWindow", "PerksOddsNowNegative"),
            QStringLiteral("Chance of a negative total: 30.0%"));
  EXPECT_EQ(spoken("PerksWindow", "PerksOddsRebuiltNegative"),
            QStringLiteral("Chance of a negative total: 30.0%"));

  click_box(0, 0);  // remove two -1 cards: four negative cards out of eighteen
  EXPECT_EQ(spoken("PerksWindow", "PerksOddsRebuiltNegative"),
            QStringLiteral("Chance of a negative total: 22.2%"));
  EXPECT_EQ(spoken("PerksWindow", "PerksOddsNowNegative"),
            QStringLiteral("Chance of a negative total: 30.0%"));
  EXPECT_EQ(window_->perk_model().get_perks_checks(), ticks_before);
  EXPECT_EQ(composition(window_->perk_model().get_perks_deck()), deck_before);
  EXPECT_FALSE(data_dir_.has("lantern_perks.cfg"));

  click_box(0, 0);
  EXPECT_EQ(spoken("PerksWindow", "PerksOddsRebuiltNegative"),
            QStringLiteral("Chance of a negative total: 30.0%"));
}

}  // namespace
