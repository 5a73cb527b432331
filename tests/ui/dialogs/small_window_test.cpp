/*
 * Checks that the dialogs stay usable in the smallest window: that their parts keep apart and
 * inside, that the roster needs no scrolling, and that the help scrolls downwards only. A test
 * creates its screen as a child of the fixture's window, hands it whatever data it needs, and
 * calls show() before it measures anything. The measurements are taken on the laid out widgets
 * themselves, partly through the shared layout check.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "model/char_data.h"
#include "model/deck_data.h"
#include "model/tables/effects.h"
#include "tests/support/layout_check.h"
#include "ui/common/deck_button.h"
#include "ui/dialogs/choose_window.h"
#include "ui/dialogs/deck_tile.h"
#include "ui/dialogs/fitted_card.h"
#include "ui/dialogs/gesture_picture.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/shuffle_menu.h"
#include "ui/theme.h"

namespace {

// The smallest window the application allows, less the driver toggle's strip along its bottom.
constexpr QSize SMALLEST_SCREEN{640, 380};

// As the application holds a screen: a child of the window, set to the window's room, which
// no layout can widen.
class SmallWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.setStyleSheet(theme::style_sheet());
    window_.setFixedSize(SMALLEST_SCREEN);
  }

  // Sets the geometry by hand, since no layout places the screen in the window. The window must be
  // exposed and the pending events run before the caller measures, or sizes and positions could
  // still be those from before the layout.
  void show(QWidget* screen) {
    screen->setGeometry(window_.rect());
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    screen->show();
    QApplication::processEvents();
  }

  QWidget window_;
  CharData char_data_;
  DeckData deck_data_;
};

TEST_F(SmallWindowTest, ShuffleMenuKeepsEveryButtonApartFromItsExplanation) {
  deck_data_.fill_in_textures();
  char_data_.fill_in_textures();
  auto* menu = new ShuffleMenu(&window_);
  menu->set_card(CardRecord{-1, effect::PLUS2, effect::ICE, -1}, deck_data_,
                 char_data_.get_texture("anchor"), 2, 2);
  show(menu);
  layout_check::expect_apart_inside(menu, menu, menu->rect());
  EXPECT_GE(menu->findChild<FittedCard*>()->height(), 150);
}

TEST_F(SmallWindowTest, ChooserShowsTheWholeRosterWithItsNamesWithoutScrolling) {
  char_data_.fill_in_textures();
  auto* chooser = new ChooseWindow(&window_);
  chooser->set_char_list(char_data_);
  chooser->set_deck_list({"lantern", "anchor", "web"}, deck_data_);
  show(chooser);
  auto* panel = chooser->findChild<QScrollArea*>(QStringLiteral("DeckPanel"));
  EXPECT_FALSE(panel->verticalScrollBar()->isVisible());
  layout_check::expect_apart_inside(chooser, chooser, chooser->rect());
  // Both the viewport and the tiles are mapped into the chooser's coordinates, because a tile's
  // own position is relative to its parent and could not be compared directly.
  const QRect viewport(panel->viewport()->mapTo(chooser, QPoint(0, 0)), panel->viewport()->size());
  for (DeckTile* tile : chooser->findChildren<DeckTile*>()) {
    EXPECT_TRUE(viewport.contains(QRect(tile->mapTo(chooser, QPoint(0, 0)), tile->size())))
        << tile->button()->get_deck().toStdString();
    EXPECT_GE(tile->button()->width(), 40);
  }
}

// The help scrolls down, never sideways, from the smallest window through a portrait screen
// to a large one, where its pictures have grown with the window.
TEST_F(SmallWindowTest, HelpScrollsOnlyDownwardsWithItsPartsApart) {
  auto* help = new HelpWindow(&window_);
  show(help);
  auto* scroll = help->panel()->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  int smallest_picture = 0;
  for (const QSize size : {SMALLEST_SCREEN, QSize(800, 1260), QSize(1920, 1060)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    window_.setFixedSize(size);
    QApplication::processEvents();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    layout_check::expect_apart_inside(help, scroll->widget(), help->rect());
    for (GesturePicture* picture : help->findChildren<GesturePicture*>())
      EXPECT_GE(picture->width(), 120);
    // Kept from the first, smallest size for the comparison after the loop, which runs at the
    // last, largest one. A picture 120 wide here would have to grow beyond 180.
    if (size == SMALLEST_SCREEN) smallest_picture = help->findChild<GesturePicture*>()->width();
  }
  EXPECT_GT(help->findChild<GesturePicture*>()->width(), smallest_picture * 3 / 2);
}

}  // namespace
