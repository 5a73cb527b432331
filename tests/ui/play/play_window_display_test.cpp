/*
 * Checks what the play screen shows for a given state: the deck bar, the counters, the visible
 * discards, the browse buttons, text sizes and the placing of the parts. A test usually changes
 * the deck or the window through the fixture, asks for a refresh, and then finds widgets by object
 * name to read their text, texture, rectangle or visibility. The refresh matters, as changes made
 * on deck_ or deck_data_ directly do not reach the widgets until a call such as set_decks or
 * redraw_icons. Discards are numbered from 1, the oldest, and set_decks(0) shows the newest.
 */
#include <QSignalSpy>
#include <string_view>
#include <vector>

#include "platform/settings_file.h"
#include "tests/ui/play/play_fixture.h"
#include "ui/common/card_face.h"
#include "ui/common/deck_button.h"
#include "ui/play/card_back.h"
#include "ui/play/deck_icon_grid.h"
#include "ui/play/play_layout.h"

namespace {

using PlayDisplayTest = PlayFixture;

// Takes the first names of the roster table. count must not exceed the table, which is not
// checked, and since data() is read as a C string each entry must be null-terminated.
QStringList first_roster_names(int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) {
    names << QString::fromLatin1(CharData::ICONS[static_cast<std::size_t>(i)].data());
  }
  return names;
}

TEST_F(PlayDisplayTest, DeckBarShowsOneButtonPerChosenDeckInItsColumns) {
  // Indexed by the number of decks, 0 to 11: an empty bar counts one column, three decks take
  // three, and from five decks on it stays at five.
  const int expected_columns[] = {1, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5};
  for (int decks = 0; decks <= 11; ++decks) {
    window_.set_deck_list(first_roster_names(decks), char_data_);
    EXPECT_EQ(element<DeckIconGrid>("DeckIconGrid")->column_count(), expected_columns[decks])
        << decks << " decks";
    const auto buttons = element("DeckIconGrid")->findChildren<DeckButton*>();
    // The bar keeps a fixed set of buttons and hides the spare ones; the ASSERT guards the
    // indexing below.
    ASSERT_EQ(buttons.size(), PlayWindow::DECK_BUTTONS);
    for (int i = 0; i < PlayWindow::DECK_BUTTONS; ++i) {
      EXPECT_EQ(!buttons[i]->isHidden(), i < decks) << decks << " decks, button " << i;
    }
  }
}

TEST_F(PlayDisplayTest, DeckBarButtonsBearTheirDecksAndSitInsideTheBar) {
  window_.set_deck_list({"owl", "web", "anchor"}, char_data_);
  const auto buttons = element("DeckIconGrid")->findChildren<DeckButton*>();
  EXPECT_EQ(buttons[1]->get_deck(), "web");
  EXPECT_EQ(buttons[1]->get_texture(), platform::Texture("wh_web.png"));
  const QRect bar = rect_of("PlayMenuBar");
  for (int i = 0; i < 3; ++i) {
    // The buttons are found by type, not by name, so rect_of cannot be used and the mapping to
    // window coordinates is done here.
    const QRect button(buttons[i]->mapTo(&window_, QPoint(0, 0)), buttons[i]->size());
    EXPECT_TRUE(bar.contains(button)) << i;
    EXPECT_GT(button.width(), 0);
  }
}

TEST_F(PlayDisplayTest, DeckBarPressLoadsThatDeckAndReportsIt) {
  window_.set_deck_list({"owl", "web"}, char_data_);
  window_.set_active_deck(QString("owl"), char_data_.get_texture("owl"));
  // The spy is attached after the first deck is set, so it records the press alone.
  QSignalSpy changed(&window_, &PlayWindow::change_active_deck);
  const auto buttons = element("DeckIconGrid")->findChildren<DeckButton*>();
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed[0][0].toString(), "web");
  // The window loads into the fixture's own deck_, which set_deck handed to it, and the press also
  // creates the file of a deck that had none.
  EXPECT_EQ(deck_.get_name(), std::optional<std::string>("web"));
  EXPECT_TRUE(data_dir_.has("web.cfg"));
  EXPECT_EQ(element<CardBack>("TopDeck")->get_deck_icon(), platform::Texture("wh_web.png"));
  EXPECT_EQ(text_of("DeckRemaining"), "20");
}

TEST_F(PlayDisplayTest, DeckBarPressOnTheShownDeckChangesNothingButIsReported) {
  window_.set_deck_list({"owl", "web"}, char_data_);
  window_.set_active_deck(QString("owl"), char_data_.get_texture("owl"));
  // A change in memory only: a reload would bring back the twenty cards of the file.
  deck_.draw_card();
  QSignalSpy changed(&window_, &PlayWindow::change_active_deck);
  QTest::mouseClick(element("DeckIconGrid")->findChildren<DeckButton*>()[0], Qt::LeftButton);
  EXPECT_EQ(changed.size(), 1);
  // 19 in the deck means that nothing was reloaded, and the label still at 20 means that the
  // display was not refreshed either.
  EXPECT_EQ(deck_.get_draw_count(), 19);
  EXPECT_EQ(text_of("DeckRemaining"), "20");
}

TEST_F(PlayDisplayTest, NoActiveDeckClearsTheDisplayAndLeavesTheDeckNameless) {
  show_deck("lantern");
  draw_cards(3);
  window_.set_active_deck(std::nullopt, std::nullopt);
  EXPECT_EQ(deck_.get_name(), std::nullopt);
  for (const char* name :
       {"TopDeck", "NeedShuffle", "TopDiscard", "SideDiscard", "DiscardPull", "DiscardPush"}) {
    EXPECT_FALSE(shown(name)) << name;
  }
  for (const char* name : {"DeckCurses", "DeckRemaining", "DeckBlesses"}) {
    EXPECT_EQ(text_of(name), "0") << name;
  }
  EXPECT_EQ(text_of("DiscardCount"), "0 of 0");
  // The index is not reset with the display: it keeps the 3 from before, so it says nothing about
  // the screen while no deck is active.
  EXPECT_EQ(window_.get_discard_index(), 3);
}

TEST_F(PlayDisplayTest, AFirstDeckIsCreatedSavedAndShown) {
  show_deck("lantern");
  // The data folder starts empty, so choosing the deck must have written its file.
  EXPECT_TRUE(data_dir_.has("lantern.cfg"));
  EXPECT_TRUE(shown("TopDeck"));
  EXPECT_EQ(text_of("DeckRemaining"), "20");
  EXPECT_EQ(text_of("DeckCurses"), "0");
  EXPECT_EQ(text_of("DiscardCount"), "0 of 0");
  EXPECT_FALSE(shown("TopDiscard"));
  EXPECT_TRUE(shown("UnusedActive"));
  EXPECT_FALSE(shown("ActiveCount"));
}

// asked goes to set_decks, shown is the position that results, and side tells whether a newer card
// stands beside it.
struct ShownPositionCase {
  int asked;
  int shown;
  bool side;
};

TEST_F(PlayDisplayTest, SetDecksShowsTheAskedPositionOrTheNewest) {
  show_deck("lantern");
  draw_cards(5);
  // With five discards, a position from 1 to 5 is taken as asked, while 9, 0 and -1 fall outside
  // and give the newest, 5, which has no side card.
  const ShownPositionCase cases[] = {
      {2, 2, true},  {1, 1, true},  {4, 4, true},   {5, 5, false},
      {9, 5, false}, {0, 5, false}, {-1, 5, false},
  };
  for (const ShownPositionCase& test : cases) {
    window_.set_decks(test.asked);
    EXPECT_EQ(window_.get_discard_index(), test.shown) << test.asked;
    EXPECT_EQ(text_of("DiscardCount"), QString("%1 of 5").arg(test.shown)) << test.asked;
    EXPECT_TRUE(shown("TopDiscard"));
    EXPECT_EQ(shown("SideDiscard"), test.side) << test.asked;
  }
}

TEST_F(PlayDisplayTest, TheShownAndSideDiscardsShowTheirCardsWithTheClassSymbol) {
  show_deck("lantern");
  draw_cards(3);  // null, double, -2
  // Position 2 is the double card, and the side card is the next newer one, position 3.
  window_.set_decks(2);
  auto* top = element<CardFace>("TopDiscard");
  auto* side = element<CardFace>("SideDiscard");
  EXPECT_EQ(top->main_texture(), platform::Texture("double_card.png"));
  EXPECT_EQ(side->main_texture(), platform::Texture("minus2_card.png"));
  EXPECT_EQ(top->class_icon(), platform::Texture("wh_lantern.png"));
  EXPECT_EQ(side->class_icon(), platform::Texture("wh_lantern.png"));
}

// One row holds the draw mode, the number of discards and the position asked for, then the
// visibility expected of DiscardPush and DiscardPull.
struct BrowseButtonsCase {
  bool tap;
  int discards;
  int shown_position;
  bool push;
  bool pull;
};

TEST_F(PlayDisplayTest, BrowseButtonsShowOnlyInTapToDrawWithCardsToBrowse) {
  // Push needs an older card and pull a newer one: of three discards, position 2 gives both,
  // position 1 only pull and position 3 only push.
  const BrowseButtonsCase cases[] = {
      {false, 3, 2, false, false}, {false, 3, 3, false, false}, {true, 1, 1, false, false},
      {true, 3, 2, true, true},    {true, 3, 1, false, true},   {true, 3, 3, true, false},
      {true, 0, 0, false, false},
  };
  for (const BrowseButtonsCase& test : cases) {
    show_deck("lantern");
    // Puts the discards of the row before back into the draw pile, so that the pile ends up with
    // exactly the number this row asks for.
    deck_.shuffle(0);
    draw_cards(test.discards);
    window_.set_tap_to_draw(test.tap);
    window_.set_decks(test.shown_position);
    EXPECT_EQ(shown("DiscardPush"), test.push) << test.tap << test.discards << test.shown_position;
    EXPECT_EQ(shown("DiscardPull"), test.pull) << test.tap << test.discards << test.shown_position;
    EXPECT_EQ(shown("DiscardHint"), !test.tap);
  }
}

TEST_F(PlayDisplayTest, AnEmptyDiscardPileShowsNoCardsAndTheHintFollowsTheMode) {
  show_deck("lantern");
  window_.set_tap_to_draw(true);
  EXPECT_EQ(text_of("DiscardCount"), "0 of 0");
  for (const char* name : {"TopDiscard", "SideDiscard", "DiscardPush", "DiscardPull"}) {
    EXPECT_FALSE(shown(name)) << name;
  }
  EXPECT_FALSE(shown("DiscardHint"));
  // No refresh follows: changing the mode must update the hint by itself.
  window_.set_tap_to_draw(false);
  EXPECT_TRUE(shown("DiscardHint"));
}

TEST_F(PlayDisplayTest, NeedShuffleFollowsANullOrDoubleAnywhereInThePile) {
  show_deck("lantern");
  EXPECT_FALSE(shown("NeedShuffle"));
  draw_cards(1);  // the null card
  EXPECT_TRUE(shown("NeedShuffle"));
  draw_cards(3);
  // Position 4 is a -1, so the notice must come from the null and double cards lower in the pile,
  // not from the shown card.
  window_.set_decks(4);
  EXPECT_TRUE(shown("NeedShuffle"));
  deck_.shuffle(0);
  window_.set_decks(0);
  EXPECT_FALSE(shown("NeedShuffle"));
}

// Counter and placeholder share one place; before any deck only the placeholder stands there.
TEST_F(PlayDisplayTest, BeforeAnyDeckOnlyThePlaceholderStandsInTheActiveCountersPlace) {
  EXPECT_TRUE(shown("UnusedActive"));
  EXPECT_FALSE(shown("ActiveCount"));
}

TEST_F(PlayDisplayTest, ActiveCounterShowsOnlyWithActiveCardsInThePile) {
  show_deck("lantern");
  // A count on its own is not enough: with no active card among the discards the placeholder
  // stays.
  deck_.set_active_count(3);
  window_.set_decks(0);
  EXPECT_TRUE(shown("UnusedActive"));
  EXPECT_FALSE(shown("ActiveCount"));

  deck_.add_new_card({1, DeckData::ACTIVE, -1, -1});
  script_draws({1000});  // the highest value picks the newest card kind
  draw_cards(1);
  EXPECT_TRUE(shown("ActiveCount"));
  EXPECT_FALSE(shown("UnusedActive"));
  EXPECT_EQ(text_of("ActiveCount"), "1");

  window_.set_active_count(0);
  EXPECT_EQ(deck_.get_active_count(), 0);
  EXPECT_EQ(text_of("ActiveCount"), "0");
  // Seven exceeds the single active card in the pile, so the counter is held at 1.
  window_.set_active_count(7);
  EXPECT_EQ(text_of("ActiveCount"), "1");
}

TEST_F(PlayDisplayTest, AnEmptyDrawPileStillShowsTheDeck) {
  show_deck("lantern");
  draw_cards(20);
  EXPECT_TRUE(shown("TopDeck"));
  EXPECT_EQ(text_of("DeckRemaining"), "0");
  EXPECT_EQ(text_of("DiscardCount"), "20 of 20");
}

TEST_F(PlayDisplayTest, CurseAndBlessCountersCountTheDrawPile) {
  show_deck("lantern");
  deck_.add_card(DeckData::NULL_CURSE);
  deck_.add_card(DeckData::NULL_CURSE);
  deck_.add_card(DeckData::DOUBLE_BLESS);
  // Cards added to the deck directly reach the counters at this refresh; the total is 20 + 2 + 1 =
  // 23.
  window_.set_decks(0);
  EXPECT_EQ(text_of("DeckCurses"), "2");
  EXPECT_EQ(text_of("DeckBlesses"), "1");
  EXPECT_EQ(text_of("DeckRemaining"), "23");
}

TEST_F(PlayDisplayTest, RedrawIconsShowsTheOtherEditionsImages) {
  show_deck("lantern");
  draw_cards(3);
  window_.set_decks(2);
  deck_data_.swap_qv_icons(true);
  // The swap changes the data alone; the widgets keep their old texture until redraw_icons.
  EXPECT_EQ(element<CardFace>("TopDiscard")->main_texture(), platform::Texture("double_card.png"));
  window_.redraw_icons();
  EXPECT_EQ(element<CardFace>("TopDiscard")->main_texture(),
            platform::Texture("qv_double_card.png"));
  EXPECT_EQ(element<CardFace>("SideDiscard")->main_texture(),
            platform::Texture("qv_minus2_card.png"));
}

TEST_F(PlayDisplayTest, CounterButtonsRaiseTheirEventsWithOrWithoutADeck) {
  QSignalSpy curse(&window_, &PlayWindow::show_curse);
  QSignalSpy bless(&window_, &PlayWindow::show_bless);
  QSignalSpy menu(&window_, &PlayWindow::show_menu);
  QTest::mouseClick(element("DeckCurses"), Qt::LeftButton);
  QTest::mouseClick(element("DeckBlesses"), Qt::LeftButton);
  QTest::mouseClick(element("MenuButton"), Qt::LeftButton);
  show_deck("lantern");
  QTest::mouseClick(element("DeckCurses"), Qt::LeftButton);
  EXPECT_EQ(curse.size(), 2);
  EXPECT_EQ(bless.size(), 1);
  EXPECT_EQ(menu.size(), 1);
}

TEST_F(PlayDisplayTest, ActiveCounterRaisesTheDecksCounts) {
  show_deck("lantern");
  deck_.add_new_card({2, DeckData::ACTIVE, -1, -1});
  script_draws({1000, 1000});
  draw_cards(2);
  // Lowering the count to 1 makes it differ from the 2 active cards in the pile, so the two signal
  // arguments cannot be mistaken for each other.
  window_.set_active_count(1);
  QSignalSpy active(&window_, &PlayWindow::show_active);
  QTest::mouseClick(element("ActiveCount"), Qt::LeftButton);
  ASSERT_EQ(active.size(), 1);
  EXPECT_EQ(active[0][0].toInt(), 1);
  EXPECT_EQ(active[0][1].toInt(), 2);
}

TEST_F(PlayDisplayTest, SaveNoticeIsHiddenUntilSavingFails) {
  EXPECT_FALSE(shown("SaveNotice"));
  window_.set_save_notice(true);
  EXPECT_TRUE(shown("SaveNotice"));
  window_.set_save_notice(false);
  EXPECT_FALSE(shown("SaveNotice"));
}

TEST_F(PlayDisplayTest, SwapExchangesThePilesPlacesOnly) {
  const QRect deck_before = rect_of("DeckPile");
  const QRect discard_before = rect_of("DiscardPile");
  const QRect menu_before = rect_of("MenuButton");
  window_.swap_decks(true);
  EXPECT_TRUE(window_.is_swapped());
  EXPECT_EQ(rect_of("DiscardPile").topLeft(), deck_before.topLeft());
  EXPECT_GT(rect_of("DeckPile").left(), rect_of("DiscardPile").right());
  EXPECT_EQ(rect_of("DeckPile").size(), deck_before.size());
  EXPECT_EQ(rect_of("MenuButton"), menu_before);
  const QRect swapped_deck = rect_of("DeckPile");
  // A second swap to the same side must change nothing: the argument is the state wanted, not a
  // toggle.
  window_.swap_decks(true);
  EXPECT_EQ(rect_of("DeckPile"), swapped_deck);
  window_.swap_decks(false);
  EXPECT_EQ(rect_of("DeckPile"), deck_before);
  EXPECT_EQ(rect_of("DiscardPile"), discard_before);
}

// The screen sets its text sizes itself, so each named text follows the window's size. The
// counters stand out by their size alone: the texts always on the screen share one weight, so
// start-up loads one font face, not two.
TEST_F(PlayDisplayTest, TextsTakeTheSizeOfTheLayoutInOneWeight) {
  for (const QSize size : {QSize(1280, 800), QSize(640, 400), QSize(1920, 1080)}) {
    window_.resize(size);
    // Built apart from the window but from the same size and order of piles, this gives the
    // expected font sizes.
    const PlayLayout layout(size, false);
    for (const char* name : {"DeckRemaining", "DiscardCount", "DeckEmpty", "DeckCurses",
                             "DeckBlesses", "ActiveCount", "HelpButton"}) {
      EXPECT_EQ(element(name)->font().pixelSize(), layout.counter_font()) << name;
      EXPECT_FALSE(element(name)->font().bold()) << name;
    }
    for (const char* name : {"MenuButton", "DiscardPush", "DiscardPull", "OddsButton",
                             "DiscardHint", "SaveNotice", "NeedShuffle"}) {
      EXPECT_EQ(element(name)->font().pixelSize(), layout.label_font()) << name;
      EXPECT_EQ(element(name)->font().bold(), std::string_view(name) == "NeedShuffle") << name;
    }
    const QWidget* menu = element("MenuButton");
    // Measured with the button's current font, the word must not be wider than the button at any
    // of the three sizes.
    EXPECT_LE(menu->fontMetrics().horizontalAdvance(QStringLiteral("Menu")), menu->width());
  }
}

// The layout scales from the design size down to the smallest usable window: everything stays
// inside the window, the piles and bars do not overlap, and cards keep their aspect.
TEST_F(PlayDisplayTest, LayoutFitsEveryWindowFromTheSmallestToTheDesignSize) {
  const QSize sizes[] = {{1280, 800}, {640, 400},   {1024, 768},
                         {800, 480},  {1920, 1080}, {1000, 600}};
  for (const QSize size : sizes) {
    for (const bool swapped : {false, true}) {
      window_.swap_decks(swapped);
      window_.resize(size);
      const QRect screen(QPoint(0, 0), size);
      for (const char* name : {"PlayMenuBar", "DeckPile", "DiscardPile", "SaveNotice",
                               "DeckStatsBar", "DiscardStatsBar", "ActiveCount", "SideDiscard"}) {
        EXPECT_TRUE(screen.contains(rect_of(name)))
            << name << " at " << size.width() << "x" << size.height();
      }
      EXPECT_FALSE(rect_of("DeckPile").intersects(rect_of("DiscardPile")));
      EXPECT_FALSE(rect_of("PlayMenuBar").intersects(rect_of("DeckPile")));
      EXPECT_FALSE(rect_of("TopDiscard").intersects(rect_of("SideDiscard")));
      const QSize card = rect_of("TopDeck").size();
      // Whole pixels shift the 7 to 10 ratio slightly, hence the tolerance: a card 200 high may be
      // 139 to 141 wide.
      EXPECT_NEAR(card.width() / double(card.height()), 0.7, 0.01);
      // The dragged card matches the cards on the piles, so lifting one does not change its size.
      EXPECT_EQ(rect_of("DragCard").size(), card);
      EXPECT_EQ(rect_of("TopDiscard").size(), card);
      EXPECT_GE(card.height(), size.height() / 2);
    }
  }
}

}  // namespace
