/*
 * Plays through the ways cards go back from the discards to the deck, the curse and bless dialogs,
 * and the count of active cards in play, by working the application's own controls. A test usually
 * stores settings, launches, draws a known run of cards, then goes from the play window through a
 * dialog and back. Results are checked in the deck file, which shows what was saved, and in the
 * play window's labels, which show what the player sees. Discards are listed oldest first and
 * their positions count from 1, so after three draws the newest is at 3.
 */
#include "tests/app/app_flow_fixture.h"
#include "ui/dialogs/active_window.h"

namespace {

// Lantern's lowest card ids with copies: the null card, the double card, -2, then five -1s.
constexpr int NULL_ID = DeckData::NULL_CARD;
constexpr int DOUBLE_ID = DeckData::DOUBLE;
constexpr int MINUS2_ID = 4;
// An id stands for a kind of card, not a copy, so with the lowest id taken each time this same id
// comes up from the fourth draw to the eighth.
constexpr int MINUS1_ID = 5;

class PileFlowTest : public AppFlowTest {
 protected:
  // The lantern deck active, its draws taking the lowest card id left.
  void launch_lantern(Json preferences = Json::object()) {
    // These two keys replace whatever the caller passed under the same names; other preferences,
    // such as tap_to_draw, are kept. They must be stored before the launch to be in force when the
    // window comes up.
    preferences["deck_list"] = {"lantern"};
    preferences["active_deck"] = "lantern";
    store_settings(preferences);
    launch();
    script_draws({});
  }

  // Draws with the real gesture: the deck's top card dropped on the shown discard.
  void draw_by_drag(int count) {
    for (int i = 0; i < count; ++i) drag_deck_card_to_discard();
  }

  // Reads the deck file afresh on each call, so a check made through it fails if a change reached
  // only the memory. The key must hold a list of whole numbers, or the conversion throws.
  std::vector<int> saved(const char* key) const {
    return deck_file("lantern")[key].get<std::vector<int>>();
  }
};

TEST_F(PileFlowTest, UndoReturnsTheNewestDiscardWhicheverWasDropped) {
  launch_lantern();
  draw_by_drag(3);
  ASSERT_EQ(saved("discards"), std::vector<int>({NULL_ID, DOUBLE_ID, MINUS2_ID}));
  browse_to(2);
  drop_shown_discard_on_deck();
  ASSERT_EQ(shown(), "ShuffleMenu");
  // The drop recorded position 2, the double card, but undo goes by age: the -2 at position 3 is
  // the one that leaves. With 20 cards in the deck and 2 still discarded, 18 remain.
  EXPECT_EQ(play()->get_drag_index(), 2);
  press("ShuffleMenu", "UndoCard");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(saved("discards"), std::vector<int>({NULL_ID, DOUBLE_ID}));
  EXPECT_EQ(play_text("DiscardCount"), "2 of 2");
  EXPECT_EQ(play_text("DeckRemaining"), "18");
}

TEST_F(PileFlowTest, PutOnTopOfTheOldestMakesItTheNextDrawAndShowsTheNewOldest) {
  launch_lantern();
  draw_by_drag(3);
  browse_to(1);
  drop_shown_discard_on_deck();
  EXPECT_EQ(play()->get_drag_index(), 1);
  press("ShuffleMenu", "PutOnTop");
  EXPECT_EQ(shown(), "PlayWindow");
  // Only the card at position 1 leaves the pile; the others keep their order and move down one.
  // The view stays at position 1, which is now the double card, hence "1 of 2" below.
  EXPECT_EQ(saved("discards"), std::vector<int>({DOUBLE_ID, MINUS2_ID}));
  EXPECT_EQ(saved("tops"), std::vector<int>({NULL_ID}));
  EXPECT_EQ(play_text("DiscardCount"), "1 of 2");

  script_draws({HIGHEST});  // whatever the random part would give, the top card comes first
  draw_by_drag(1);
  EXPECT_EQ(saved("discards"), std::vector<int>({DOUBLE_ID, MINUS2_ID, NULL_ID}));
}

TEST_F(PileFlowTest, PutOnBottomOfTheNewestMakesItTheLastDrawAndShowsTheOneBefore) {
  launch_lantern();
  draw_by_drag(3);
  drop_shown_discard_on_deck();
  // No browsing is needed here: after three draws the pile shows the newest card, so the drop
  // takes position 3.
  EXPECT_EQ(play()->get_drag_index(), 3);
  press("ShuffleMenu", "PutOnBottom");
  EXPECT_EQ(saved("bottoms"), std::vector<int>({MINUS2_ID}));
  EXPECT_EQ(play_text("DiscardCount"), "2 of 2");

  // A bottom card comes up only when nothing else is left, so the whole pile is drawn out: 2
  // discards and 18 draws make the 20 cards checked below.
  window_->draw_cards(window_->shared_deck().get_draw_count());
  EXPECT_EQ(saved("discards").back(), MINUS2_ID);
  EXPECT_EQ(saved("discards").size(), 20u);
  EXPECT_EQ(play_text("DeckRemaining"), "0");
}

TEST_F(PileFlowTest, AFullShuffleWithoutActiveCardsInPlayAsksNothing) {
  launch_lantern();
  draw_by_drag(2);
  drop_shown_discard_on_deck();
  press("ShuffleMenu", "ShuffleDeck");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_TRUE(saved("discards").empty());
  EXPECT_EQ(play_text("DiscardCount"), "0 of 0");
  EXPECT_EQ(play_text("DeckRemaining"), "20");
  EXPECT_FALSE(play_shows("NeedShuffle"));
}

TEST_F(PileFlowTest, APartialShuffleAtTheNewestCardIsAFullShuffle) {
  launch_lantern();
  draw_by_drag(3);
  drop_shown_discard_on_deck();
  // A partial shuffle returns the dropped card and those older than it. At position 3 of 3 that is
  // every discard, so 17 + 3 = 20 cards remain.
  press("ShuffleMenu", "PartialButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_TRUE(saved("discards").empty());
  EXPECT_EQ(play_text("DeckRemaining"), "20");
}

TEST_F(PileFlowTest, APartialShuffleReturnsTheDroppedCardAndTheOlderOnes) {
  launch_lantern({{"tap_to_draw", true}});
  for (int i = 0; i < 4; ++i) tap(rect_of("DeckPile").center());
  ASSERT_EQ(saved("discards"), std::vector<int>({NULL_ID, DOUBLE_ID, MINUS2_ID, MINUS1_ID}));
  // Each push shows the next older card, so the two take the position from 4 to 3 to 2.
  press("PlayWindow", "DiscardPush");
  run_frames(1.0);
  press("PlayWindow", "DiscardPush");
  run_frames(1.0);
  ASSERT_EQ(play()->get_discard_index(), 2);
  // In tap-to-draw mode a tap on the discard pile hands the shown card over.
  tap(shown_discard_point());
  ASSERT_EQ(shown(), "ShuffleMenu");
  press("ShuffleMenu", "PartialButton");
  EXPECT_EQ(shown(), "PlayWindow");
  // Positions 1 and 2 went back, so the two newer cards stay and are renumbered: 16 + 2 = 18 cards
  // remain.
  EXPECT_EQ(saved("discards"), std::vector<int>({MINUS2_ID, MINUS1_ID}));
  EXPECT_EQ(play_text("DiscardCount"), "2 of 2");
  EXPECT_EQ(play_text("DeckRemaining"), "18");
}

TEST_F(PileFlowTest, CancelLeavesThePilesAndTheFileAlone) {
  launch_lantern();
  draw_by_drag(2);
  // Comparing the whole text catches a change to any part of the file, not just to the piles.
  const std::string before = file_text("lantern.cfg");
  drop_shown_discard_on_deck();
  press("ShuffleMenu", "CancelShuffle");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(file_text("lantern.cfg"), before);
  EXPECT_EQ(play_text("DiscardCount"), "2 of 2");
}

// The curse and bless dialogs ------------------------------------------------------------------

TEST_F(PileFlowTest, CurseAndBlessWithoutAnActiveDeckDoNothing) {
  // Launched without stored settings, so no deck is active and the counters have nothing to open a
  // dialog for.
  launch();
  for (const char* counter : {"DeckCurses", "DeckBlesses"}) {
    press("PlayWindow", counter);
    EXPECT_EQ(shown(), "PlayWindow") << counter;
  }
  EXPECT_TRUE(data_files().empty());
  // With no deck file to read, the count is taken from the deck in memory.
  EXPECT_EQ(window_->shared_deck().get_card(DeckData::NULL_CURSE)->count, 0);
}

TEST_F(PileFlowTest, ACurseShuffledInIsSavedAndCounted) {
  launch_lantern();
  press("PlayWindow", "DeckCurses");
  ASSERT_EQ(shown(), "CurseWindow");
  press("CurseWindow", "YesButton");
  EXPECT_EQ(shown(), "PlayWindow");
  // The curse must show up both in the deck's own card counts and among the cards left to draw, or
  // the two would disagree after a reload.
  EXPECT_EQ(deck_file("lantern")["deck"][0][0], 1);
  EXPECT_EQ(saved("remaining")[DeckData::NULL_CURSE], 1);
  EXPECT_EQ(play_text("DeckCurses"), "1");
  EXPECT_EQ(play_text("DeckRemaining"), "21");
}

TEST_F(PileFlowTest, ACurseAsTheSixthCardIsDrawnSixth) {
  launch_lantern();
  press("PlayWindow", "DeckCurses");
  press("CurseWindow", "SixthButton");
  EXPECT_EQ(shown(), "PlayWindow");
  const std::vector<int> tops = saved("tops");
  // The curse can be sixth only if the five cards before it are settled too, so the top stack
  // holds six cards.
  ASSERT_EQ(tops.size(), 6u);
  EXPECT_EQ(tops.front(), DeckData::NULL_CURSE);  // the last of the top stack is drawn first
  EXPECT_EQ(play_text("DeckCurses"), "1");

  // Draws take from the back of the stack, so the first five calls for other cards and the sixth
  // reaches the front. The counter then falls to 0, as it counts curses still in the deck.
  window_->draw_cards(6);
  EXPECT_EQ(saved("discards").back(), DeckData::NULL_CURSE);
  EXPECT_EQ(play_text("DeckCurses"), "0");
}

TEST_F(PileFlowTest, ABlessShuffledInIsSavedAndTheCancelsChangeNothing) {
  launch_lantern();
  // One snapshot serves both cancelled dialogs: neither may leave a trace before the bless is
  // really added.
  const std::string before = file_text("lantern.cfg");
  press("PlayWindow", "DeckCurses");
  press("CurseWindow", "NoButton");
  press("PlayWindow", "DeckBlesses");
  press("BlessWindow", "NoButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(file_text("lantern.cfg"), before);

  press("PlayWindow", "DeckBlesses");
  ASSERT_EQ(shown(), "BlessWindow");
  press("BlessWindow", "YesButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(deck_file("lantern")["deck"][1][0], 1);
  EXPECT_EQ(saved("remaining")[DeckData::DOUBLE_BLESS], 1);
  EXPECT_EQ(play_text("DeckBlesses"), "1");
}

// Active cards ---------------------------------------------------------------------------------

// The wing deck, whose card id 9 stays in play when drawn, with two copies of it drawn and both
// in play, then a null card on top of them.
class ActiveCardFlowTest : public AppFlowTest {
 protected:
  static constexpr int WING_ACTIVE = 9;

  void SetUp() override {
    // The tests depend on id 9 being an active card; if the catalogue changes, this stops them
    // here instead of letting them fail later for unclear reasons.
    ASSERT_EQ(catalogue_.make_default_deck("wing")[WING_ACTIVE].main, DeckData::ACTIVE);
    prepare_deck("wing", [](Deck& deck) {
      deck.get_card(WING_ACTIVE)->count = 2;
      // The shuffle comes between the new count and the draws so that both copies are there to be
      // drawn. The two highest draws then take id 9 twice and the lowest takes the null card.
      deck.shuffle(0);
      draw(deck, {HIGHEST, HIGHEST, LOWEST});
    });
    store_settings({{"deck_list", {"wing"}}, {"active_deck", "wing"}});
    launch();
  }

  std::vector<int> saved(const char* key) const {
    return deck_file("wing")[key].get<std::vector<int>>();
  }
  int saved_actives() const { return deck_file("wing")["actives"].get<int>(); }
  QString dialog_count() const {
    return screen("ActiveWindow")->findChild<QLabel*>(QStringLiteral("CardCount"))->text();
  }
};

TEST_F(ActiveCardFlowTest, AFullShuffleWaitsForTheCountAndHoldsThatManyBack) {
  ASSERT_EQ(saved("discards"), std::vector<int>({WING_ACTIVE, WING_ACTIVE, NULL_ID}));
  ASSERT_EQ(saved_actives(), 2);
  const std::string before = file_text("wing.cfg");
  drop_shown_discard_on_deck();
  press("ShuffleMenu", "ShuffleDeck");
  ASSERT_EQ(shown(), "ActiveWindow");
  EXPECT_EQ(dialog_count(), "2");
  // Opening the dialog must not shuffle yet: the file is untouched until the count is confirmed.
  EXPECT_EQ(file_text("wing.cfg"), before);

  // Lowers the count from 2 to 1, so the shuffle returns one active card and the null card and
  // holds the other active card back as the single discard.
  press("ActiveWindow", "MinusButton");
  press("ActiveWindow", "DoneButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(saved("discards"), std::vector<int>({WING_ACTIVE}));
  EXPECT_EQ(saved_actives(), 1);
  EXPECT_EQ(play_text("DiscardCount"), "1 of 1");
  EXPECT_EQ(play_text("ActiveCount"), "1");
  EXPECT_EQ(window_->get_active_deck(), QString("wing"));
}

TEST_F(ActiveCardFlowTest, APartialShuffleKeepingEnoughActiveCardsAsksNothing) {
  // One of the two drawn active cards is in play: returning the older one leaves the other
  // among the discards that stay, so there is nothing to ask.
  press("PlayWindow", "ActiveCount");
  // Sets up the case through the counter: two active cards lie in the discards, but only one still
  // counts as in play.
  press("ActiveWindow", "MinusButton");
  press("ActiveWindow", "DoneButton");
  ASSERT_EQ(saved_actives(), 1);
  browse_to(1);
  drop_shown_discard_on_deck();
  press("ShuffleMenu", "PartialButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(saved("discards"), std::vector<int>({WING_ACTIVE, NULL_ID}));
  EXPECT_EQ(saved_actives(), 1);
}

TEST_F(ActiveCardFlowTest, APartialShuffleReturningAnActiveCardInPlayAsksFirst) {
  // Position 2 is the newer active card, so both would return and only the null card would stay.
  // Two are in play and none would be left, so the count has to be asked.
  browse_to(2);
  drop_shown_discard_on_deck();
  press("ShuffleMenu", "PartialButton");
  ASSERT_EQ(shown(), "ActiveWindow");
  EXPECT_EQ(saved("discards"), std::vector<int>({WING_ACTIVE, WING_ACTIVE, NULL_ID}));
  // Two steps take the count from 2 to 0, which lets both active cards go back.
  press("ActiveWindow", "MinusButton");
  press("ActiveWindow", "MinusButton");
  press("ActiveWindow", "DoneButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(saved("discards"), std::vector<int>({NULL_ID}));
  EXPECT_EQ(saved_actives(), 0);
}

TEST_F(ActiveCardFlowTest,
       TheActiveCounterSetsTheCountWithoutShufflingAndAnUnchangedCountWritesNothing) {
  ASSERT_TRUE(play_shows("ActiveCount"));
  const std::string before = file_text("wing.cfg");
  // Writing the same content again would leave the text equal, so the file's time is compared as
  // well.
  const auto before_time = file_time("wing.cfg");
  press("PlayWindow", "ActiveCount");
  ASSERT_EQ(shown(), "ActiveWindow");
  press("ActiveWindow", "DoneButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(file_text("wing.cfg"), before);
  EXPECT_EQ(file_time("wing.cfg"), before_time);

  press("PlayWindow", "ActiveCount");
  press("ActiveWindow", "MinusButton");
  press("ActiveWindow", "DoneButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(saved_actives(), 1);
  // Only the count changes: the card no longer in play still lies among the discards.
  EXPECT_EQ(saved("discards"), std::vector<int>({WING_ACTIVE, WING_ACTIVE, NULL_ID}));
  EXPECT_EQ(play_text("ActiveCount"), "1");
}

}  // namespace
