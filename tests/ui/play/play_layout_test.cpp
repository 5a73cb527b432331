/*
 * Checks where the play screen puts its parts, first by asking PlayLayout for its rectangles
 * directly, then by measuring the widgets of a real PlayWindow. The plain TEST cases need no
 * window, as a PlayLayout is built from a size and a swapped flag. The TEST_F cases resize or fill
 * the window first and measure afterwards, since a rectangle read earlier belongs to the old
 * layout. Several checks repeat over a list of sizes with the piles in both orders.
 */
#include <QSignalSpy>
#include <string>
#include <vector>

#include "tests/ui/play/play_fixture.h"
#include "ui/common/play_constants.h"
#include "ui/play/card_back.h"
#include "ui/play/play_layout.h"

namespace {

// A new entry must be tall enough for the piles to be stacked, or the ASSERT on is_portrait ends
// the test there.
const std::vector<QSize> PORTRAIT_SIZES = {{800, 1280}, {1080, 1920}, {640, 900}, {768, 1024}};
// The last size, 640 by 641, is taller than wide and still keeps the piles in one row, so the list
// reaches the border between the two arrangements.
const std::vector<QSize> EVERY_SIZE = {{640, 400},   {800, 600},   {1024, 600}, {1280, 800},
                                       {1920, 1080}, {2560, 1080}, {800, 1280}, {1080, 1920},
                                       {640, 1000},  {640, 641}};

TEST(PortraitLayout, StacksThePilesWithoutOverlapAndWithLargerCards) {
  for (const QSize window : PORTRAIT_SIZES) {
    for (const bool swapped : {false, true}) {
      const PlayLayout portrait(window, swapped);
      ASSERT_TRUE(portrait.is_portrait()) << window.width() << "x" << window.height();
      const QRect deck = portrait.deck_pile();
      const QRect discard = portrait.discard_pile();
      const QRect top = swapped ? discard : deck;
      const QRect bottom = swapped ? deck : discard;
      // QRect::bottom is the last row inside the rectangle, so a strict less-than means that the
      // piles share no row.
      EXPECT_LT(top.bottom(), bottom.top()) << window.width() << "x" << window.height();
      EXPECT_FALSE(deck.intersects(discard));
      EXPECT_FALSE(portrait.menu_bar().intersects(top));
      EXPECT_TRUE(QRect(QPoint(0, 0), window).contains(deck.united(discard)))
          << window.width() << "x" << window.height() << (swapped ? " swapped" : "");

      // The comparison is with a landscape window of the same width: 800 by 1280 is held against
      // 800 by 500, and the stacked piles must give the wider card.
      const PlayLayout landscape(QSize(window.width(), window.width() * 5 / 8), swapped);
      ASSERT_FALSE(landscape.is_portrait());
      EXPECT_GT(portrait.card().width(), landscape.card().width())
          << window.width() << "x" << window.height();
    }
  }
}

// Stacked piles in a nearly square window would give smaller cards than one row.
TEST(PortraitLayout, ANearlySquareWindowKeepsThePilesInOneRow) {
  EXPECT_FALSE(PlayLayout(QSize(640, 641), false).is_portrait());
  EXPECT_FALSE(PlayLayout(QSize(1280, 800), false).is_portrait());
}

// The next draw's switch stands beside the deck card, level with it, clear of both piles and of
// the bar, and inside the window: left of the piles side by side, in the side card's room of the
// discards when the deck stands above or below them.
TEST(NextDrawLayout, TheSwitchStandsBesideTheDeckCard) {
  for (const QSize window : EVERY_SIZE) {
    for (const bool swapped : {false, true}) {
      SCOPED_TRACE(std::to_string(window.width()) + "x" + std::to_string(window.height()) +
                   (swapped ? " swapped" : ""));
      const PlayLayout layout(window, swapped);
      const QRect button = layout.next_draw_button();
      const QRect deck = layout.deck_pile();
      const QRect card(deck.topLeft(), layout.card());
      EXPECT_TRUE(QRect(QPoint(0, 0), window).contains(button));
      EXPECT_FALSE(button.intersects(deck));
      EXPECT_FALSE(button.intersects(layout.discard_pile()));
      EXPECT_FALSE(button.intersects(layout.menu_bar()));
      EXPECT_GE(button.top(), card.top());
      EXPECT_LE(button.bottom(), card.bottom());
      if (layout.is_portrait()) {
        EXPECT_GT(button.left(), deck.right());
        EXPECT_LE(button.right(), deck.left() + layout.discard_pile().width());
      } else {
        // Either pile may be the left one, depending on swapped, so the smaller left edge counts.
        EXPECT_LT(button.right(), std::min(deck.left(), layout.discard_pile().left()));
      }
    }
  }
}

using PlayLayoutTest = PlayFixture;

TEST_F(PlayLayoutTest, InPortraitTheGesturesFollowThePiles) {
  window_.resize(800, 1280);
  show_deck("lantern");
  ASSERT_LT(rect_of("DeckPile").bottom(), rect_of("DiscardPile").top());
  for (int draw = 0; draw < 3; ++draw) {
    pointer_.press(rect_of("TopDeck").center());
    pointer_.move(rect_of("TopDiscard").center());
    pointer_.release(rect_of("TopDiscard").center());
    finish_animation();
  }
  EXPECT_EQ(text_of("DiscardCount"), "3 of 3");

  const QRect side = rect_of("SideDiscard");
  // Halfway between the two left edges the point lies left of the side card, so the press takes
  // the shown discard and not the card beside it.
  const QPoint shown((rect_of("TopDiscard").left() + side.left()) / 2,
                     rect_of("TopDiscard").center().y());
  pointer_.press(shown);
  pointer_.move(side.center() + QPoint(side.width() / 4, 0));
  pointer_.release(side.center() + QPoint(side.width() / 4, 0));
  finish_animation();
  EXPECT_EQ(text_of("DiscardCount"), "2 of 3");

  QSignalSpy dropped(&window_, &PlayWindow::drop_on_deck);
  // The slide left position 2 shown, and that is the index the drop must report.
  pointer_.press(shown);
  pointer_.move(rect_of("DeckPile").center());
  pointer_.release(rect_of("DeckPile").center());
  EXPECT_EQ(dropped.count(), 1);
  EXPECT_EQ(window_.get_drag_index(), 2);
}

// The help button is an addition: it must leave every element of the table free, at any size.
TEST_F(PlayLayoutTest, TheHelpButtonCollidesWithNothingOnTheTable) {
  show_deck("lantern");
  for (const QSize size : EVERY_SIZE) {
    for (const bool swapped : {false, true}) {
      window_.swap_decks(swapped);
      window_.resize(size);
      const QRect help = rect_of("HelpButton");
      EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(help)) << size.width() << "x" << size.height();
      // SaveNotice is hidden here, yet its rectangle counts too, so the button cannot cover the
      // notice once it appears.
      for (const char* name :
           {"DeckIconGrid", "MenuButton", "SaveNotice", "DeckPile", "DiscardPile", "OddsButton"}) {
        EXPECT_FALSE(help.intersects(rect_of(name)))
            << name << " at " << size.width() << "x" << size.height();
      }
    }
  }
}

// The table's smallest controls, the odds strip's steps included, are targets a pointer can hit:
// 24 by 24 pixels in the smallest window.
TEST_F(PlayLayoutTest, EveryControlIsATargetInTheSmallestWindow) {
  window_.set_odds_shown(true);
  show_deck("lantern");
  window_.resize(play::MIN_SIZE);
  // As the event loop would, before the player sees the window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (const char* name : {"HelpButton", "OddsAttackUp", "OddsAttackDown"}) {
    const QWidget* control = element(name);
    EXPECT_GE(control->width(), 24) << control->objectName().toStdString();
    EXPECT_GE(control->height(), 24) << control->objectName().toStdString();
  }
  // And whole: the strip's steps fit inside it rather than being cut off.
  const QWidget* strip = element("OddsStrip");
  for (const char* name : {"OddsAttackUp", "OddsAttackDown"}) {
    // geometry is relative to the parent, so comparing it with the strip's own rect relies on the
    // steps being direct children of the strip.
    EXPECT_TRUE(strip->rect().contains(element(name)->geometry())) << name;
  }
}

TEST_F(PlayLayoutTest, CounterIconsStayReadableInTheSmallestWindow) {
  window_.resize(play::MIN_SIZE);
  for (const char* name : {"DeckCurses", "DeckBlesses", "ActiveCount"}) {
    const auto* counter = element<QAbstractButton>(name);
    // The icon takes at least six tenths of the counter's height, less one pixel for rounding: a
    // counter 30 high needs 17.
    EXPECT_GE(counter->iconSize().height(), counter->height() * 0.6 - 1) << name;
  }
}

TEST_F(PlayLayoutTest, AnEmptyDrawPileIsDimmedAndSaysSo) {
  show_deck("lantern");
  EXPECT_FALSE(shown("DeckEmpty"));
  draw_cards(deck_.get_draw_count());
  EXPECT_TRUE(shown("TopDeck"));
  EXPECT_TRUE(shown("DeckEmpty"));
  EXPECT_TRUE(element<CardBack>("TopDeck")->is_dimmed());

  // web starts with a full draw pile, so both signs of the empty one must go with the change of
  // deck.
  show_deck("web");
  EXPECT_FALSE(shown("DeckEmpty"));
  EXPECT_FALSE(element<CardBack>("TopDeck")->is_dimmed());
}

TEST_F(PlayLayoutTest, TheInvitationStandsWhileNoDeckIsChosen) {
  window_.set_deck_list({}, char_data_);
  EXPECT_TRUE(shown("FirstRunInvitation"));
  show_deck("lantern");
  EXPECT_FALSE(shown("FirstRunInvitation"));
  // The list is emptied without a call that clears the active deck, so the invitation must follow
  // the list.
  window_.set_deck_list({}, char_data_);
  EXPECT_TRUE(shown("FirstRunInvitation"));
}

}  // namespace
