// What the table tells a player without a hover: the active deck's name, what the pile's number
// counts, and a short line after every change that is not a draw, which fades by itself.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <functional>
#include <string>

#include "model/history.h"
#include "tests/app/keyboard_fixture.h"
#include "tests/support/layout_check.h"
#include "ui/announcer.h"
#include "ui/common/play_constants.h"
#include "ui/history/step_words.h"
#include "ui/play/play_window.h"
#include "ui/play/table_sign.h"

namespace {

class TableSignsTest : public KeyboardFixture {
 protected:
  TableSign* sign() const { return screen("PlayWindow")->findChild<TableSign*>("TableSign"); }
  QString spoken() const { return Announcer::of(window_.get())->last_line(); }
  const HistoryStep* newest_step() {
    History* history = window_->table_history();
    return history ? history->step_at(history->newest_position()) : nullptr;
  }

  void from_shuffle_menu(const char* command) {
    drop_shown_discard_on_deck();
    press("ShuffleMenu", command);
  }
};

struct SignCase {
  const char* what;
  std::function<void()> act;
  StepKind kind;
};

// One change, one line: the sign shows the words the history keeps for the step, and that line
// is what the screen reader was told. Lantern's discard pile holds its active card and, newest,
// its null card.
TEST_F(TableSignsTest, EveryChangeButADrawLeavesTheStepsLineWhichIsSaidAndFades) {
  const SignCase cases[] = {
      {"put on top", [this] { from_shuffle_menu("PutOnTop"); }, StepKind::PUT_ON_TOP},
      {"put on the bottom", [this] { from_shuffle_menu("PutOnBottom"); }, StepKind::PUT_ON_BOTTOM},
      {"undo", [this] { from_shuffle_menu("UndoCard"); }, StepKind::UNDO_DRAW},
      {"a shuffle that waited for the active cards",
       [this] {
         from_shuffle_menu("ShuffleDeck");
         press("ActiveWindow", "DoneButton");
       },
       StepKind::SHUFFLE},
      {"a curse shuffled in",
       [this] {
         press("PlayWindow", "DeckCurses");
         press("CurseWindow", "YesButton");
       },
       StepKind::CURSE},
      {"a curse as the sixth card",
       [this] {
         press("PlayWindow", "DeckCurses");
         press("CurseWindow", "SixthButton");
       },
       StepKind::CURSE_SIXTH},
      {"a bless",
       [this] {
         press("PlayWindow", "DeckBlesses");
         press("BlessWindow", "YesButton");
       },
       StepKind::BLESS},
      {"the end of round",
       [this] {
         press("PlayWindow", "MenuButton");
         press("TopMenu", "EndButton");
         press("EndRoundWindow", "YesButton");
         press("ActiveWindow", "DoneButton");
       },
       StepKind::END_OF_ROUND},
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.what);
    window_.reset();
    remove_files();
    launch_at_table();
    c.act();
    ASSERT_EQ(shown(), "PlayWindow");
    const HistoryStep* step = newest_step();
    ASSERT_NE(step, nullptr);
    const StepFacts facts = step->facts;
    ASSERT_EQ(facts.kind, c.kind);
    const QString line = step_words::of(facts);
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

// A take-back changes the table too, and says so on it in the same way.
TEST_F(TableSignsTest, ATakeBackAndARedoLeaveTheirLine) {
  launch_at_table();
  from_shuffle_menu("PutOnTop");
  const HistoryStep* step = newest_step();
  ASSERT_NE(step, nullptr);
  const StepFacts facts = step->facts;
  run_frames(play::SIGN_SECONDS + 0.2);
  ASSERT_TRUE(window_->take_back(1));
  EXPECT_TRUE(sign()->isVisible());
  EXPECT_EQ(sign()->text(), step_words::taken_back(facts));
  EXPECT_EQ(spoken(), sign()->text());
  ASSERT_TRUE(window_->redo(1));
  EXPECT_EQ(sign()->text(), step_words::redone(facts));
  EXPECT_EQ(spoken(), sign()->text());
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

// A take-back of many steps makes a long line; in the smallest window it wraps and gives up size
// rather than be cut.
TEST_F(TableSignsTest, ALongLineStaysWholeInTheSmallestWindow) {
  launch_at_table();
  window_->resize(Brevask::MINIMUM_SIZE);
  QApplication::processEvents();
  auto* play = screen_as<PlayWindow>("PlayWindow");
  play->show_sign(
      QStringLiteral("Taken back 12 steps, to just before: Set Hourglass to 3 active cards in "
                     "play"));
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
