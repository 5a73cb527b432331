/*
 * Checks which screen the exercise driver's tick goes to, and that the action it picks has the
 * effect of the same press by the player. The first test drives the toggle and counts the ticks
 * that come with time. The others emit the tick signal themselves through tick(), with a
 * ScriptedRandom that supplies the choices and records the ranges asked for. What a tick did is
 * read from the console lines it wrote, from the screen shown afterwards and in places from the
 * files on disk. Decks and settings have to be in place before launch().
 */
#include <functional>
#include <utility>

#include "tests/app/app_flow_fixture.h"
#include "ui/console_log.h"
#include "ui/dialogs/test_window.h"

namespace {

using Range = std::pair<int, int>;
using Ranges = std::vector<Range>;

class DriverDispatchTest : public AppFlowTest {
 protected:
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown() puts an empty one in its place
    // before the fixture is destroyed.
    ConsoleLog::set_sink([this](const QString& line) { lines_.append(line); });
  }
  void TearDown() override { ConsoleLog::set_sink({}); }

  // One tick of the driver with the given choices; the console lines it wrote.
  QStringList tick(std::deque<int> values) {
    ScriptedRandom rando(std::move(values));
    lines_.clear();
    // Emitting the signal directly needs neither the toggle nor any waiting. The lines are
    // returned right afterwards, so the receiving code has to run inside the emit; a queued
    // connection would leave the list empty.
    emit window_->driver().test_tick(rando);
    // Kept in the fixture because the random source ends with this call. An action that asks for
    // no random number leaves the ranges empty.
    ranges_ = rando.ranges;
    return lines_;
  }

  QAbstractButton* toggle() const {
    return screen("TestWindow")->findChild<QAbstractButton*>(QStringLiteral("TestToggle"));
  }
  QString caption() const { return toggle()->text(); }

  QStringList lines_;
  Ranges ranges_;
};

TEST_F(DriverDispatchTest, TicksComeOnlyWhileRunningEveryTwoSecondsAndALittleMore) {
  launch();
  window_->driver().reseed(1);  // the ticks' own actions do not matter here, but stay the same
  int ticks = 0;
  // This counter is connected beside the application's own receiver, so the ticks counted here
  // also perform real actions.
  QObject::connect(&window_->driver(), &TestWindow::test_tick, [&ticks] { ++ticks; });
  run_frames(5.0);
  EXPECT_EQ(ticks, 0);

  QTest::mousePress(toggle(), Qt::LeftButton);
  // The toggle starts the driver only after a hold, so the frames have to pass between press and
  // release. The extra 0.01 s carries the hold beyond the limit.
  run_frames(TestWindow::HOLD_SECONDS + 0.01);
  QTest::mouseRelease(toggle(), Qt::LeftButton);
  EXPECT_EQ(caption(), "Go");
  // The waits bracket the interval: nothing at 1.9 s, the first tick by 2.1 s and the second by
  // 4.15 s.
  run_frames(1.9);
  EXPECT_EQ(ticks, 0);
  run_frames(0.2);
  EXPECT_EQ(ticks, 1);
  run_frames(2.05);
  EXPECT_EQ(ticks, 2);

  // A short press is enough to stop. The five seconds after it would have room for two more ticks.
  press("TestWindow", "TestToggle");
  EXPECT_EQ(caption(), "Stop");
  run_frames(5.0);
  EXPECT_EQ(ticks, 2);
}

TEST_F(DriverDispatchTest, ThePlayScreenWithoutDecksChoosesFromThirteenActions) {
  launch();
  EXPECT_TRUE(tick({0}).isEmpty());  // DiscardPush is hidden: no line and no press
  // Both ends of a range count, so 0 to 12 gives the thirteen actions.
  EXPECT_EQ(ranges_, Ranges({{0, 12}}));
  EXPECT_EQ(tick({3}), QStringList({"PlayWindow: curses"}));
  EXPECT_EQ(shown(), "PlayWindow");  // a curse without an active deck is ignored
  EXPECT_EQ(tick({12}), QStringList({"PlayWindow: discards"}));
  EXPECT_EQ(tick({7}), QStringList({"PlayWindow: draw card"}));
  EXPECT_EQ(shown(), "PlayWindow");
  // Neither the curse, the discards nor the draw has written a file while no deck is active.
  EXPECT_TRUE(data_files().empty());
  // The menu choice comes last because it leaves the play screen, and later ticks would go to the
  // menu.
  EXPECT_EQ(tick({5}), QStringList({"PlayWindow: menu"}));
  EXPECT_EQ(shown(), "TopMenu");
}

TEST_F(DriverDispatchTest, EachChosenDeckAddsAChoiceThatPressesItsDeckButton) {
  store_settings({{"deck_list", {"anchor", "web"}}, {"active_deck", "anchor"}});
  launch();
  // Two chosen decks extend the thirteen actions to fifteen, 0 to 14. The deck choices follow the
  // fixed ones in list order, so 14 is the second deck, web.
  EXPECT_EQ(tick({14}), QStringList({"PlayWindow: deck: web"}));
  EXPECT_EQ(ranges_, Ranges({{0, 14}}));
  EXPECT_EQ(window_->get_active_deck(), QString("web"));
  EXPECT_EQ(read_json("brevask.cfg")["Decks"]["active_deck"], "web");
}

TEST_F(DriverDispatchTest, ADrawChoicePressesOnTheDeckPile) {
  store_settings({{"deck_list", {"lantern"}}, {"active_deck", "lantern"}, {"tap_to_draw", true}});
  launch();
  script_draws({});
  EXPECT_EQ(tick({6}), QStringList({"PlayWindow: draw card"}));
  // The draw is on disk as soon as the tick returns, while the counter on the screen is read only
  // after a second of frames.
  EXPECT_EQ(discards_on_disk("lantern"), std::vector<int>({DeckData::NULL_CARD}));
  run_frames(1.0);
  EXPECT_EQ(play_text("DiscardCount"), "1 of 1");
}

// While one screen is shown, the tick is its own; should two ever show at once, the one earlier
// in the fixed order takes it.
struct OrderCase {
  const char* first;
  const char* second;
  // These choices are meant for the first screen. The list stays empty where the screen has a
  // single action and asks for no number.
  std::deque<int> values;
  const char* line;
};

class DispatchOrderTest : public DriverDispatchTest,
                          public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DispatchOrderTest, TheEarlierScreenInTheFixedOrderTakesTheTick) {
  launch();
  const OrderCase& row = GetParam();
  // The play screen is up after launch and would take the tick in every row. It is hidden before
  // the two screens are shown because the first row needs it visible again.
  screen("PlayWindow")->hide();
  screen(row.second)->show();
  screen(row.first)->show();
  EXPECT_EQ(tick(row.values), QStringList({row.line}));
}

// From TopMenu on, the second screen of each row is the first of the next, so these pairs together
// fix the order down to PerksFailWindow. Tests are named after the first screen, which therefore
// may appear in that place only once.
INSTANTIATE_TEST_SUITE_P(
    Pairs, DispatchOrderTest,
    ::testing::Values(OrderCase{"PlayWindow", "ChooseWindow", {3}, "PlayWindow: curses"},
                      OrderCase{"ChooseWindow", "EditWindow", {1}, "ChooseWindow : Clear All"},
                      OrderCase{"TopMenu", "ShuffleMenu", {3}, "TopMenu: Cancel"},
                      OrderCase{"ShuffleMenu", "CurseWindow", {3}, "ShuffleMenu: Cancel"},
                      OrderCase{"CurseWindow", "BlessWindow", {2}, "CurseWindow: No"},
                      OrderCase{"BlessWindow", "ResetWindow", {0}, "BlessWindow: No"},
                      OrderCase{"ResetWindow", "PrefsWindow", {0}, "ResetWindow: No"},
                      OrderCase{"PrefsWindow", "ActiveWindow", {1}, "PrefsWindow: Swap true"},
                      OrderCase{"ActiveWindow", "NoneEndWindow", {1}, "ActiveWindow : minus"},
                      OrderCase{"NoneEndWindow", "EndRoundWindow", {}, "NoneEndWindow: OK"},
                      OrderCase{"EndRoundWindow", "PerksWindow", {0}, "EndRoundWindow: No"},
                      OrderCase{"PerksWindow", "PerksFailWindow", {1}, "PerksWindow: Cancel"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.first; });

// Every screen a flow leads to receives the tick while it is the one shown, and its action has
// the effect of the same press by the player. A press on "DiscardDrop" drops the shown discard
// on the deck pile.
struct ScreenTick {
  const char* screen;
  std::vector<std::pair<const char*, const char*>> presses;
  std::deque<int> values;
  // The ranges the tick must ask for, in order. They pin down how many actions the screen offers,
  // which the console line alone would not show.
  Ranges ranges;
  const char* line;
  const char* shown_after;
};

class ScreenTickTest : public DriverDispatchTest,
                       public ::testing::WithParamInterface<ScreenTick> {};

// The parameter list is built before any fixture exists, so this fills a catalogue of its own.
// Counting the kinds keeps the editor's range right: with 16 kinds, 2 * 16 + 3 makes it 0 to 35.
int lantern_kinds() {
  DeckData catalogue;
  catalogue.fill_in_decks();
  return static_cast<int>(catalogue.make_default_deck("lantern").size());
}

TEST_P(ScreenTickTest, TheShownScreenPerformsTheChosenAction) {
  // The two drawn cards give the play screen a discard, without which the rows that start with a
  // drop would have nothing to drag.
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST, LOWEST}); });
  store_settings({{"deck_list", {"lantern"}}, {"active_deck", "lantern"}});
  launch();
  const ScreenTick& row = GetParam();
  for (const auto& [screen_name, button] : row.presses) {
    if (std::string(screen_name) == "DiscardDrop") {
      drop_shown_discard_on_deck();
    } else {
      press(screen_name, button);
    }
  }
  // Stops here if the presses led elsewhere, since the tick would then exercise a different
  // screen.
  ASSERT_EQ(shown(), row.screen);
  EXPECT_EQ(tick(row.values), QStringList({row.line}));
  EXPECT_EQ(ranges_, row.ranges);
  EXPECT_EQ(shown(), row.shown_after);
}

const std::pair<const char*, const char*> MENU{"PlayWindow", "MenuButton"};
// Not a screen but a mark for the drag, so its empty button name is never used.
const std::pair<const char*, const char*> DROP{"DiscardDrop", ""};

// The same EndButton leads to two dialogs: after a drop and a shuffle it opens NoneEndWindow, and
// with the discards still lying there it opens EndRoundWindow.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenTickTest,
    ::testing::Values(
        ScreenTick{"TopMenu", {MENU}, {3}, {{0, 4}}, "TopMenu: Cancel", "PlayWindow"},
        ScreenTick{"ChooseWindow",
                   {MENU, {"TopMenu", "ChooseDecks"}},
                   {0},
                   {{0, 41}},
                   "ChooseWindow : Done",
                   "PlayWindow"},
        ScreenTick{"ShuffleMenu", {DROP}, {3}, {{0, 5}}, "ShuffleMenu: Cancel", "PlayWindow"},
        ScreenTick{"CurseWindow",
                   {{"PlayWindow", "DeckCurses"}},
                   {2},
                   {{0, 2}},
                   "CurseWindow: No",
                   "PlayWindow"},
        ScreenTick{"BlessWindow",
                   {{"PlayWindow", "DeckBlesses"}},
                   {0},
                   {{0, 1}},
                   "BlessWindow: No",
                   "PlayWindow"},
        ScreenTick{"PrefsWindow",
                   {MENU, {"TopMenu", "Preferences"}},
                   {0},
                   {{0, 3}},
                   "PrefsWindow: Done",
                   "PlayWindow"},
        ScreenTick{"NoneEndWindow",
                   {DROP, {"ShuffleMenu", "ShuffleDeck"}, MENU, {"TopMenu", "EndButton"}},
                   {},
                   {},
                   "NoneEndWindow: OK",
                   "PlayWindow"},
        ScreenTick{"EndRoundWindow",
                   {MENU, {"TopMenu", "EndButton"}},
                   {0},
                   {{0, 1}},
                   "EndRoundWindow: No",
                   "PlayWindow"},
        ScreenTick{"EditWindow",
                   {MENU, {"TopMenu", "EditDeck"}},
                   {0},
                   {{0, 2 * lantern_kinds() + 3}},
                   "EditWindow: Add New Card",
                   "AddCardWindow"},
        ScreenTick{"AddCardWindow",
                   {MENU, {"TopMenu", "EditDeck"}, {"EditWindow", "AddNewCard"}},
                   {0},
                   {{0, 7}},
                   "AddCardWindow: Cancel",
                   "EditWindow"}),
    [](const ::testing::TestParamInfo<ScreenTick>& info) { return info.param.screen; });

TEST_F(DriverDispatchTest, OnThePreferencesAFlipShowsItsNewStateAndWaitsForDone) {
  launch();
  press("PlayWindow", "MenuButton");
  press("TopMenu", "Preferences");
  EXPECT_EQ(tick({1}), QStringList({"PrefsWindow: Swap true"}));
  EXPECT_EQ(tick({2}), QStringList({"PrefsWindow: QV Icons true"}));
  // Repeating the choice flips the same switch back, so the line has to report the new state and
  // not just the press.
  EXPECT_EQ(tick({2}), QStringList({"PrefsWindow: QV Icons false"}));
  EXPECT_FALSE(play()->is_swapped());
  // Up to Done the flips live in the dialog alone: the play screen is not swapped and no settings
  // file exists.
  EXPECT_FALSE(data_dir_.has("brevask.cfg"));
  EXPECT_EQ(tick({0}), QStringList({"PrefsWindow: Done"}));
  EXPECT_TRUE(play()->is_swapped());
  EXPECT_EQ(read_json("brevask.cfg")["Decks"]["swap"], true);
  EXPECT_EQ(read_json("brevask.cfg")["Decks"]["qv_icons"], false);
}

TEST_F(DriverDispatchTest, TheActiveDialogTakesTheTickAndItsDoneRunsThePendingShuffle) {
  // The active kind is added before the draws so that it can be among the drawn cards. The shuffle
  // then has to ask about it first.
  prepare_deck("wing", [](Deck& deck) {
    add_active_kind(deck, 1);
    draw(deck, {HIGHEST, LOWEST});
  });
  store_settings({{"deck_list", {"wing"}}, {"active_deck", "wing"}});
  launch();
  drop_shown_discard_on_deck();
  EXPECT_EQ(tick({1}), QStringList({"ShuffleMenu: Shuffle"}));
  ASSERT_EQ(shown(), "ActiveWindow");
  EXPECT_EQ(tick({1}), QStringList({"ActiveWindow : minus"}));
  EXPECT_EQ(tick({0}), QStringList({"ActiveWindow : Done"}));
  EXPECT_EQ(shown(), "PlayWindow");
  // The empty pile shows that Done on the dialog carried out the shuffle chosen two ticks earlier.
  EXPECT_TRUE(discards_on_disk("wing").empty());
}

}  // namespace
