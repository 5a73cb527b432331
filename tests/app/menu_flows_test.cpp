/*
 * Plays the menu flows through their buttons, from the play screen out and back, and checks both
 * what is shown and what is on disk. A test that needs earlier play first writes deck files and
 * settings and only then launches, so that the window starts from them. MenuFlowTest holds the
 * shared helpers, on which the fixtures for the end of a round and for the preferences build. The
 * draws LOWEST and HIGHEST fix which cards lie in the discards.
 */
#include "tests/app/app_flow_fixture.h"
#include "ui/common/card_face.h"

namespace {

class MenuFlowTest : public AppFlowTest {
 protected:
  // Read from the file at each call, so it tells what has been saved and not what the window holds
  // in memory.
  Json stored_settings() const { return read_json("brevask.cfg")["Decks"]; }

  // The names on the shown slots of a screen's grid, in order.
  QStringList slots_of(const char* screen_name, const char* grid_name) const {
    QStringList names;
    QWidget* grid = screen(screen_name)->findChild<QWidget*>(QString::fromLatin1(grid_name));
    // The names come in the order in which findChildren() walks the widgets, not by their place on
    // the screen.
    for (DeckButton* slot : grid->findChildren<DeckButton*>())
      if (!slot->isHidden()) names.append(slot->get_deck());
    return names;
  }
};

TEST_F(MenuFlowTest, TheMenuOpensFromThePlayScreenAndCancelReturnsToIt) {
  launch();
  press("PlayWindow", "MenuButton");
  EXPECT_EQ(shown(), "TopMenu");
  press("TopMenu", "CancelTop");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_TRUE(data_files().empty());
}

// Deck choice ----------------------------------------------------------------------------------

TEST_F(MenuFlowTest, ChosenDecksAreSavedWithTheActiveDeckAsItStoodAndTheFirstBecomesActive) {
  launch();
  press("PlayWindow", "MenuButton");
  press("TopMenu", "ChooseDecks");
  ASSERT_EQ(shown(), "ChooseWindow");
  // The second press on anchor changes nothing: it neither adds a slot nor takes the deck out
  // again.
  for (const char* name : {"anchor", "web", "anchor"}) press_roster(name);
  EXPECT_EQ(slots_of("ChooseWindow", "ChosenGrid"), QStringList({"anchor", "web"}));
  press("ChooseWindow", "Done");

  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(stored_settings()["deck_list"], Json({"anchor", "web"}));
  // The list is saved before its first deck becomes active, and no deck was active until then,
  // hence the null.
  EXPECT_TRUE(stored_settings()["active_deck"].is_null());
  EXPECT_EQ(deck_bar(), QStringList({"anchor", "web"}));
  EXPECT_EQ(window_->get_active_deck(), QString("anchor"));
  EXPECT_EQ(window_->shared_deck().get_name(), "anchor");
  EXPECT_TRUE(data_dir_.has("anchor.cfg"));
  EXPECT_TRUE(play_shows("TopDeck"));

  window_.reset();
  launch();
  EXPECT_EQ(window_->get_active_deck(), QString("anchor"));
}

TEST_F(MenuFlowTest, TheChooserTakesNoMoreThanTenDecksInTheOrderPressed) {
  launch();
  press("PlayWindow", "MenuButton");
  press("TopMenu", "ChooseDecks");
  // Eleven names for ten places: candle, pressed last, is refused, and none of the earlier decks
  // makes room for it.
  const QStringList names = {"web",   "lantern", "owl",   "crown",  "lotus", "serpent",
                             "comet", "harp",    "raven", "hammer", "candle"};
  for (const QString& name : names) press_roster(name);
  press("ChooseWindow", "Done");
  EXPECT_EQ(window_->get_deck_list(), names.mid(0, 10));
  EXPECT_EQ(stored_settings()["deck_list"].size(), 10u);
  EXPECT_EQ(deck_bar(), names.mid(0, 10));
}

TEST_F(MenuFlowTest, TheChooserShowsTheChosenDecksAndAChoiceWithoutTheActiveDeckMovesOn) {
  store_settings({{"deck_list", {"anchor", "web"}}, {"active_deck", "web"}});
  launch();
  press("PlayWindow", "MenuButton");
  press("TopMenu", "ChooseDecks");
  EXPECT_EQ(slots_of("ChooseWindow", "ChosenGrid"), QStringList({"anchor", "web"}));
  press("ChooseWindow", "ClearAll");
  EXPECT_TRUE(slots_of("ChooseWindow", "ChosenGrid").isEmpty());
  press_roster("lantern");
  press_roster("anchor");
  press("ChooseWindow", "Done");

  // web was active but is not in the new list, so the first deck of that list takes over. The file
  // still names web, because the choice is saved before the move.
  EXPECT_EQ(window_->get_active_deck(), QString("lantern"));
  EXPECT_EQ(window_->shared_deck().get_name(), "lantern");
  EXPECT_EQ(stored_settings()["deck_list"], Json({"lantern", "anchor"}));
  EXPECT_EQ(stored_settings()["active_deck"], "web");
}

TEST_F(MenuFlowTest, AChosenListStillHoldingTheActiveDeckKeepsItAndItsPiles) {
  prepare_deck("web", [](Deck& deck) { draw(deck, {LOWEST, LOWEST}); });
  store_settings({{"deck_list", {"web"}}, {"active_deck", "web"}});
  launch();
  choose({"anchor", "web"});
  // web is still among the chosen, so it stays active although anchor now stands first. Its two
  // discards remain, and anchor has no file because it has not become active.
  EXPECT_EQ(window_->get_active_deck(), QString("web"));
  EXPECT_EQ(play_text("DiscardCount"), "2 of 2");
  EXPECT_FALSE(data_dir_.has("anchor.cfg"));
}

TEST_F(MenuFlowTest, AnEmptyChoiceLeavesNoDeckActive) {
  prepare_deck("web", [](Deck& deck) { draw(deck, {LOWEST}); });
  store_settings({{"deck_list", {"anchor", "web"}}, {"active_deck", "web"}});
  launch();
  choose({});
  EXPECT_EQ(shown(), "PlayWindow");
  // Without an active deck the shared deck has no name and the play screen is empty, yet web's own
  // file keeps its drawn null card.
  EXPECT_FALSE(window_->get_active_deck());
  EXPECT_FALSE(window_->shared_deck().get_name());
  EXPECT_TRUE(deck_bar().isEmpty());
  EXPECT_EQ(play_text("DiscardCount"), "0 of 0");
  EXPECT_FALSE(play_shows("TopDeck"));
  EXPECT_TRUE(stored_settings()["deck_list"].empty());
  EXPECT_EQ(discards_on_disk("web"), std::vector<int>({DeckData::NULL_CARD}));
}

TEST_F(MenuFlowTest, AfterANewChoiceTheActiveCounterFollowsTheNewDeck) {
  prepare_deck("wing", [](Deck& deck) {
    // HIGHEST draws the added active card, which the assertion makes sure of. A failed ASSERT
    // leaves only this lambda, not the test.
    const int active = add_active_kind(deck, 1);
    draw(deck, {HIGHEST});
    ASSERT_EQ(deck.get_discards().back(), active);
  });
  launch();
  choose({"wing"});
  EXPECT_TRUE(play_shows("ActiveCount"));
  EXPECT_EQ(play_text("ActiveCount"), "1");
  choose({"lantern"});
  // A fresh lantern has no active card among its discards, so the counter gives way to
  // UnusedActive.
  EXPECT_FALSE(play_shows("ActiveCount"));
  EXPECT_TRUE(play_shows("UnusedActive"));
}

// End of round ---------------------------------------------------------------------------------

class EndOfRoundTest : public MenuFlowTest {
 protected:
  // Lantern, anchor and web, each with a null card among its discards.
  void prepare_three_decks(const std::string& active) {
    // LOWEST draws the null card, which makes a deck need a shuffle, and HIGHEST adds a second
    // discard, so each deck starts with two.
    for (const char* name : {"lantern", "anchor", "web"})
      prepare_deck(name, [](Deck& deck) { draw(deck, {LOWEST, HIGHEST}); });
    store_settings({{"deck_list", {"lantern", "anchor", "web"}}, {"active_deck", active}});
  }

  // Stops at the dialog that opens, which is EndRoundWindow when some deck needs a shuffle and
  // NoneEndWindow when none does; the caller answers it.
  void end_the_round() {
    press("PlayWindow", "MenuButton");
    press("TopMenu", "EndButton");
  }
};

TEST_F(EndOfRoundTest, EveryDeckNeedingAShuffleIsShuffledLastChosenFirstAndTheActiveDeckReturns) {
  prepare_three_decks("anchor");
  launch();
  const std::string settings = file_text("brevask.cfg");
  end_the_round();
  ASSERT_EQ(shown(), "EndRoundWindow");
  EXPECT_EQ(slots_of("EndRoundWindow", "DeckGrid"), QStringList({"lantern", "anchor", "web"}));

  press("EndRoundWindow", "YesButton");
  for (const char* name : {"lantern", "anchor", "web"})
    EXPECT_TRUE(discards_on_disk(name).empty()) << name;
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(window_->get_active_deck(), QString("anchor"));
  EXPECT_EQ(window_->shared_deck().get_name(), "anchor");
  EXPECT_EQ(play()->get_active_deck(), QString("anchor"));
  // Going through the other decks must not be saved as a change of the active deck, so the
  // settings stay the same to the byte.
  EXPECT_EQ(file_text("brevask.cfg"), settings);
}

TEST_F(EndOfRoundTest, ADeckWithActiveCardsInPlayAsksForItsCountOnTheWay) {
  for (const char* name : {"lantern", "web"})
    prepare_deck(name, [](Deck& deck) { draw(deck, {LOWEST}); });
  int anchor_active = -1;
  prepare_deck("anchor", [&](Deck& deck) {
    // Both active cards are drawn after the null card, so anchor has three discards and a count of
    // 2 to ask about.
    anchor_active = add_active_kind(deck, 2);
    draw(deck, {LOWEST, HIGHEST, HIGHEST});
  });
  store_settings({{"deck_list", {"lantern", "anchor", "web"}}, {"active_deck", "web"}});
  launch();
  const std::string lantern_before = file_text("lantern.cfg");
  end_the_round();
  press("EndRoundWindow", "YesButton");

  // The shuffles run from the last chosen deck back: web is already done, anchor waits for its
  // answer and lantern has not been touched.
  ASSERT_EQ(shown(), "ActiveWindow");
  EXPECT_TRUE(discards_on_disk("web").empty());
  EXPECT_EQ(file_text("lantern.cfg"), lantern_before);
  EXPECT_EQ(screen("ActiveWindow")->findChild<CardFace*>()->class_icon(),
            platform::Texture("wh_anchor.png"));

  // One press takes the count from 2 to 1. Done then shuffles the null card and one active card
  // back in, leaves the other active card in the discards and lets the round go on to lantern.
  press("ActiveWindow", "MinusButton");
  press("ActiveWindow", "DoneButton");
  EXPECT_EQ(discards_on_disk("anchor"), std::vector<int>({anchor_active}));
  EXPECT_EQ(deck_file("anchor")["actives"], 1);
  EXPECT_TRUE(discards_on_disk("lantern").empty());
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(window_->get_active_deck(), QString("web"));
  EXPECT_EQ(window_->shared_deck().get_name(), "web");
  EXPECT_EQ(screen("ActiveWindow")->findChild<CardFace*>()->class_icon(),
            platform::Texture("wh_web.png"));
}

// Each deck with active cards in play asks in turn, so the order of the shuffles shows.
TEST_F(EndOfRoundTest, TheDecksAreShuffledInTheReverseOfTheirChosenOrder) {
  const QStringList chosen = {"lantern", "anchor", "web"};
  for (const QString& name : chosen) {
    prepare_deck(name.toStdString(), [](Deck& deck) {
      add_active_kind(deck, 1);
      draw(deck, {LOWEST, HIGHEST});
    });
  }
  store_settings({{"deck_list", {"lantern", "anchor", "web"}}, {"active_deck", "anchor"}});
  launch();
  end_the_round();
  press("EndRoundWindow", "YesButton");
  for (const QString asking : {"web", "anchor", "lantern"}) {
    ASSERT_EQ(shown(), "ActiveWindow") << asking.toStdString();
    EXPECT_EQ(screen("ActiveWindow")->findChild<CardFace*>()->class_icon(),
              platform::Texture("wh_" + asking.toStdString() + ".png"));
    for (const QString& name : chosen) {
      // Only the decks after the asking one in the chosen list are done.
      const bool done = chosen.indexOf(name) > chosen.indexOf(asking);
      // With anchor asking at index 1, web at index 2 is done and keeps its one active card, while
      // lantern and anchor still hold two discards each.
      EXPECT_EQ(discards_on_disk(name.toStdString()).size(), done ? 1u : 2u)
          << asking.toStdString() << " asking, " << name.toStdString();
    }
    // The count is back at 1 after both presses, so the active card stays among the discards when
    // the deck is shuffled.
    press("ActiveWindow", "MinusButton");
    press("ActiveWindow", "PlusButton");
    press("ActiveWindow", "DoneButton");
  }
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(window_->shared_deck().get_name(), "anchor");
}

TEST_F(EndOfRoundTest, CancellingShufflesNothing) {
  prepare_three_decks("lantern");
  launch();
  end_the_round();
  press("EndRoundWindow", "NoButton");
  EXPECT_EQ(shown(), "PlayWindow");
  for (const char* name : {"lantern", "anchor", "web"})
    EXPECT_EQ(discards_on_disk(name).size(), 2u) << name;
}

TEST_F(EndOfRoundTest, OnlyDecksWhoseDiscardsHoldANullOrDoubleAreShuffled) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {HIGHEST}); });  // a +2 only
  // The first LOWEST draws web's null card, so web needs a shuffle, while lantern with its single
  // +2 does not.
  prepare_deck("web", [](Deck& deck) { draw(deck, {LOWEST, LOWEST, HIGHEST}); });
  // Anchor is chosen but has never been shown, so it has no file.
  store_settings({{"deck_list", {"lantern", "anchor", "web"}}, {"active_deck", "lantern"}});
  launch();
  end_the_round();
  EXPECT_EQ(slots_of("EndRoundWindow", "DeckGrid"), QStringList({"web"}));
  press("EndRoundWindow", "YesButton");
  EXPECT_TRUE(discards_on_disk("web").empty());
  EXPECT_EQ(discards_on_disk("lantern").size(), 1u);
  EXPECT_EQ(window_->shared_deck().get_name(), "lantern");
}

TEST_F(EndOfRoundTest, WithNothingToShuffleTheNoneDialogTellsSo) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {HIGHEST}); });
  store_settings({{"deck_list", {"lantern", "anchor"}}, {"active_deck", "lantern"}});
  // The second pass has no chosen deck at all, and the same dialog must cover it. Each pass drops
  // its window, so the next launch starts from the settings just written.
  for (const bool any_deck : {true, false}) {
    if (!any_deck) store_settings({{"deck_list", Json::array()}});
    launch();
    end_the_round();
    EXPECT_EQ(shown(), "NoneEndWindow") << any_deck;
    press("NoneEndWindow", "OKButton");
    EXPECT_EQ(shown(), "PlayWindow");
    window_.reset();
  }
  EXPECT_EQ(discards_on_disk("lantern").size(), 1u);
}

// Preferences ----------------------------------------------------------------------------------

class PreferencesTest : public MenuFlowTest {
 protected:
  void open_preferences() {
    press("PlayWindow", "MenuButton");
    press("TopMenu", "Preferences");
  }
  // Tells the state of the button in the dialog, which may differ from the setting until Done is
  // pressed.
  bool toggle_state(const char* name) const {
    return screen("PrefsWindow")
        ->findChild<QAbstractButton*>(QString::fromLatin1(name))
        ->isChecked();
  }
};

TEST_F(PreferencesTest, TheTogglesShowTheSettingsAndLeavingUnchangedWritesNothing) {
  store_settings({{"deck_list", {"lantern"}}, {"tap_to_draw", true}, {"qv_icons", true}});
  launch();
  const std::string settings = file_text("brevask.cfg");
  // The time is compared as well as the text, since a rewrite with the same content would leave
  // the text equal.
  const auto settings_time = file_time("brevask.cfg");
  open_preferences();
  ASSERT_EQ(shown(), "PrefsWindow");
  // swap and qv_perks are missing from the stored settings, and a missing one counts as off.
  EXPECT_FALSE(toggle_state("SwapDecks"));
  EXPECT_TRUE(toggle_state("TapToDraw"));
  EXPECT_TRUE(toggle_state("UseQVIcons"));
  EXPECT_FALSE(toggle_state("UseQVPerks"));
  // Flipped and flipped back: no change.
  press("PrefsWindow", "SwapDecks");
  press("PrefsWindow", "SwapDecks");
  press("PrefsWindow", "DoneButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(file_text("brevask.cfg"), settings);
  EXPECT_EQ(file_time("brevask.cfg"), settings_time);
}

TEST_F(PreferencesTest, NothingIsWrittenOnAFirstLaunchWithoutAChange) {
  launch();
  open_preferences();
  press("PrefsWindow", "DoneButton");
  EXPECT_TRUE(data_files().empty());
}

TEST_F(PreferencesTest, SwapExchangesThePilesAndIsSaved) {
  store_settings({{"deck_list", {"lantern"}}, {"active_deck", "lantern"}});
  launch();
  const QRect deck_pile = rect_of("DeckPile");
  const QRect discard_pile = rect_of("DiscardPile");
  open_preferences();
  press("PrefsWindow", "SwapDecks");
  // Nothing is applied before Done.
  EXPECT_FALSE(play()->is_swapped());
  press("PrefsWindow", "DoneButton");
  EXPECT_TRUE(play()->is_swapped());
  EXPECT_EQ(rect_of("DiscardPile").topLeft(), deck_pile.topLeft());
  // QRect::right() is left plus width minus 1, hence the + 1. With a discard pile from 100 to 149
  // and a deck pile 40 wide, the left edge must be 149 - 40 + 1 = 110, so that the right edges
  // meet.
  EXPECT_EQ(rect_of("DeckPile").left(), discard_pile.right() - deck_pile.width() + 1);
  EXPECT_EQ(read_json("brevask.cfg")["Decks"]["swap"], true);

  // The gestures follow the piles.
  script_draws({});
  drag_deck_card_to_discard();
  EXPECT_EQ(discards_on_disk("lantern").size(), 1u);
}

TEST_F(PreferencesTest, TapToDrawMakesAPressOnTheDeckADraw) {
  store_settings({{"deck_list", {"lantern"}}, {"active_deck", "lantern"}});
  launch();
  open_preferences();
  press("PrefsWindow", "TapToDraw");
  press("PrefsWindow", "DoneButton");
  EXPECT_TRUE(play()->is_tap_to_draw());
  EXPECT_FALSE(play_shows("DiscardHint"));
  EXPECT_EQ(read_json("brevask.cfg")["Decks"]["tap_to_draw"], true);
  tap(rect_of("DeckPile").center());
  EXPECT_EQ(discards_on_disk("lantern").size(), 1u);
}

TEST_F(PreferencesTest, QvIconsRedrawTheShownDiscardsWithQvImages) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST, LOWEST}); });
  store_settings({{"deck_list", {"lantern"}}, {"active_deck", "lantern"}});
  launch();
  // At index 1 of two discards the null card, drawn first, lies on top and the double beside it,
  // so both pictures can be checked. The index must still be 1 after the redraw.
  browse_to(1);
  ASSERT_TRUE(play_shows("SideDiscard"));
  EXPECT_EQ(play_element<CardFace>("TopDiscard")->main_texture(),
            platform::Texture("null_card.png"));
  open_preferences();
  press("PrefsWindow", "UseQVIcons");
  press("PrefsWindow", "DoneButton");
  EXPECT_EQ(play_element<CardFace>("TopDiscard")->main_texture(),
            platform::Texture("qv_null_card.png"));
  EXPECT_EQ(play_element<CardFace>("SideDiscard")->main_texture(),
            platform::Texture("qv_double_card.png"));
  EXPECT_EQ(play()->get_discard_index(), 1);
  EXPECT_EQ(read_json("brevask.cfg")["Decks"]["qv_icons"], true);
}

TEST_F(PreferencesTest, QvPerksLeaveTheActiveDeckAloneAndDecideLaterDefaultDecks) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST}); });
  store_settings({{"deck_list", {"lantern", "anchor"}}, {"active_deck", "lantern"}});
  launch();
  const std::string lantern = file_text("lantern.cfg");
  const int kinds = window_->shared_deck().get_card_data_count();
  open_preferences();
  press("PrefsWindow", "UseQVPerks");
  press("PrefsWindow", "DoneButton");
  EXPECT_EQ(shown(), "PlayWindow");
  // The perks count when a default deck is built. lantern already has its file and its cards, so
  // neither changes.
  EXPECT_EQ(file_text("lantern.cfg"), lantern);
  EXPECT_EQ(window_->shared_deck().get_card_data_count(), kinds);
  EXPECT_EQ(read_json("brevask.cfg")["Decks"]["qv_perks"], true);

  press_deck_bar("anchor");
  // If both defaults were equal, the next check would pass whatever the setting did. anchor was
  // not shown before this press, so its deck is built with the perks now on.
  ASSERT_NE(default_deck("anchor", true), default_deck("anchor", false));
  EXPECT_EQ(composition_on_disk("anchor"), default_deck("anchor", true));
}

}  // namespace
