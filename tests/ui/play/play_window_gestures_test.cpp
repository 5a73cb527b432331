/*
 * Drives the play screen with presses, moves and releases at points of the window and checks which
 * drag or animation follows, what the deck and its file hold, and what is shown before and after
 * the card comes to rest. A press lifts a card or, in tap-to-draw mode, may act at once; the place
 * of a release decides the drop's result; update_frame then carries the card on until the display
 * is refreshed at the end. Draws go out as a signal that the fixture answers during the press or
 * release, so the deck has already changed while the flip runs.
 */
#include <QPointingDevice>
#include <QSignalSpy>
#include <cmath>

#include "platform/data_dir.h"
#include "tests/ui/play/play_fixture.h"
#include "ui/common/card_face.h"
#include "ui/common/deck_button.h"
#include "ui/play/card_back.h"

namespace {

// Starts each test with the lantern deck shown: 20 cards to draw and no discards.
class PlayGestureTest : public PlayFixture {
 protected:
  PlayGestureTest() { show_deck("lantern"); }

  QPoint centre(const char* name) { return rect_of(name).center(); }
  QPoint corner(const char* name) { return rect_of(name).topLeft(); }
  // pos is relative to the card's parent, so it compares with window coordinates as long as
  // DragCard sits directly in the window. It can still be read once the card is hidden, which
  // shows where it came to rest.
  QPoint drag_card_corner() { return element("DragCard")->pos(); }

  // What the deck file holds now, read by a deck of its own.
  int saved_discards() {
    // A second Deck sees just what was written to the file, so a draw that was not saved shows up
    // as a difference from deck_.
    Deck stored;
    stored.set_data(&deck_data_);
    stored.load_config("lantern");
    return stored.get_discard_count();
  }

  // The caller works out the target before the press, so it is a point of the display before the
  // lift. The animation is left running for the caller to finish.
  void drag(const char* from, QPoint to) {
    pointer_.press(centre(from));
    pointer_.move(to);
    pointer_.release(to);
  }

  // Changes the deck in memory alone; the counters follow at the next refresh. The scripted value
  // serves the next draw, which therefore takes the active card.
  void give_active_card() {
    deck_.add_new_card({1, DeckData::ACTIVE, -1, -1});
    script_draws({1000});  // the highest value picks the newest card kind
  }

  // Built after the fixture's window and before the constructor's body, the spy counts from the
  // start of the test; a loop has to clear it between cases.
  QSignalSpy dropped_{&window_, &PlayWindow::drop_on_deck};
};

TEST_F(PlayGestureTest, ADeckCardDroppedOnTheShownDiscardIsDrawnSavedAndFlipped) {
  pointer_.press(centre("TopDeck"));
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_DECK);
  EXPECT_TRUE(shown("DragCard"));
  EXPECT_TRUE(shown("DragBack"));
  EXPECT_FALSE(shown("DragFace"));
  EXPECT_EQ(element<CardBack>("DragBack")->get_deck_icon(), platform::Texture("wh_lantern.png"));
  EXPECT_EQ(drag_card_corner(), corner("DeckPile"));

  // The pile is empty, so the drop lands where the hidden shown discard would stand.
  pointer_.move(centre("TopDiscard"));
  // The card keeps the offset at which it was grabbed: pointer position plus pile corner minus
  // press point.
  EXPECT_EQ(drag_card_corner(), centre("TopDiscard") + corner("DeckPile") - centre("TopDeck"));
  pointer_.release(centre("TopDiscard"));
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_NONE);
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_FLIP);
  // The draw_card signal is answered inside the release, so the draw and the save are done when it
  // returns.
  EXPECT_EQ(deck_.get_discard_count(), 1);
  EXPECT_EQ(saved_discards(), 1);
  EXPECT_EQ(element<CardFace>("DragFace")->main_texture(), platform::Texture("null_card.png"));
  // The counters and the discard display wait for the end of the flip.
  EXPECT_EQ(text_of("DeckRemaining"), "20");
  EXPECT_EQ(text_of("DiscardCount"), "0 of 0");
  EXPECT_FALSE(shown("NeedShuffle"));

  finish_animation();
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_NONE);
  EXPECT_FALSE(shown("DragCard"));
  EXPECT_EQ(text_of("DeckRemaining"), "19");
  EXPECT_EQ(text_of("DiscardCount"), "1 of 1");
  EXPECT_TRUE(shown("TopDiscard"));
  EXPECT_FALSE(shown("SideDiscard"));
  EXPECT_TRUE(shown("NeedShuffle"));
}

TEST_F(PlayGestureTest, TheActiveCounterChangesAtTheRelease) {
  give_active_card();
  // Brings the count to 21, the 20 cards plus the added one. That text must stay until the flip
  // ends, while the active counter changes at the release.
  window_.set_decks(0);
  drag("TopDeck", centre("TopDiscard"));
  EXPECT_TRUE(shown("ActiveCount"));
  EXPECT_EQ(text_of("ActiveCount"), "1");
  EXPECT_EQ(text_of("DeckRemaining"), "21");
  finish_animation();
  EXPECT_EQ(text_of("DeckRemaining"), "20");
}

TEST_F(PlayGestureTest, ADeckCardReleasedAnywhereElseTravelsBackAndDrawsNothing) {
  draw_cards(2);
  // None of these points is on the shown discard: one lies outside the window, and the last is 4
  // pixels above the pile. A release at the deck's centre leaves the card where it was lifted, yet
  // it still counts as a return to be finished.
  for (const QPoint release : {centre("SideDiscard"), centre("DiscardStatsBar"), centre("TopDeck"),
                               QPoint(-40, 900), corner("DiscardPile") + QPoint(2, -4)}) {
    drag("TopDeck", release);
    EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_RETURN_DECK) << release.x();
    finish_animation();
    EXPECT_EQ(drag_card_corner(), corner("DeckPile"));
    EXPECT_FALSE(shown("DragCard"));
    EXPECT_EQ(deck_.get_discard_count(), 2);
    EXPECT_EQ(saved_discards(), 2);
  }
}

// The screen asks for every draw and never draws by itself: a draw nobody answers puts the
// card back, in either mode.
TEST_F(PlayGestureTest, ADrawNobodyAnswersTravelsBackAndDrawsNothing) {
  // Cuts every connection of this signal, the fixture's handler included. The spy has to be made
  // afterwards, or it would be cut off too.
  QObject::disconnect(&window_, &PlayWindow::draw_card, nullptr, nullptr);
  QSignalSpy asked{&window_, &PlayWindow::draw_card};
  draw_cards(2);
  for (const bool tap : {false, true}) {
    window_.set_tap_to_draw(tap);
    if (tap) {
      pointer_.tap(centre("TopDeck"));
    } else {
      drag("TopDeck", centre("TopDiscard"));
    }
    EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_RETURN_DECK) << tap;
    finish_animation();
    EXPECT_FALSE(shown("DragCard"));
    EXPECT_EQ(deck_.get_discard_count(), 2);
    EXPECT_EQ(saved_discards(), 2);
  }
  EXPECT_EQ(asked.count(), 2);
}

TEST_F(PlayGestureTest, AnEmptyDrawPileRefusesDrawsInEitherMode) {
  draw_cards(20);
  for (const bool tap : {false, true}) {
    window_.set_tap_to_draw(tap);
    pointer_.tap(centre("TopDeck"));
    EXPECT_EQ(window_.dragging(), DragKind::DRAG_NONE);
    EXPECT_FALSE(window_.is_animating());
    EXPECT_FALSE(shown("DragCard"));
    EXPECT_EQ(deck_.get_discard_count(), 20);
  }
}

TEST_F(PlayGestureTest, HoldingTheOldestDiscardShowsNothingBelowAndItReturnsFromTheSide) {
  draw_cards(3);
  window_.set_decks(1);
  pointer_.press(centre("TopDiscard"));
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_DISCARD);
  EXPECT_FALSE(shown("TopDiscard"));
  // The held card counts as taken off: position 1 is lifted, so 0 of 3 is shown, while position 2
  // stays at the side.
  EXPECT_EQ(text_of("DiscardCount"), "0 of 3");
  EXPECT_EQ(element<CardFace>("DragFace")->main_texture(), platform::Texture("null_card.png"));
  EXPECT_TRUE(shown("SideDiscard"));
  // With no older card to show in its place, a drop at the side does not slide the card off but
  // sends it back.
  pointer_.release(centre("SideDiscard"));
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_RETURN_DISCARD);
  finish_animation();
  EXPECT_EQ(text_of("DiscardCount"), "1 of 3");
  EXPECT_TRUE(shown("TopDiscard"));
}

TEST_F(PlayGestureTest, TheNewestDiscardSlidOffShowsTheOneBelowWithTheNewestAtTheSide) {
  draw_cards(3);
  pointer_.press(centre("TopDiscard"));
  EXPECT_EQ(text_of("DiscardCount"), "2 of 3");
  EXPECT_EQ(element<CardFace>("TopDiscard")->main_texture(), platform::Texture("double_card.png"));
  EXPECT_FALSE(shown("SideDiscard"));
  pointer_.release(centre("SideDiscard"));
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_SLIDE_OFF);
  finish_animation();
  EXPECT_EQ(text_of("DiscardCount"), "2 of 3");
  EXPECT_EQ(window_.get_discard_index(), 2);
  EXPECT_TRUE(shown("SideDiscard"));
  EXPECT_EQ(element<CardFace>("SideDiscard")->main_texture(), platform::Texture("minus2_card.png"));
}

// over names the element at whose centre the side card is released; shown_after is the position
// shown once the animation ends.
struct SideReleaseCase {
  const char* over;
  AnimationKind animation;
  int shown_after;
};

TEST_F(PlayGestureTest, TheSideCardSlidesOnOverTheShownDiscardAndReturnsFromElsewhere) {
  const SideReleaseCase cases[] = {
      {"TopDiscard", AnimationKind::ANIMATE_SLIDE_ON, 2},
      {"SideDiscard", AnimationKind::ANIMATE_RETURN_EDGE, 1},
      {"DiscardStatsBar", AnimationKind::ANIMATE_RETURN_EDGE, 1},
      {"PlayMenuBar", AnimationKind::ANIMATE_RETURN_EDGE, 1},
  };
  draw_cards(3);
  for (const SideReleaseCase& test : cases) {
    // The first case leaves position 2 shown, so each case starts again from 1, with position 2 at
    // the side.
    window_.set_decks(1);
    pointer_.press(centre("SideDiscard"));
    EXPECT_EQ(window_.dragging(), DragKind::DRAG_DISCARD_EDGE);
    EXPECT_EQ(window_.get_drag_index(), 2);
    EXPECT_EQ(element<CardFace>("DragFace")->main_texture(), platform::Texture("double_card.png"));
    EXPECT_EQ(element<CardFace>("SideDiscard")->main_texture(),
              platform::Texture("minus2_card.png"));
    EXPECT_EQ(text_of("DiscardCount"), "1 of 3");
    pointer_.release(centre(test.over));
    EXPECT_EQ(window_.animating(), test.animation) << test.over;
    finish_animation();
    EXPECT_EQ(window_.get_discard_index(), test.shown_after) << test.over;
    EXPECT_TRUE(shown("SideDiscard"));
  }
}

TEST_F(PlayGestureTest, LiftingTheLastSideCardLeavesNoSideCard) {
  draw_cards(3);
  window_.set_decks(2);
  pointer_.press(centre("SideDiscard"));
  EXPECT_EQ(window_.get_drag_index(), 3);
  EXPECT_FALSE(shown("SideDiscard"));
  pointer_.release(centre("TopDiscard"));
  finish_animation();
  EXPECT_EQ(text_of("DiscardCount"), "3 of 3");
  EXPECT_FALSE(shown("SideDiscard"));
}

struct HandOverCase {
  const char* lifted;
  int drag_index;
};

TEST_F(PlayGestureTest, ADiscardDroppedOnTheDeckIsHandedOverWithTheDisplayRestored) {
  const HandOverCase cases[] = {{"TopDiscard", 2}, {"SideDiscard", 3}};
  draw_cards(4);
  for (const HandOverCase& test : cases) {
    window_.set_decks(2);
    dropped_.clear();
    drag(test.lifted, centre("TopDeck"));
    // The window reports the drop and leaves the pile alone; nothing here answers the signal, so
    // four discards remain and the display returns to position 2.
    EXPECT_EQ(dropped_.size(), 1) << test.lifted;
    EXPECT_EQ(window_.get_drag_index(), test.drag_index) << test.lifted;
    EXPECT_FALSE(window_.is_animating());
    EXPECT_EQ(window_.dragging(), DragKind::DRAG_NONE);
    EXPECT_FALSE(shown("DragCard"));
    EXPECT_EQ(text_of("DiscardCount"), "2 of 4");
    EXPECT_TRUE(shown("TopDiscard"));
    EXPECT_EQ(element<CardFace>("TopDiscard")->main_texture(),
              platform::Texture("double_card.png"));
    EXPECT_EQ(element<CardFace>("SideDiscard")->main_texture(),
              platform::Texture("minus2_card.png"));
  }
}

TEST_F(PlayGestureTest, TapToDrawDrawsAtOnceFlyingFromTheDeckPilesCorner) {
  window_.set_tap_to_draw(true);
  pointer_.press(centre("TopDeck"));
  // In this mode the press itself draws; the later release finds no held card and leaves the flip
  // running.
  EXPECT_EQ(deck_.get_discard_count(), 1);
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_NONE);
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_FLIP);
  EXPECT_EQ(drag_card_corner(), corner("DeckPile"));
  pointer_.release(centre("TopDeck"));
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_FLIP);
  finish_animation();
  EXPECT_EQ(text_of("DiscardCount"), "1 of 1");
}

TEST_F(PlayGestureTest, TapToDrawHandsTheShownDiscardOverAndStillDragsTheSideCard) {
  draw_cards(3);
  window_.set_tap_to_draw(true);
  window_.set_decks(2);
  // Pressing the shown discard counts as dropping it on the deck, whereas the side card is still
  // lifted and adds no second drop.
  pointer_.tap(centre("TopDiscard"));
  EXPECT_EQ(dropped_.size(), 1);
  EXPECT_EQ(window_.get_drag_index(), 2);
  EXPECT_EQ(text_of("DiscardCount"), "2 of 3");
  EXPECT_FALSE(shown("DragCard"));
  pointer_.press(centre("SideDiscard"));
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_DISCARD_EDGE);
  EXPECT_EQ(dropped_.size(), 1);
}

TEST_F(PlayGestureTest, ATouchTapDrawsInTapToDrawMode) {
  window_.set_tap_to_draw(true);
  static QPointingDevice* touch_screen = QTest::createTouchDevice();
  // Each temporary sequence sends its event when it is destroyed, at the end of the statement. The
  // count of 1 below also rules out a second draw from the same tap arriving as a mouse press.
  QTest::touchEvent(&window_, touch_screen).press(0, centre("TopDeck"), &window_);
  QTest::touchEvent(&window_, touch_screen).release(0, centre("TopDeck"), &window_);
  EXPECT_EQ(deck_.get_discard_count(), 1);
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_FLIP);
}

TEST_F(PlayGestureTest, AQuickSecondTapDrawsAgain) {
  window_.set_tap_to_draw(true);
  pointer_.tap(centre("TopDeck"));
  // Qt delivers the second press of a quick pair as a double click instead of a press, so the
  // window has to treat both alike.
  QMouseEvent second(QEvent::MouseButtonDblClick, centre("TopDeck"),
                     window_.mapToGlobal(centre("TopDeck")), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(&window_, &second);
  EXPECT_EQ(deck_.get_discard_count(), 2);
}

TEST_F(PlayGestureTest, PressesOnTheCountersAndBrowseButtonsOperateThemAndStartNoDrag) {
  give_active_card();
  draw_cards(1);
  // The active card is at position 1; an empty script brings back the lowest card ids, which adds
  // the null and double cards as 2 and 3.
  script_draws({});
  draw_cards(2);
  window_.set_tap_to_draw(true);
  window_.set_decks(2);
  QSignalSpy active(&window_, &PlayWindow::show_active);
  QSignalSpy curse(&window_, &PlayWindow::show_curse);
  pointer_.tap(centre("ActiveCount"));
  pointer_.tap(centre("DeckCurses"));
  pointer_.tap(centre("DeckRemaining"));
  EXPECT_EQ(active.size(), 1);
  EXPECT_EQ(curse.size(), 1);
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_NONE);
  EXPECT_FALSE(window_.is_animating());
  EXPECT_EQ(deck_.get_discard_count(), 3);

  // Push moves the display from position 2 to 1 and pull brings it back to 2, without a drop being
  // reported.
  pointer_.tap(centre("DiscardPush"));
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_SLIDE_OFF);
  finish_animation();
  pointer_.tap(centre("DiscardPull"));
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_SLIDE_ON);
  finish_animation();
  EXPECT_EQ(window_.get_discard_index(), 2);
  EXPECT_EQ(dropped_.size(), 0);
}

TEST_F(PlayGestureTest, PushHidesAtOnceWhenNoOlderCardWillBeLeft) {
  draw_cards(4);
  window_.set_tap_to_draw(true);
  window_.set_decks(3);
  QTest::mouseClick(element("DiscardPush"), Qt::LeftButton);
  EXPECT_EQ(window_.get_drag_index(), 3);
  // The first push leaves position 2, which still has an older card below it. The second leaves
  // position 1, so the button goes at once, before the card has landed.
  EXPECT_TRUE(shown("DiscardPush"));
  finish_animation();
  EXPECT_EQ(text_of("DiscardCount"), "2 of 4");
  QTest::mouseClick(element("DiscardPush"), Qt::LeftButton);
  EXPECT_FALSE(shown("DiscardPush"));
  EXPECT_EQ(drag_card_corner(), corner("DiscardPile"));
  finish_animation();
  EXPECT_EQ(text_of("DiscardCount"), "1 of 4");
  EXPECT_FALSE(shown("DiscardPush"));
  EXPECT_TRUE(shown("DiscardPull"));
}

TEST_F(PlayGestureTest, PullHidesAtOnceWhenNoNewerCardWillBeLeft) {
  draw_cards(4);
  window_.set_tap_to_draw(true);
  window_.set_decks(3);
  QTest::mouseClick(element("DiscardPull"), Qt::LeftButton);
  EXPECT_EQ(window_.get_drag_index(), 4);
  // The pulled card is position 4, the newest, so nothing is left to pull even while it is still
  // flying in from the side.
  EXPECT_FALSE(shown("DiscardPull"));
  EXPECT_EQ(drag_card_corner(), corner("SideDiscard"));
  finish_animation();
  EXPECT_EQ(text_of("DiscardCount"), "4 of 4");
  EXPECT_FALSE(shown("DiscardPull"));
}

TEST_F(PlayGestureTest, APressWhileACardTravelsEndsThatSlideFirst) {
  draw_cards(4);
  drag("TopDiscard", centre("SideDiscard") + QPoint(100, 50));
  window_.update_frame(0.01);
  ASSERT_EQ(window_.animating(), AnimationKind::ANIMATE_SLIDE_OFF);
  pointer_.press(centre("TopDiscard"));
  // The slide's clean-up showed position 3; the press then lifted that card.
  EXPECT_EQ(window_.get_drag_index(), 3);
  EXPECT_EQ(text_of("DiscardCount"), "2 of 4");
  EXPECT_FALSE(window_.is_animating());
  const QPoint offset = corner("DiscardPile") - centre("TopDiscard");
  pointer_.move(QPoint(300, 120));
  EXPECT_EQ(drag_card_corner(), QPoint(300, 120) + offset);
  // No slide is running any more, so a frame must not move a card held by the pointer.
  window_.update_frame(0.2);
  EXPECT_EQ(drag_card_corner(), QPoint(300, 120) + offset);
}

TEST_F(PlayGestureTest, APressDuringTheFlipRefreshesTheDisplayBeforeTheNextDraw) {
  window_.set_tap_to_draw(true);
  pointer_.tap(centre("TopDeck"));
  window_.update_frame(0.1);
  // The second press first completes the display of the first draw, 19 left and 1 of 1, and then
  // draws again; that second card is in the deck but not yet in the counters.
  pointer_.tap(centre("TopDeck"));
  EXPECT_EQ(deck_.get_discard_count(), 2);
  EXPECT_EQ(text_of("DeckRemaining"), "19");
  EXPECT_EQ(text_of("DiscardCount"), "1 of 1");
  EXPECT_EQ(element<CardFace>("TopDiscard")->main_texture(), platform::Texture("null_card.png"));
  EXPECT_EQ(element<CardFace>("DragFace")->main_texture(), platform::Texture("double_card.png"));
  // The first flip had squeezed the back to 0.6 after 0.1 seconds; the new one has to start from
  // full height.
  EXPECT_EQ(element<CardBack>("DragBack")->scale_y(), 1.0);
}

// Ending the flip shows the newest card, so the side card the press found is gone: nothing
// is lifted, and no position beyond the pile can be handed over.
TEST_F(PlayGestureTest, ThePressThatEndsAFlipLiftsNoSideCardThatIsGone) {
  draw_cards(3);
  window_.set_decks(2);
  // The fourth card is drawn, but the display waits for the flip and still shows position 2 with 3
  // at the side. The press ends the flip, 4 of 4 is shown and the side card is gone.
  drag("TopDeck", centre("TopDiscard"));
  ASSERT_TRUE(shown("SideDiscard"));
  pointer_.press(centre("SideDiscard"));
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_NONE);
  EXPECT_FALSE(shown("DragCard"));
  EXPECT_EQ(text_of("DiscardCount"), "4 of 4");
  pointer_.release(centre("TopDeck"));
  EXPECT_EQ(dropped_.size(), 0);
  EXPECT_EQ(window_.get_drag_index(), -1);

  window_.set_tap_to_draw(true);
  window_.set_decks(3);
  // The same through the button: position 3 of 4 still offers a pull while the fifth card flips,
  // but the click ends the flip at 5 of 5, where nothing newer is left.
  pointer_.tap(centre("TopDeck"));
  ASSERT_TRUE(shown("DiscardPull"));
  QTest::mouseClick(element("DiscardPull"), Qt::LeftButton);
  EXPECT_FALSE(window_.is_animating());
  EXPECT_FALSE(shown("DragCard"));
  EXPECT_EQ(text_of("DiscardCount"), "5 of 5");
  EXPECT_EQ(window_.get_drag_index(), -1);
}

TEST_F(PlayGestureTest, TheFlipSwapsBackForFaceInTheFrameThatPassesItsMiddle) {
  window_.set_tap_to_draw(true);
  pointer_.tap(centre("TopDeck"));
  auto* face = element<CardFace>("DragFace");
  auto* back = element<CardBack>("DragBack");
  // The numbers fit a back scale of 1 - 4t, with the face as its negative: the back is at 0.6
  // after 0.1 seconds, both pass zero at 0.25, and at 0.3 the face stands at 0.2.
  window_.update_frame(0.1);
  EXPECT_TRUE(shown("DragBack"));
  EXPECT_FALSE(shown("DragFace"));
  EXPECT_NEAR(back->scale_y(), 0.6, 1e-9);
  EXPECT_NEAR(face->scale_y(), -0.6, 1e-9);
  window_.update_frame(0.2);
  EXPECT_FALSE(shown("DragBack"));
  EXPECT_TRUE(shown("DragFace"));
  EXPECT_NEAR(face->scale_y(), 0.2, 1e-9);
  // The movement is shorter than the flip: the card finishes flipping at rest.
  EXPECT_EQ(drag_card_corner(), corner("TopDiscard"));
  EXPECT_TRUE(shown("DragCard"));
  window_.update_frame(0.3);
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_NONE);
  EXPECT_FALSE(window_.is_animating());
  EXPECT_FALSE(shown("DragCard"));
  EXPECT_EQ(face->scale_y(), 1.0);
  EXPECT_EQ(back->scale_y(), 1.0);
  EXPECT_EQ(text_of("DiscardCount"), "1 of 1");
}

TEST_F(PlayGestureTest, ACardReleased800UnitsAwayTravelsForHalfASecond) {
  const QPoint press = corner("TopDeck") + QPoint(10, 10);
  // 480 and 640 are the sides of a right triangle whose hypotenuse is 800. Adding the grab offset
  // of 10, 10 to the release point puts the card's corner exactly here.
  const QPoint start = corner("DeckPile") + QPoint(480, 640);
  pointer_.press(press);
  pointer_.release(start + (press - corner("DeckPile")));
  ASSERT_EQ(window_.animating(), AnimationKind::ANIMATE_RETURN_DECK);
  window_.update_frame(0.25);
  EXPECT_TRUE(window_.is_animating());
  // Half the time covers half the way: of (480, 640), (240, 320) is left. The next two frames add
  // up to the other 0.25 seconds.
  EXPECT_EQ(drag_card_corner(), corner("DeckPile") + QPoint(240, 320));
  window_.update_frame(0.2499);
  EXPECT_TRUE(window_.is_animating());
  window_.update_frame(0.0001);
  EXPECT_FALSE(window_.is_animating());
  EXPECT_EQ(drag_card_corner(), corner("DeckPile"));
}

TEST_F(PlayGestureTest, AFlipCutsALongMovementShortAtItsEnd) {
  window_.resize(1920, 1200);
  // Lifted by its top-left and dropped by the shown discard's far corner: a long way to go.
  pointer_.press(corner("TopDeck") + QPoint(4, 4));
  // The point is still inside the shown discard, so the release counts as a draw, but the card's
  // corner is then nearly a whole card right of and below its place.
  const QPoint release = rect_of("TopDiscard").bottomRight() - QPoint(4, 4);
  pointer_.release(release);
  ASSERT_EQ(window_.animating(), AnimationKind::ANIMATE_FLIP);
  // A single frame as long as the whole flip must put the card on its place, however much of the
  // movement is left.
  window_.update_frame(0.5);
  EXPECT_FALSE(window_.is_animating());
  EXPECT_EQ(drag_card_corner(), corner("TopDiscard"));
  EXPECT_FALSE(shown("DragCard"));
  EXPECT_EQ(text_of("DiscardCount"), "1 of 1");
}

TEST_F(PlayGestureTest, AnimationStartsAreAnnouncedAndRestCostsNoFrames) {
  QSignalSpy started(&window_, &PlayWindow::animation_started);
  EXPECT_FALSE(window_.is_animating());
  pointer_.press(centre("TopDeck"));
  EXPECT_FALSE(window_.is_animating());
  pointer_.release(centre("TopDiscard"));
  EXPECT_EQ(started.size(), 1);
  EXPECT_TRUE(window_.is_animating());
  finish_animation();
  EXPECT_FALSE(window_.is_animating());
}

TEST_F(PlayGestureTest, TheDragIndexNamesTheLastCardLiftedFromTheDiscardPile) {
  EXPECT_EQ(window_.get_drag_index(), -1);
  draw_cards(4);
  window_.set_decks(2);
  drag("TopDeck", centre("TopDeck"));
  finish_animation();
  // Lifting a deck card does not touch the index: it leaves the -1 here and, at the end, the 3 of
  // the side card.
  EXPECT_EQ(window_.get_drag_index(), -1);
  window_.set_decks(2);
  drag("TopDiscard", centre("TopDiscard"));
  finish_animation();
  EXPECT_EQ(window_.get_drag_index(), 2);
  drag("SideDiscard", centre("SideDiscard"));
  finish_animation();
  EXPECT_EQ(window_.get_drag_index(), 3);
  drag("TopDeck", centre("TopDeck"));
  finish_animation();
  EXPECT_EQ(window_.get_drag_index(), 3);
}

TEST_F(PlayGestureTest, GesturesFollowThePilesWhenTheyAreSwapped) {
  window_.swap_decks(true);
  drag("TopDeck", centre("TopDiscard"));
  EXPECT_EQ(deck_.get_discard_count(), 1);
  finish_animation();
  EXPECT_EQ(drag_card_corner(), corner("TopDiscard"));
  drag("TopDiscard", centre("TopDeck"));
  EXPECT_EQ(dropped_.size(), 1);
}

TEST_F(PlayGestureTest, ChangingDeckLetsGoOfAHeldCard) {
  window_.set_deck_list({"lantern", "owl"}, char_data_);
  pointer_.press(centre("TopDeck"));
  // Only the exercise driver can press a control while a card is held.
  element("DeckIconGrid")->findChildren<DeckButton*>()[1]->click();
  EXPECT_EQ(window_.dragging(), DragKind::DRAG_NONE);
  EXPECT_FALSE(shown("DragCard"));
  // Had the card still been held, a release here would have drawn one from the new deck.
  pointer_.release(centre("TopDiscard"));
  EXPECT_EQ(deck_.get_discard_count(), 0);
  EXPECT_FALSE(window_.is_animating());
}

TEST_F(PlayGestureTest, WithoutAnActiveDeckPressesOnThePilesDoNothing) {
  draw_cards(2);
  window_.set_active_deck(std::nullopt, std::nullopt);
  for (const bool tap : {false, true}) {
    window_.set_tap_to_draw(tap);
    // The pile widgets are hidden now, but rect_of still gives their places, so the taps land
    // where the cards stood.
    pointer_.tap(centre("TopDeck"));
    pointer_.tap(centre("TopDiscard"));
  }
  EXPECT_FALSE(window_.is_animating());
  EXPECT_EQ(dropped_.size(), 0);
  EXPECT_EQ(deck_.get_discard_count(), 0);
}

}  // namespace
