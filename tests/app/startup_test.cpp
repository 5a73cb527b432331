/*
 * Launches the window over prepared files and checks what it shows, holds in its shared deck and
 * leaves on disk. A test stores its settings and decks first, since launch() reads them, and
 * resets window_ before launching again. Two rules run through the cases: starting up leaves the
 * settings file as it was, and a stored name that cannot be used gives way to the first usable
 * deck in the list. Pressing the deck bar is what gets the settings written.
 */
#include <QPushButton>
#include <filesystem>

#include "tests/app/app_flow_fixture.h"
#include "ui/screen.h"
#include "ui/theme.h"

namespace {

using StartUpTest = AppFlowTest;

// Turns a stored JSON list into the type the window's lists have. An entry that is not a string
// makes get() throw, so a stray number left in the file fails the test instead of being skipped.
QStringList as_list(const nlohmann::ordered_json& names) {
  QStringList list;
  for (const auto& name : names) list.append(QString::fromStdString(name.get<std::string>()));
  return list;
}

TEST_F(StartUpTest, AFirstLaunchShowsNoDeckAndWritesNothing) {
  launch();
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_TRUE(deck_bar().isEmpty());
  EXPECT_FALSE(window_->get_active_deck());
  EXPECT_FALSE(window_->shared_deck().get_name());
  EXPECT_FALSE(play_shows("TopDeck"));
  EXPECT_EQ(play_text("DiscardCount"), "0 of 0");
  EXPECT_TRUE(data_files().empty());
}

// Start-up leaves the hidden screens unstyled; each looks as the table does once it is shown.
TEST_F(StartUpTest, AHiddenScreenTakesTheApplicationsStyleWhenFirstShown) {
  launch();
  for (const char* name : {"TopMenu", "ChooseWindow", "EditWindow", "PerksWindow"})
    EXPECT_FALSE(screen_as<Screen>(name)->is_styled()) << name;
  press("PlayWindow", "MenuButton");
  ASSERT_EQ(shown(), "TopMenu");
  EXPECT_TRUE(screen_as<Screen>("TopMenu")->is_styled());
  const auto* back = screen("TopMenu")->findChild<QPushButton*>(QStringLiteral("CancelTop"));
  EXPECT_EQ(back->font().pointSize(), theme::BODY_POINT_SIZE);
  EXPECT_GE(back->height(), theme::TOUCH_TARGET);
  // Showing one screen must style that one alone, so another that is still hidden is checked
  // again.
  EXPECT_FALSE(screen_as<Screen>("ChooseWindow")->is_styled());
}

TEST_F(StartUpTest, TheStoredActiveDeckIsLoadedFromItsFile) {
  // The two draws are made before the launch. A default deck starts with no discards, so finding
  // them afterwards shows that the stored file was read.
  prepare_deck("web", [](Deck& deck) { draw(deck, {LOWEST, LOWEST}); });
  store_settings({{"deck_list", {"anchor", "web"}}, {"active_deck", "web"}});
  launch();
  EXPECT_EQ(deck_bar(), QStringList({"anchor", "web"}));
  EXPECT_EQ(window_->get_active_deck(), QString("web"));
  EXPECT_EQ(window_->shared_deck().get_name(), "web");
  EXPECT_EQ(window_->shared_deck().get_discards(), std::vector<int>({DeckData::NULL_CARD, 3}));
  EXPECT_EQ(play_text("DiscardCount"), "2 of 2");
  // Only the active deck is loaded; the other chosen deck gets its file when it is first shown.
  EXPECT_FALSE(data_dir_.has("anchor.cfg"));
}

TEST_F(StartUpTest, AnActiveDeckWithoutAFileGetsItsDefaultDeckSaved) {
  // Only the settings are stored, so a web.cfg found later can only come from the launch itself.
  store_settings({{"deck_list", {"anchor", "web"}}, {"active_deck", "web"}});
  launch();
  ASSERT_TRUE(data_dir_.has("web.cfg"));
  EXPECT_EQ(composition_on_disk("web"), default_deck("web", false));
  EXPECT_TRUE(discards_on_disk("web").empty());
  EXPECT_EQ(play_text("DeckRemaining"), "20");
}

TEST_F(StartUpTest, AStaleActiveDeckGivesTheFirstChosenOneAndTheFileKeepsTheOldName) {
  store_settings({{"deck_list", {"anchor", "web"}}, {"active_deck", "lantern"}});
  const std::string stored = file_text("brevask.cfg");
  // The second run starts from the same untouched file, so it meets the stale name again and must
  // fall back to "anchor" in the same way.
  for (int run = 0; run < 2; ++run) {
    launch();
    EXPECT_EQ(window_->get_active_deck(), QString("anchor")) << "launch " << run;
    EXPECT_EQ(window_->shared_deck().get_name(), "anchor");
    EXPECT_EQ(file_text("brevask.cfg"), stored);
    EXPECT_FALSE(data_dir_.has("lantern.cfg"));
    window_.reset();
  }
}

TEST_F(StartUpTest, AnEmptyStoredListLeavesNoDeckActiveWhateverTheFileNames) {
  store_settings({{"deck_list", Json::array()}, {"active_deck", "web"}});
  launch();
  EXPECT_FALSE(window_->get_active_deck());
  EXPECT_FALSE(window_->shared_deck().get_name());
  EXPECT_TRUE(deck_bar().isEmpty());
  EXPECT_FALSE(data_dir_.has("web.cfg"));
}

TEST_F(StartUpTest, StoredQvPerksGiveANewDeckFileTheQvDefaultDeck) {
  store_settings({{"deck_list", {"lantern"}}, {"active_deck", "lantern"}, {"qv_perks", true}});
  launch();
  // Guards the checks below: if both default decks were equal, they would pass whatever the stored
  // perk setting did.
  ASSERT_NE(default_deck("lantern", true), default_deck("lantern", false));
  EXPECT_EQ(composition_on_disk("lantern"), default_deck("lantern", true));
  EXPECT_EQ(window_->shared_deck().get_card_data_count(),
            static_cast<int>(default_deck("lantern", true).size()));
}

TEST_F(StartUpTest, StoredPreferencesAreApplied) {
  store_settings({{"deck_list", {"lantern"}}, {"swap", true}, {"tap_to_draw", true}});
  launch();
  EXPECT_TRUE(play()->is_swapped());
  EXPECT_TRUE(play()->is_tap_to_draw());
  EXPECT_LT(rect_of("DiscardPile").left(), rect_of("DeckPile").left());
}

TEST_F(StartUpTest, StoredSwapFalseLeavesThePilesWhereTheyStand) {
  // This launch has no settings and only gives the place where the deck pile stands by default, to
  // compare with the one under a stored false.
  launch();
  const QRect deck_pile = rect_of("DeckPile");
  window_.reset();
  store_settings({{"deck_list", {"lantern"}}, {"swap", false}});
  launch();
  EXPECT_FALSE(play()->is_swapped());
  EXPECT_EQ(rect_of("DeckPile"), deck_pile);
  EXPECT_LT(rect_of("DeckPile").left(), rect_of("DiscardPile").left());
}

// Stored names become file names, so only roster names survive reading, once each and ten at
// most; none of the others ever reaches the disk.
TEST_F(StartUpTest, NamesThatAreNoRosterNamesAreDroppedAndNeverBecomeFiles) {
  // Of these 17 entries, five go as repeats or as no roster names, the number 12 among them.
  // Twelve good names remain, and the limit of ten then cuts "hammer" and "candle". The active
  // name is dropped too, so "anchor", the first one kept, takes its place.
  store_settings({{"deck_list",
                   {"../etc", "LANTERN", "anchor", "anchor", "", 12, "web", "lantern", "crown",
                    "owl", "lotus", "serpent", "comet", "harp", "raven", "hammer", "candle"}},
                  {"active_deck", "../etc"}});
  launch();
  const QStringList kept = {"anchor", "web",     "lantern", "crown", "owl",
                            "lotus",  "serpent", "comet",   "harp",  "raven"};
  EXPECT_EQ(window_->get_deck_list(), kept);
  EXPECT_EQ(deck_bar(), kept);
  EXPECT_EQ(window_->get_active_deck(), QString("anchor"));

  // The press makes the window write its settings, so the cleaned list can be read back from disk.
  // The launch brought anchor.cfg and the press web.cfg.
  press_deck_bar("web");
  EXPECT_EQ(as_list(read_json("brevask.cfg")["Decks"]["deck_list"]), kept);
  EXPECT_EQ(data_files(), std::vector<std::string>({"anchor.cfg", "brevask.cfg", "web.cfg"}));
  // Used as a file name, "../etc" would land one level above the data directory, so that place is
  // looked at separately.
  EXPECT_FALSE(std::filesystem::exists(data_dir_.path().parent_path() / "etc.cfg"));
}

TEST_F(StartUpTest, ANonRosterActiveDeckIsDroppedEvenWhenTheListHoldsItsLowerCaseName) {
  // Names are matched by exact case. Were "LANTERN" folded to lower case it would match the second
  // entry; instead the first one, "web", becomes active.
  store_settings({{"deck_list", {"web", "lantern"}}, {"active_deck", "LANTERN"}});
  launch();
  EXPECT_EQ(window_->get_active_deck(), QString("web"));
  EXPECT_FALSE(data_dir_.has("LANTERN.cfg"));
  EXPECT_FALSE(data_dir_.has("lantern.cfg"));
}

TEST_F(StartUpTest, PressingAnotherDeckOnTheDeckBarStoresItActive) {
  store_settings({{"deck_list", {"anchor", "web"}}, {"active_deck", "anchor"}, {"qv_icons", true}});
  launch();
  press_deck_bar("web");
  EXPECT_EQ(window_->get_active_deck(), QString("web"));
  EXPECT_EQ(window_->shared_deck().get_name(), "web");
  EXPECT_TRUE(data_dir_.has("web.cfg"));
  const Json stored = read_json("brevask.cfg")["Decks"];
  // The whole object is compared, so a missing or an extra key fails. The stored qv_icons must
  // survive the press, while the keys absent from the stored settings are written out with their
  // defaults.
  EXPECT_EQ(stored, Json({{"version", 2},
                          {"deck_list", {"anchor", "web"}},
                          {"active_deck", "web"},
                          {"swap", false},
                          {"tap_to_draw", false},
                          {"qv_icons", true},
                          {"qv_perks", false}}));
  // A fresh window has only the files to go by, so this shows that the choice outlives the one
  // that made it.
  window_.reset();
  launch();
  EXPECT_EQ(window_->get_active_deck(), QString("web"));
}

TEST_F(StartUpTest, PressingTheActiveDeckOnTheDeckBarWritesNothing) {
  prepare_deck("anchor", [](Deck& deck) { draw(deck, {LOWEST}); });
  store_settings({{"deck_list", {"anchor", "web"}}, {"active_deck", "anchor"}});
  launch();
  const std::string settings = file_text("brevask.cfg");
  // Equal text alone would not show a rewrite with the same content, so the file times are
  // compared as well.
  const auto settings_time = file_time("brevask.cfg");
  const auto deck_time = file_time("anchor.cfg");
  press_deck_bar("anchor");
  EXPECT_EQ(file_text("brevask.cfg"), settings);
  EXPECT_EQ(file_time("brevask.cfg"), settings_time);
  EXPECT_EQ(file_time("anchor.cfg"), deck_time);
  // The card drawn before the launch still counts, so the press did not replace the deck with a
  // new one.
  EXPECT_EQ(window_->shared_deck().get_discard_count(), 1);
  EXPECT_EQ(shown(), "PlayWindow");
}

// The build's images are complete, so the window carries the images' notice but hides it.
TEST_F(StartUpTest, CompleteImagesLeaveTheImagesNoticeHidden) {
  launch();
  const QWidget* notice = screen("AssetNotice");
  // The notice has to exist though it is hidden; a window without one would otherwise be taken for
  // a pass.
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->isVisible());
  EXPECT_EQ(window_->visible_screen_count(), 1);
}

}  // namespace
