/*
 * Drives the real main window through a newcomer's first starts: the invitation to choose decks,
 * the deck bar, the help, and the window geometry kept between runs. A test first puts whatever
 * settings or view state it needs in the data folder, then calls launch(), acts through named
 * widgets, and checks the screens or the files left behind. A second launch() over the same folder
 * plays the part of a restart. The WindowPlacement tests need no window: they run the placement
 * functions on tables of rectangles.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/picture_screens.h"
#include "app/view_state.h"
#include "app/window_placement.h"
#include "tests/app/app_flow_fixture.h"
#include "ui/dialogs/help_window.h"

namespace {

using NewcomerTest = AppFlowTest;

// isHidden() asks about the help itself, whereas isVisible() would also be false while a parent is
// not shown.
bool help_shown(const Brevask& window) {
  return !window.help()->isHidden();
}

// The decks whose buttons the bar marks as active: exactly one while a deck is active.
QStringList marked_on_bar(QWidget* grid) {
  QStringList marked;
  // findChildren() returns hidden buttons too. They are passed over, since a mark on one of them
  // is nothing a player can see.
  for (DeckButton* button : grid->findChildren<DeckButton*>())
    if (!button->isHidden() && button->is_active()) marked.append(button->get_deck());
  return marked;
}

TEST_F(NewcomerTest, TheInvitationOpensTheChooserAndLeavesOnceDecksAreChosen) {
  launch();
  ASSERT_TRUE(play_shows("FirstRunInvitation"));
  press("PlayWindow", "InvitationChooseDecks");
  ASSERT_EQ(shown(), "ChooseWindow");
  EXPECT_EQ(window_->visible_screen_count(), 1);
  // Clearing first makes the result exactly the one deck pressed next, whatever the chooser had
  // selected when it opened.
  press("ChooseWindow", "ClearAll");
  press_roster("web");
  press("ChooseWindow", "Done");
  EXPECT_EQ(shown(), "PlayWindow");
  // No button on the bar was pressed: the single chosen deck became active through the choice
  // itself.
  EXPECT_EQ(window_->get_active_deck(), "web");
  EXPECT_FALSE(play_shows("FirstRunInvitation"));

  // Emptying the list brings the invitation back, so it follows from having no chosen decks and
  // not from this being the first start.
  choose({});
  EXPECT_TRUE(play_shows("FirstRunInvitation"));
}

TEST_F(NewcomerTest, TheBarMarksTheActiveDeckAndFollowsEveryChange) {
  store_settings({{"deck_list", {"anchor", "web", "owl"}}, {"active_deck", "web"}});
  launch();
  // The grid pointer is kept for the whole test, so the grid must survive every new choice of
  // decks. The buttons inside it are looked up afresh at each check.
  QWidget* grid = play_element("DeckIconGrid");
  EXPECT_EQ(marked_on_bar(grid), QStringList({"web"}));

  press_deck_bar("owl");
  EXPECT_EQ(marked_on_bar(grid), QStringList({"owl"}));

  // The active deck leaves the list: the first chosen one becomes active and marked.
  choose({"anchor", "web"});
  EXPECT_EQ(marked_on_bar(grid), QStringList({"anchor"}));
  // The same active deck on another button after a new choice.
  press_deck_bar("web");
  // "web" moves from second place to first while staying active, so the mark has to follow the
  // deck and not the position.
  choose({"web", "owl"});
  EXPECT_EQ(window_->get_active_deck(), "web");
  EXPECT_EQ(marked_on_bar(grid), QStringList({"web"}));
}

TEST_F(NewcomerTest, BarButtonsAreNamedAsAPlayerReadsTheDeck) {
  store_settings({{"deck_list", {"monsters", "web"}}, {"active_deck", "web"}});
  launch();
  for (DeckButton* button : play_element("DeckIconGrid")->findChildren<DeckButton*>()) {
    if (button->isHidden()) continue;
    // The expected text comes from the same name lookup the application has, so renaming a deck
    // there needs no change here.
    const QString expected =
        QString::fromStdString(CharData::display_name(button->get_deck().toStdString()));
    EXPECT_EQ(button->toolTip(), expected);
    // The active deck's name also says so.
    EXPECT_TRUE(button->accessibleName().startsWith(expected))
        << button->accessibleName().toStdString();
  }
}

// The driver's toggle lies over the top of every screen; the help button must stay clear of it.
TEST_F(NewcomerTest, TheHelpButtonLeavesTheDriverToggleFree) {
  launch();
  // A small landscape window, a portrait one and a large landscape one, since the layout places
  // the button differently as the shape changes.
  for (const QSize size : {QSize(640, 400), QSize(800, 1280), QSize(1920, 1080)}) {
    window_->resize(size);
    const QWidget* help = play_element("HelpButton");
    // geometry() is relative to a widget's parent, so the button's corner is mapped to the main
    // window before the two rectangles are compared.
    const QRect help_rect(help->mapTo(window_.get(), QPoint(0, 0)), help->size());
    EXPECT_FALSE(help_rect.intersects(screen("TestWindow")->geometry()))
        << size.width() << "x" << size.height();
  }
}

TEST_F(NewcomerTest, TheHelpGreetsOnlyTheVeryFirstStart) {
  launch();
  window_->greet_newcomer();
  EXPECT_TRUE(help_shown(*window_));
  EXPECT_EQ(shown(), "PlayWindow");
  // The help is not counted as a screen: the play screen stays the one shown while the help is
  // open.
  EXPECT_EQ(window_->visible_screen_count(), 1);
  EXPECT_TRUE(ViewState::load(data_dir_.file("brevask_view.cfg")).help_seen);
  // With no settings file written, the second start below still looks like a newcomer's, and the
  // stored help_seen is what keeps the help closed.
  EXPECT_FALSE(std::filesystem::exists(data_dir_.file("brevask.cfg")));

  // Still no decks chosen, but the help was shown once already.
  launch();
  window_->greet_newcomer();
  EXPECT_FALSE(help_shown(*window_));
}

TEST_F(NewcomerTest, APlayerWithSettingsIsNotGreetedEvenWithoutAViewFile) {
  store_settings({{"deck_list", {"web"}}});
  launch();
  window_->greet_newcomer();
  EXPECT_FALSE(help_shown(*window_));
  // Declining to greet must leave no trace either: help_seen is not written for a player who was
  // not shown the help.
  EXPECT_FALSE(std::filesystem::exists(data_dir_.file("brevask_view.cfg")));
}

TEST_F(NewcomerTest, TheHelpOpensFromTheTableAndClosesByEscapeTapOutsideOrClose) {
  launch();
  HelpWindow* help = window_->help();
  // ASSERT_TRUE needs a function that returns void, as this lambda does; on failure it leaves the
  // lambda, not the test.
  const auto open_help = [&] {
    press("PlayWindow", "HelpButton");
    ASSERT_TRUE(help_shown(*window_));
  };
  open_help();
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(help_shown(*window_));

  open_help();
  // Measured while the help is open, and used again for the third opening, which holds because the
  // window is not resized in between.
  const QRect panel = help->panel()->geometry();
  // Halfway between the help's left edge and the panel, at the panel's mid-height: a panel
  // starting at x = 200 gets a click at x = 100.
  QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(panel.left() / 2, panel.center().y()));
  EXPECT_FALSE(help_shown(*window_));

  open_help();
  QTest::mouseClick(help, Qt::LeftButton, {}, panel.center());
  EXPECT_TRUE(help_shown(*window_)) << "a press on the panel keeps it open";
  press("HelpWindow", "HelpClose");
  EXPECT_FALSE(help_shown(*window_));
  EXPECT_EQ(shown(), "PlayWindow");
  // Opening and closing the help writes nothing.
  EXPECT_TRUE(data_files().empty());
}

TEST_F(NewcomerTest, TheWindowComesBackAsItWasLeft) {
  launch();
  // This call makes the window restore its stored geometry and keep later changes. Without it
  // closing writes no view file, as AWindowThatIsNotRememberedWritesNothingOnClose checks.
  window_->remember_window();
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // The offset is taken from the available area, which need not start at 0,0, and the size is
  // above the minimum, so restoring has no reason to adjust the rectangle.
  const QRect left(available.topLeft() + QPoint(10, 20), QSize(700, 450));
  window_->setGeometry(left);
  window_->close();
  const ViewState stored = ViewState::load(data_dir_.file("brevask_view.cfg"));
  // The window part of the view state is optional, so the test must stop here before reading
  // through an empty one.
  ASSERT_TRUE(stored.window);
  EXPECT_EQ(QRect(stored.window->x, stored.window->y, stored.window->width, stored.window->height),
            left);

  launch();
  window_->remember_window();
  EXPECT_EQ(window_->geometry(), left);
}

TEST_F(NewcomerTest, CtrlQQuitsThroughTheCloseThatKeepsTheWindow) {
  launch();
  window_->remember_window();
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect left(available.topLeft() + QPoint(30, 40), QSize(720, 480));
  // The test screen is smaller than the default size, so the first window opens maximised; a
  // player who sizes it takes it out of that first.
  window_->showNormal();
  window_->setGeometry(left);
  window_->activateWindow();
  // By default a Qt shortcut matches only in the active window, so the key must wait until
  // activation has arrived.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QTest::keyClick(window_->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window_->isVisible());
  const ViewState stored = ViewState::load(data_dir_.file("brevask_view.cfg"));
  ASSERT_TRUE(stored.window);
  EXPECT_EQ(QRect(stored.window->x, stored.window->y, stored.window->width, stored.window->height),
            left);
}

TEST_F(NewcomerTest, ARememberedWindowOffTheScreenIsBroughtBackOnIt) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  ViewState view;
  // Wrong in three ways: past the right edge, above the top and three times too wide. With an
  // available area of 0,0 800x600, right() is 799, giving x 1299, y -300 and width 2400; the
  // window must come back as 0,0 800x500.
  view.window = ViewState::WindowGeometry{available.right() + 500, available.top() - 300,
                                          available.width() * 3, 500, false};
  // Set so that the check after close() can tell a changed window entry from a rewritten file that
  // lost the rest.
  view.help_seen = true;
  ASSERT_TRUE(view.save(data_dir_.file("brevask_view.cfg")));
  launch();
  window_->remember_window();
  EXPECT_TRUE(available.contains(window_->geometry())) << window_->geometry().x();
  // The stored height fits the screen, so it is kept while the width shrinks.
  EXPECT_EQ(window_->height(), 500);
  // Only the window changed in the file; what the player has seen stays.
  window_->close();
  EXPECT_TRUE(ViewState::load(data_dir_.file("brevask_view.cfg")).help_seen);
}

TEST_F(NewcomerTest, AFirstWindowFitsASmallScreen) {
  launch();
  window_->remember_window();
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(window_->geometry()));
  EXPECT_FALSE(window_->windowState().testFlag(Qt::WindowFullScreen));
  // The test screen is smaller than the default size, so the window takes all of it.
  const bool small = available.width() < Brevask::DEFAULT_SIZE.width() ||
                     available.height() < Brevask::DEFAULT_SIZE.height();
  // One side being too short is enough to maximise; on a screen that holds the default size the
  // window must stay normal, and the rest of the test does not apply.
  EXPECT_EQ(window_->windowState().testFlag(Qt::WindowMaximized), small);
  if (!small) return;
  // Maximising to fit is not the player's change: nothing is on its way to the view file (a
  // second start beside this window must find the folder as it was), until the player sizes it.
  QApplication::processEvents();
  const auto* keeping = window_->findChild<QTimer*>(QStringLiteral("KeepWindowTimer"));
  ASSERT_NE(keeping, nullptr);
  // The running timer stands for a save still to come, so an idle one means that nothing is
  // pending.
  EXPECT_FALSE(keeping->isActive());
  window_->showNormal();
  window_->setGeometry(QRect(available.topLeft() + QPoint(10, 10), Brevask::MINIMUM_SIZE));
  // Lets the queued move and resize events reach the window, since these are what start the timer.
  QApplication::processEvents();
  EXPECT_TRUE(keeping->isActive());
}

TEST_F(NewcomerTest, AWindowLeftFullScreenReturnsFullScreen) {
  ViewState view;
  view.window = ViewState::WindowGeometry{0, 0, 900, 600, true};
  ASSERT_TRUE(view.save(data_dir_.file("brevask_view.cfg")));
  launch();
  window_->remember_window();
  // Full screen is restored as a window state, and closing must store that state again rather than
  // a plain 900x600 window.
  EXPECT_TRUE(window_->windowState().testFlag(Qt::WindowFullScreen));
  window_->close();
  const ViewState stored = ViewState::load(data_dir_.file("brevask_view.cfg"));
  ASSERT_TRUE(stored.window);
  EXPECT_TRUE(stored.window->full_screen);
}

TEST_F(NewcomerTest, AWindowThatIsNotRememberedWritesNothingOnClose) {
  launch();
  window_->close();
  EXPECT_TRUE(data_files().empty());
}

TEST_F(NewcomerTest, PicturesReachTheirScreensAsAPlayerWould) {
  store_settings({{"deck_list", {"web"}}});
  const std::pair<const char*, const char*> routes[] = {{"chooser", "ChooseWindow"},
                                                        {"menu", "TopMenu"},
                                                        {"prefs", "PrefsWindow"},
                                                        {"shuffle", "ShuffleMenu"},
                                                        {"play", "PlayWindow"}};
  // Inside this loop the name screen hides the fixture's screen() function.
  for (const auto& [route, screen] : routes) {
    // A fresh start for every route, so that no screen left open by the one before can make the
    // check pass.
    launch();
    window_->draw_cards(2);
    EXPECT_TRUE(show_screen_for_picture(*window_, route)) << route;
    EXPECT_EQ(shown(), screen);
  }
  launch();
  // The help is checked apart from the routes because shown() does not report it.
  EXPECT_TRUE(show_screen_for_picture(*window_, "help"));
  EXPECT_TRUE(help_shown(*window_));
  EXPECT_FALSE(show_screen_for_picture(*window_, "nowhere"));
}

struct PlacementCase {
  const char* what;
  QRect wanted;
  QRect expected;
};

TEST(WindowPlacement, KeepsTheWindowOnTheAvailableArea) {
  const QRect available(0, 30, 1920, 1050);
  const QSize minimum(640, 400);
  // Size and position are both limited to the area. A window 800 wide may start no further right
  // than 0 + 1920 - 800 = 1120, and none may start above y = 30. The oversized one takes the whole
  // area, which leaves 0,30 as its one possible position.
  const PlacementCase cases[] = {
      {"inside stays", {100, 100, 800, 600}, {100, 100, 800, 600}},
      {"off the right comes back", {1800, 100, 800, 600}, {1120, 100, 800, 600}},
      {"above the top comes down", {100, -50, 800, 600}, {100, 30, 800, 600}},
      {"too large shrinks", {-100, 0, 4000, 3000}, {0, 30, 1920, 1050}},
      {"too small grows", {100, 100, 200, 100}, {100, 100, 640, 400}},
  };
  for (const PlacementCase& c : cases) {
    EXPECT_EQ(fit_on_screen(c.wanted, available, minimum), c.expected) << c.what;
  }
}

}  // namespace

struct FirstWindowCase {
  const char* what;
  QRect available;
  QRect expected;
  // True when the default size does not fit the area, even if the minimum size then makes the
  // window larger than the screen.
  bool maximised;
};

TEST(WindowPlacement, OpensTheFirstWindowToFitItsScreen) {
  // Centring 1280x800 in the first area gives x = (1920 - 1280) / 2 = 320 and y = 30 + (1050 -
  // 800) / 2 = 155. A portrait area turns the default to 800x1280, hence 140,320. The laptop is 30
  // short in height, so it is filled.
  const FirstWindowCase cases[] = {
      {"a desktop holds the default size, centred",
       {0, 30, 1920, 1050},
       {320, 155, 1280, 800},
       false},
      {"a portrait screen opens portrait", {0, 0, 1080, 1920}, {140, 320, 800, 1280}, false},
      {"a laptop less its panel is filled", {0, 0, 1280, 770}, {0, 0, 1280, 770}, true},
      {"a portrait tablet is filled upright", {0, 0, 800, 1248}, {0, 0, 800, 1248}, true},
      {"a small screen is filled", {0, 0, 1024, 600}, {0, 0, 1024, 600}, true},
      {"a screen below the minimum still gets the minimum",
       {0, 0, 600, 380},
       {0, 0, 640, 400},
       true},
  };
  for (const FirstWindowCase& c : cases) {
    // The table's figures rest on these two constants, so changing either means working the
    // rectangles out again.
    const FirstPlacement placement =
        first_placement(c.available, Brevask::DEFAULT_SIZE, Brevask::MINIMUM_SIZE);
    EXPECT_EQ(placement.rect, c.expected) << c.what;
    EXPECT_EQ(placement.maximised, c.maximised) << c.what;
  }
}
