/*
 * Checks what the play window tells assistive tools: the accessible names of its elements and the
 * actions offered by the draw and discard piles. Names are read from the widgets, while roles,
 * states and actions go through Qt's accessibility interfaces, the route a screen reader takes.
 * The tests bring the window into a state through the fixture or an action, then compare the
 * names, the deck, the animation and the announcer's last line.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>

#include "tests/ui/play/play_fixture.h"
#include "ui/announcer.h"
#include "ui/common/deck_button.h"

namespace {

using PlaySpeechTest = PlayFixture;

QString name_of(QWidget* element) {
  return element->accessibleName();
}

// Qt creates the interface on demand and keeps ownership, so callers must not delete it. The
// result can be null, which is why some tests assert on it before use.
QAccessibleInterface* tool_view(QWidget* element) {
  return QAccessible::queryAccessibleInterface(element);
}

// The lantern deck draws its null, then its double, then its -2.
TEST_F(PlaySpeechTest, NamesFollowTheDisplay) {
  window_.set_deck_list({"lantern", "qv_owl"}, char_data_);
  window_.set_active_deck(QString("lantern"), char_data_.get_texture("lantern"));
  draw_cards(3);
  // The deck holds 20 cards, so three draws leave 17.
  EXPECT_EQ(name_of(element("DeckPile")), "Draw pile, 17 cards");
  EXPECT_EQ(name_of(element("DiscardPile")), "Discard 3 of 3: minus 2");
  EXPECT_EQ(name_of(element("TopDiscard")), "minus 2");
  // The card's words stand for its images, which tools pass over.
  QWidget* image = element("TopDiscard")->findChild<QWidget*>("CardMain");
  EXPECT_TRUE(tool_view(image)->state().invisible);
  EXPECT_FALSE(tool_view(element("TopDiscard"))->state().invisible);
  EXPECT_EQ(name_of(element("DeckCurses")), "Curses in the draw pile: 0");
  EXPECT_EQ(name_of(element("DeckBlesses")), "Blesses in the draw pile: 0");
  EXPECT_EQ(name_of(element("DeckRemaining")), "Cards left to draw: 17");
  const auto buttons = element("DeckIconGrid")->findChildren<DeckButton*>();
  // Buttons follow the order of the deck list, and only the active deck's name says so. The second
  // name shows how "qv_owl" is spoken: the part before the underscore moves to the end, in
  // brackets.
  EXPECT_EQ(name_of(buttons[0]), "Lantern, active");
  EXPECT_EQ(name_of(buttons[1]), "Owl (QV)");

  // After this call the main place shows the first card drawn, the null, and the side place the
  // next one, the double. The total stays 3 because no card has left the discards.
  window_.set_decks(1);
  EXPECT_EQ(name_of(element("DiscardPile")), "Discard 1 of 3: null");
  EXPECT_EQ(name_of(element("SideDiscard")), "double");

  window_.set_active_deck(std::nullopt, {});
  EXPECT_EQ(name_of(element("DeckPile")), "Draw pile, no deck chosen");
  EXPECT_EQ(name_of(element("DiscardPile")), "Discard pile, empty");
  // The button found earlier is used again, so clearing the active deck has to rename it in place;
  // rebuilding the bar would leave this pointer dangling.
  EXPECT_EQ(name_of(buttons[0]), "Lantern");
}

TEST_F(PlaySpeechTest, DrawActionDrawsAsATapDoesAndIsAnnounced) {
  show_deck("lantern");
  QAccessibleInterface* pile = tool_view(element("DeckPile"));
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->role(), QAccessible::Button);
  ASSERT_NE(pile->actionInterface(), nullptr);
  EXPECT_TRUE(pile->actionInterface()->actionNames().contains("draw"));

  pile->actionInterface()->doAction("draw");
  EXPECT_EQ(deck_.get_discard_count(), 1);
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_FLIP);
  // A second Deck loads the same data, which proves that the draw was already stored and not
  // merely held by the window's own deck.
  Deck reloaded;
  reloaded.set_data(&deck_data_);
  reloaded.load_config("lantern");
  EXPECT_EQ(reloaded.get_discards(), std::vector<int>{DeckData::NULL_CARD});
  // The count in the announcement is taken after the draw: 20 cards less one.
  EXPECT_EQ(Announcer::of(&window_)->last_line(), "Drew null. 19 cards left.");
  EXPECT_EQ(tool_view(Announcer::of(&window_))->role(), QAccessible::Notification);
  finish_animation();
  EXPECT_EQ(name_of(element("DiscardPile")), "Discard 1 of 1: null");
}

TEST_F(PlaySpeechTest, DrawActionDoesNothingWithoutACardToDraw) {
  // The first action meets a window without any deck. The second comes when all 20 cards are
  // drawn, where one more draw would show as a count of 21 or a running flip.
  window_.set_deck_list({}, char_data_);
  tool_view(element("DeckPile"))->actionInterface()->doAction("draw");
  show_deck("lantern");
  draw_cards(20);
  tool_view(element("DeckPile"))->actionInterface()->doAction("draw");
  EXPECT_EQ(deck_.get_discard_count(), 20);
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_NONE);
  EXPECT_EQ(name_of(element("DeckPile")), "Draw pile, empty");
}

// The discard pile's actions browse within the pile and hand the shown card over as a drop on
// the deck would; beyond either end they do nothing.
TEST_F(PlaySpeechTest, DiscardActionsBrowseAndOpenTheShuffleCommands) {
  show_deck("lantern");
  draw_cards(3);
  QAccessibleActionInterface* pile = tool_view(element("DiscardPile"))->actionInterface();
  ASSERT_NE(pile, nullptr);
  for (const char* action : {"shuffle menu", "older", "newer"}) {
    EXPECT_TRUE(pile->actionNames().contains(action)) << action;
  }
  // Card 3 of 3 is showing, so there is nothing newer and no slide may start.
  pile->doAction("newer");
  EXPECT_EQ(window_.animating(), AnimationKind::ANIMATE_NONE);
  // Two requests without a wait between them must both count, going from card 3 to card 1. The
  // next "older" then stays at 1, the lowest index.
  pile->doAction("older");
  pile->doAction("older");
  finish_animation();
  EXPECT_EQ(window_.get_discard_index(), 1);
  pile->doAction("older");
  finish_animation();
  EXPECT_EQ(window_.get_discard_index(), 1);
  pile->doAction("newer");
  finish_animation();
  EXPECT_EQ(window_.get_discard_index(), 2);

  QSignalSpy dropped(&window_, &PlayWindow::drop_on_deck);
  pile->doAction("shuffle menu");
  EXPECT_EQ(dropped.size(), 1);
  // The card handed over is the one being shown, card 2, and not the newest, card 3.
  EXPECT_EQ(window_.get_drag_index(), 2);
}

}  // namespace
