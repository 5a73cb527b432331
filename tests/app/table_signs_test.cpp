// What the table tells a player without a hover: the active deck's name, what the pile's number
// counts, and a short line after every change that is not a draw, which fades by itself.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <functional>
#include <string>

#include "tests/app/keyboard_fixture.h"
#include "tests/support/layout_check.h"
#include "ui/announcer.h"
#include "ui/play/play_constants.h"
#include "ui/play/play_window.h"
#include "ui/play/table_sign.h"

namespace {

class TableSignsTest : public KeyboardFixture {
 protected:
  TableSign* sign() const { return screen("PlayWindow")->findChild<TableSign*>("TableSign"); }
  QString spoken() const { return Announcer::of(window.get())->last_line(); }
  int left_to_draw() { return window->shared_deck().get_draw_count(); }

  void from_shuffle_menu(const char* command) {
    drop_shown_discard_on_deck();
    press("ShuffleMenu", command);
  }
};

struct SignCase {
  const char* what;
  std::function<void()> act;
  // The line, given the cards left to draw afterwards.
  std::function<QString(int)> line;
};

// Lantern's discard pile holds its active card and, newest, its null card.
TEST_F(TableSignsTest, EveryChangeButADrawLeavesALineThatIsSaidAndFades) {
  const SignCase cases[] = {
      {"put on top", [this] { from_shuffle_menu("PutOnTop"); },
       [](int) { return QStringLiteral("Put on top: it is the next card"); }},
      {"put on the bottom", [this] { from_shuffle_menu("PutOnBottom"); },
       [](int) { return QStringLiteral("Put at the bottom: it is the last card"); }},
      {"undo", [this] { from_shuffle_menu("UndoCard"); },
       [](int left) { return QStringLiteral("Draw taken back: %1 cards left").arg(left); }},
      {"a shuffle that waited for the active cards",
       [this] {
         from_shuffle_menu("ShuffleDeck");
         press("ActiveWindow", "DoneButton");
       },
       [](int left) { return QStringLiteral("Shuffled: %1 cards").arg(left); }},
      {"a curse shuffled in",
       [this] {
         press("PlayWindow", "DeckCurses");
         press("CurseWindow", "YesButton");
       },
       [](int) { return QStringLiteral("Curse added and shuffled in"); }},
      {"a curse as the sixth card",
       [this] {
         press("PlayWindow", "DeckCurses");
         press("CurseWindow", "SixthButton");
       },
       [](int) { return QStringLiteral("Curse added as the sixth card"); }},
      {"a bless",
       [this] {
         press("PlayWindow", "DeckBlesses");
         press("BlessWindow", "YesButton");
       },
       [](int) { return QStringLiteral("Bless added and shuffled in"); }},
      {"the end of round",
       [this] {
         press("PlayWindow", "MenuButton");
         press("TopMenu", "EndButton");
         press("EndRoundWindow", "YesButton");
         press("ActiveWindow", "DoneButton");
       },
       [](int) { return QStringLiteral("End of round: shuffled Lantern"); }},
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.what);
    launch_at_table();
    c.act();
    ASSERT_EQ(shown(), "PlayWindow");
    const QString line = c.line(left_to_draw());
    EXPECT_TRUE(sign()->isVisible());
    EXPECT_EQ(sign()->text(), line);
    EXPECT_EQ(spoken(), line);
    // It stays a while, then is gone without a press.
    run_frames(play::SIGN_SECONDS - play::SIGN_FADE_SECONDS - 0.1);
    EXPECT_TRUE(sign()->isVisible());
    run_frames(play::SIGN_FADE_SECONDS + 0.2);
    EXPECT_FALSE(sign()->isVisible());
  }
}

TEST_F(TableSignsTest, ALineNeverStandsInTheWayOfAControl) {
  launch_at_table();
  from_shuffle_menu("UndoCard");
  ASSERT_TRUE(sign()->isVisible());
  EXPECT_TRUE(sign()->testAttribute(Qt::WA_TransparentForMouseEvents));
  QWidget* play = screen("PlayWindow");
  const QRect place(sign()->mapTo(play, QPoint(0, 0)), sign()->size());
  for (const QAbstractButton* button : play->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(play)) continue;
    EXPECT_FALSE(place.intersects(QRect(button->mapTo(play, QPoint(0, 0)), button->size())))
        << button->objectName().toStdString();
  }
}

// Ten decks shuffled at the end of a round make a long line; in the smallest window it wraps and
// gives up size rather than be cut.
TEST_F(TableSignsTest, ALongLineStaysWholeInTheSmallestWindow) {
  launch_at_table();
  window->resize(Brevask::MINIMUM_SIZE);
  QApplication::processEvents();
  auto* play = screen_as<PlayWindow>("PlayWindow");
  play->show_sign(
      QStringLiteral("End of round: shuffled Lantern, Anchor, Hourglass, Crown, "
                     "Feather, Compass, Owl, Lotus, Serpent, Crescent"));
  QApplication::processEvents();
  EXPECT_FALSE(layout_check::text_is_cut(sign()));
}

TEST_F(TableSignsTest, TheTableNamesItsDeckAndWhatItCountsAndHidesCountersOfNoDeck) {
  launch_at_table();
  QWidget* play = screen("PlayWindow");
  const auto* name = play->findChild<QLabel*>("ActiveDeckName");
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->isVisible());
  EXPECT_EQ(name->text(), QStringLiteral("Lantern"));
  EXPECT_TRUE(play->findChild<QLabel*>("RemainingCaption")->isVisible());
  EXPECT_EQ(play->findChild<QLabel*>("RemainingCaption")->text(), QStringLiteral("left"));
  const QWidget* faded = play->findChild<QWidget*>("UnusedActive");
  EXPECT_FALSE(faded->toolTip().isEmpty());
  EXPECT_FALSE(faded->accessibleDescription().isEmpty());

  // With one row of icons, each deck's name stands under its button.
  QStringList under;
  for (const QLabel* bar_name : play->findChildren<QLabel*>("DeckBarName")) {
    if (bar_name->isVisibleTo(play)) under.append(bar_name->text());
  }
  EXPECT_EQ(under, QStringList({"Lantern", "Anchor"}));
  press_deck_bar(QStringLiteral("anchor"));
  EXPECT_EQ(name->text(), QStringLiteral("Anchor"));

  remove_files();
  launch();
  play = screen("PlayWindow");
  for (const char* counter : {"DeckCurses", "DeckRemaining", "DeckBlesses", "DiscardCount"})
    EXPECT_FALSE(play->findChild<QWidget*>(counter)->isVisibleTo(play)) << counter;
  EXPECT_TRUE(play->findChild<QLabel*>("ActiveDeckName")->text().isEmpty());
}

}  // namespace
