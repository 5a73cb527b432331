// What start-up and loading do with files an earlier session could not finish or that broke:
// nothing the player had is lost, and the player is told once where it went.

#include <QAbstractButton>
#include <QLabel>
#include <string>
#include <vector>

#include "model/char_data.h"
#include "tests/app/app_flow_fixture.h"

namespace {

// Drives the whole application over a data folder seeded with leftover or damaged files, then
// checks both the folder and the note on the play screen. Files are written before the launch or
// before a switch of deck, because those are the moments the application reads them. A file that
// cannot be used ends up under its own name plus ".bad", and the note names both the deck and that
// file.
class KeptFileTest : public AppFlowTest {
 protected:
  QWidget* notice() const { return play_element("KeptFileNotice"); }
  QString notice_text() const { return play_element<QLabel>("KeptFileText")->text(); }
  static QString display(const char* name) {
    return QString::fromStdString(CharData::display_name(name));
  }
};

TEST_F(KeptFileTest, StartUpRemovesWhatInterruptedSavesLeftAndNothingElse) {
  store_settings({{"deck_list", {"lantern"}}, {"active_deck", "lantern"}});
  // The first two names extend a ".cfg" name and must go; "notes.tmp-abcdef" does not, so it has
  // to survive.
  for (const char* name : {"lantern.cfg.tmp-Ab12Cd", "brevask.cfg.tmp-000000", "notes.tmp-abcdef"})
    std::ofstream(data_dir_.file(name)) << "{";
  launch();
  EXPECT_EQ(data_files(),
            (std::vector<std::string>{"brevask.cfg", "lantern.cfg", "notes.tmp-abcdef"}));
}

TEST_F(KeptFileTest, ABrokenDeckFileIsNamedOnceOnThePlayScreenUntilDismissed) {
  // Lantern is active so that start-up loads its file; ten decks give the note many icons to keep
  // clear of.
  store_settings(
      {{"deck_list",
        {"lantern", "web", "anchor", "wing", "wave", "crown", "owl", "harp", "orb", "monsters"}},
       {"active_deck", "lantern"}});
  std::ofstream(data_dir_.file("lantern.cfg")) << "{\"DeckInfo\": ";
  launch();
  ASSERT_TRUE(data_dir_.has("lantern.cfg.bad"));
  ASSERT_TRUE(play_shows("KeptFileNotice"));
  EXPECT_TRUE(notice_text().contains(display("lantern")));
  EXPECT_TRUE(notice_text().contains("fresh deck"));
  EXPECT_TRUE(notice_text().contains("lantern.cfg.bad"));
  const QRect note = rect_of("KeptFileNotice");
  for (const char* element : {"MenuButton", "SaveNotice", "DeckPile", "DiscardPile"})
    EXPECT_FALSE(note.intersects(rect_of(element))) << element;
  // Icons sit in nested widgets, so their corners are mapped to the play screen before comparing;
  // hidden ones may overlap.
  for (DeckButton* button : play()->findChildren<DeckButton*>()) {
    const QRect icon(button->mapTo(play(), QPoint(0, 0)), button->size());
    EXPECT_FALSE(button->isVisible() && note.intersects(icon)) << button->get_deck().toStdString();
  }

  QTest::mouseClick(play_element<QAbstractButton>("DismissKeptFile"), Qt::LeftButton);
  EXPECT_FALSE(play_shows("KeptFileNotice"));
  // Leaving lantern and returning makes it load again.
  press_deck_bar("web");
  press_deck_bar("lantern");
  EXPECT_FALSE(play_shows("KeptFileNotice")) << "the new file is sound: said only once";

  // A deck file whose card kinds are sound keeps them: the note says so.
  prepare_deck("web", [](Deck& deck) { draw(deck, {LOWEST}); });
  // Lantern is active here, so the edit waits on disk until web is pressed.
  Json web = read_json("web.cfg");
  web["DeckInfo"].erase("remaining");
  write_json("web.cfg", web);
  press_deck_bar("web");
  ASSERT_TRUE(play_shows("KeptFileNotice"));
  EXPECT_TRUE(notice_text().contains(display("web")));
  EXPECT_TRUE(notice_text().contains("web.cfg.bad"));
  EXPECT_FALSE(notice_text().contains("lantern")) << "a dismissed note is not said again";
  EXPECT_EQ(play_text("DeckRemaining"), "20");
}

}  // namespace
