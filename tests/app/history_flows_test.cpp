// The history on the real application: every kind of change is taken back and redone with every
// file of the table byte for byte as it was, in the same run and after a restart.
#include <sys/resource.h>
#include <QLabel>
#include <QPushButton>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "tests/app/editor_flow_fixture.h"
#include "ui/announcer.h"
#include "ui/history/draw_log_window.h"
#include "ui/history/history_window.h"
#include "ui/history/step_words.h"

namespace {

// Wing's active card by its id in the deck: launch_table sets its count to two, and the DeckEdited
// case takes one away on its editor row.
constexpr int WING_ACTIVE = 9;
using Files = std::map<std::string, std::string>;

// The lambdas in STEP_CASES and the free helpers below are not members and reach the fixture
// through a reference, so each name they use has to be made public here.
class HistoryFlowTest : public EditorFlowFixture {
 public:
  // What the table of steps below presses.
  using AppFlowTest::browse_to;
  using AppFlowTest::choose;
  using AppFlowTest::drag_deck_card_to_discard;
  using AppFlowTest::drop_shown_discard_on_deck;
  using AppFlowTest::press_deck_bar;
  using AppTest::press;
  using AppTest::window_;
  using EditorFlowFixture::open_editor;
  using EditorFlowFixture::open_perk_list;
  using EditorFlowFixture::press_row;
  using EditorFlowFixture::tick;

 protected:
  // Wing has two active cards drawn and in play and a null under them; anchor and web have
  // drawn a null, so an end of round shuffles all three.
  void launch_table() {
    // The count is raised before the shuffle and the draws, so that both active cards are there
    // for the two HIGHEST draws to find.
    prepare_deck("wing", [](Deck& deck) {
      deck.get_card(WING_ACTIVE)->count = 2;
      deck.shuffle(0);
      draw(deck, {HIGHEST, HIGHEST, LOWEST});
    });
    for (const char* name : {"anchor", "web"})
      prepare_deck(name, [](Deck& deck) { draw(deck, {LOWEST, HIGHEST}); });
    launch_with({"wing", "anchor", "web"});
    script_draws({});
  }

  // The old window is destroyed before the new one starts, so the two never work on the same data
  // folder together, and the new one knows only what the files tell it.
  void relaunch() {
    window_.reset();
    launch();
  }

  // Every file of the table: the deck files, the settings and the perk files.
  Files table_files() const {
    // Maps each file name to its whole text, so comparing two of these maps notices a file added
    // or removed as well as a changed byte. Files that History::is_table_file turns down stay out
    // of the comparison.
    Files files;
    for (const std::string& name : data_files()) {
      if (History::is_table_file(name)) files[name] = file_text(name);
    }
    return files;
  }

  // Position of the newest step. The difference between two readings is the number of steps made
  // in between.
  int newest() { return window_->table_history()->newest_position(); }

  // The shown deck is the one its file holds, as a fresh load of it would be.
  void expect_table_shows_files() {
    // A failed ASSERT in a helper leaves only the helper: the calling test records the failure and
    // carries on.
    ASSERT_EQ(shown(), "PlayWindow");
    if (const auto& name = window_->shared_deck().get_name()) {
      const std::unique_ptr<Deck> stored = load_from_disk(*name);
      EXPECT_TRUE(stored->same_state_as(window_->shared_deck())) << *name;
      const int count = stored->get_discard_count();
      // QString::arg fills both places with the same number, so a deck with two discards must read
      // "2 of 2".
      EXPECT_EQ(play_text("DiscardCount"), QString("%1 of %1").arg(count));
    }
    EXPECT_EQ(deck_bar().size(), window_->get_deck_list().size());
  }

  QString last_said() const { return Announcer::of(window_.get())->last_line(); }
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The action takes the fixture as an argument because the table is built before any fixture
// exists.
struct StepCase {
  const char* name;
  std::function<void(HistoryFlowTest&)> act;
};

class EveryStepTest : public HistoryFlowTest, public ::testing::WithParamInterface<StepCase> {};

// Takes two snapshots of the files, around the action, and moves between them: back and forward in
// one run, then back and forward again with a restart before each move. The second restart comes
// after a take-back, so steps waiting to be redone must outlive the process too.
TEST_P(EveryStepTest, IsTakenBackAndRedoneByteForByteAlsoAfterARestart) {
  launch_table();
  const Files before = table_files();
  const int start = newest();
  GetParam().act(*this);
  // Cases that work in the editor may end there. Leaving it comes before the second snapshot, so
  // that whatever Done writes belongs to the step.
  if (shown() == "EditWindow") press("EditWindow", "Done");
  ASSERT_EQ(shown(), "PlayWindow");
  const Files after = table_files();
  // If the action changed nothing, every later comparison of files would hold without proving
  // anything.
  ASSERT_NE(after, before) << "the step changed no file";
  // One action may make more than one step, so the number is measured and the whole action is
  // taken back together. The announcement checked below allows for one step or two; a case that
  // makes three needs that check widened.
  const int steps = newest() - start;
  ASSERT_GE(steps, 1);
  const StepFacts newest_facts = window_->table_history()->step_at(newest())->facts;
  // Draws are left out of this check. For any other kind, the last line spoken must be the
  // sentence of the newest step.
  if (newest_facts.kind != StepKind::DRAW) {
    EXPECT_EQ(last_said(), step_words::said(newest_facts));
  }

  ASSERT_TRUE(window_->take_back(steps));
  EXPECT_EQ(table_files(), before);
  expect_table_shows_files();
  EXPECT_TRUE(last_said().startsWith(steps == 1 ? "Taken back: " : "Taken back 2 steps"))
      << last_said().toStdString();
  ASSERT_TRUE(window_->redo(steps));
  EXPECT_EQ(table_files(), after);
  expect_table_shows_files();

  relaunch();
  ASSERT_TRUE(window_->take_back(steps));
  EXPECT_EQ(table_files(), before);
  expect_table_shows_files();
  relaunch();
  ASSERT_TRUE(window_->redo(steps));
  EXPECT_EQ(table_files(), after);
  expect_table_shows_files();
}

// The menu opens when the shown discard is dropped on the deck, so the deck on the table needs at
// least one discard.
void shuffle_menu(HistoryFlowTest& test, const char* command) {
  test.drop_shown_discard_on_deck();
  test.press("ShuffleMenu", command);
}

// ActiveWindow must be open already: the cases reach it from the ActiveCount counter or by asking
// for a full shuffle.
void confirm_one_active_card_fewer(HistoryFlowTest& test) {
  test.press("ActiveWindow", "MinusButton");
  test.press("ActiveWindow", "DoneButton");
}

// A counter of the table opens its dialog, and the dialog's button adds the card.
StepCase added_by(const char* name, const char* counter, const char* dialog, const char* button) {
  // The names are captured by value because the lambda outlives this call. Only the pointers are
  // copied, so callers must pass strings that last, such as literals.
  return {name, [=](HistoryFlowTest& t) {
            t.press("PlayWindow", counter);
            t.press(dialog, button);
          }};
}

// Each action starts from launch_table, with Wing on the table.
const StepCase STEP_CASES[] = {
    {"DrawByDrag", [](HistoryFlowTest& t) { t.drag_deck_card_to_discard(); }},
    {"Draw", [](HistoryFlowTest& t) { t.window_->draw_cards(1); }},
    {"FullShuffleAfterTheActiveCount",
     [](HistoryFlowTest& t) {
       // For Wing, the full shuffle asks for the active count first, and the answer completes it.
       // Anchor, used in a later test, shuffles without that question.
       shuffle_menu(t, "ShuffleDeck");
       confirm_one_active_card_fewer(t);
     }},
    {"PartialShuffle",
     [](HistoryFlowTest& t) {
       t.press("PlayWindow", "ActiveCount");
       confirm_one_active_card_fewer(t);
       // Index 0 is the newest discard, so the menu is opened here from an older one.
       t.browse_to(1);
       shuffle_menu(t, "PartialButton");
     }},
    {"UndoDraw", [](HistoryFlowTest& t) { shuffle_menu(t, "UndoCard"); }},
    {"PutOnTop", [](HistoryFlowTest& t) { shuffle_menu(t, "PutOnTop"); }},
    {"PutOnBottom", [](HistoryFlowTest& t) { shuffle_menu(t, "PutOnBottom"); }},
    added_by("Curse", "DeckCurses", "CurseWindow", "YesButton"),
    added_by("CurseSixth", "DeckCurses", "CurseWindow", "SixthButton"),
    added_by("Bless", "DeckBlesses", "BlessWindow", "YesButton"),
    {"ActiveCountConfirmed",
     [](HistoryFlowTest& t) {
       t.press("PlayWindow", "ActiveCount");
       confirm_one_active_card_fewer(t);
     }},
    {"EndOfRound",
     [](HistoryFlowTest& t) {
       t.press("PlayWindow", "MenuButton");
       t.press("TopMenu", "EndButton");
       t.press("EndRoundWindow", "YesButton");
       t.press("ActiveWindow", "DoneButton");
     }},
    {"DecksChosenAndRemoved",
     [](HistoryFlowTest& t) {
       // The table held wing, anchor and web, so this one choice adds lantern, keeps web and
       // removes the other two.
       t.choose({"lantern", "web"});
     }},
    {"DeckSwitched", [](HistoryFlowTest& t) { t.press_deck_bar("anchor"); }},
    {"DeckEdited",
     [](HistoryFlowTest& t) {
       t.open_editor();
       t.press_row(DeckData::NULL_CURSE, "PlusButton");
       t.press_row(WING_ACTIVE, "MinusButton");
     }},
    {"DeckReset",
     [](HistoryFlowTest& t) {
       t.open_editor();
       t.press("EditWindow", "Reset");
       t.press("ResetWindow", "YesButton");
     }},
    {"RebuiltFromPerks",
     [](HistoryFlowTest& t) {
       t.open_perk_list();
       t.tick(0, 1);
       t.press("PerksWindow", "Done");
     }},
    {"PreferenceChanged",
     [](HistoryFlowTest& t) {
       t.press("PlayWindow", "MenuButton");
       t.press("TopMenu", "Preferences");
       t.press("PrefsWindow", "SwapDecks");
       t.press("PrefsWindow", "UseQVIcons");
       t.press("PrefsWindow", "DoneButton");
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, EveryStepTest, ::testing::ValuesIn(STEP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The discard browsed when the step was made is shown again; a redo shows the newest.
TEST_F(HistoryFlowTest, TakingBackAFullShuffleShowsTheSameDiscardsAsBeforeIt) {
  launch_table();
  press_deck_bar("anchor");
  // More discards are drawn so that index 2 exists. It differs from the 0 shown after a redo,
  // which tells a restored place from a default one.
  window_->draw_cards(3);
  browse_to(2);
  const QString count = play_text("DiscardCount");
  const std::vector<int> discards = window_->shared_deck().get_discards();
  shuffle_menu(*this, "ShuffleDeck");
  ASSERT_EQ(window_->shared_deck().get_discard_count(), 0);
  ASSERT_TRUE(window_->take_back());
  EXPECT_EQ(window_->shared_deck().get_discards(), discards);
  EXPECT_EQ(play_text("DiscardCount"), count);
  EXPECT_EQ(play()->get_discard_index(), 2);
  EXPECT_TRUE(play_shows("TopDiscard"));
  EXPECT_TRUE(play_shows("NeedShuffle"));

  // Going forward and back once more shows that the redo did not overwrite the stored place with
  // its own.
  ASSERT_TRUE(window_->redo());
  ASSERT_TRUE(window_->take_back());
  EXPECT_EQ(play()->get_discard_index(), 2) << "the place is kept with the step";
  relaunch();
  ASSERT_TRUE(window_->redo());
  EXPECT_EQ(play()->get_discard_index(), 0);
  ASSERT_TRUE(window_->take_back());
  EXPECT_EQ(play()->get_discard_index(), 2) << "and read back from the history's files";
}

TEST_F(HistoryFlowTest, KeysAndTheButtonTakeBackAndRedoAndUndoDrawKeepsItsOwnKey) {
  launch_table();
  const Files start = table_files();
  window_->draw_cards(1);
  const Files drawn = table_files();
  QTest::keyClick(play(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(table_files(), start);
  QTest::keyClick(play(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(table_files(), drawn);
  press("PlayWindow", "TakeBackButton");
  EXPECT_EQ(table_files(), start);
  QTest::keyClick(play(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(table_files(), drawn);

  // Plain U is a change of its own, not a move through the history: it removes one discard and is
  // announced as an undone draw.
  const int discards = window_->shared_deck().get_discard_count();
  QTest::keyClick(play(), Qt::Key_U);
  EXPECT_EQ(window_->shared_deck().get_discard_count(), discards - 1);
  EXPECT_TRUE(last_said().contains("Undid the draw")) << last_said().toStdString();
}

// The flip of the card just drawn belongs to the table before the take-back: it ends at once,
// and the frames still to come change nothing of the table brought back.
TEST_F(HistoryFlowTest, ATakeBackDuringTheFlipEndsTheFlipFirst) {
  launch_table();
  const Files start = table_files();
  Pointer pointer(play());
  pointer.press(rect_of("TopDeck").center());
  pointer.move(rect_of("TopDiscard").center());
  pointer.release(rect_of("TopDiscard").center());
  // One frame is enough to start the flip and too short to finish it.
  window_->advance_frame(1.0 / 60.0);
  ASSERT_EQ(play()->animating(), AnimationKind::ANIMATE_FLIP);

  press("PlayWindow", "TakeBackButton");
  EXPECT_EQ(play()->animating(), AnimationKind::ANIMATE_NONE);
  EXPECT_FALSE(play_shows("DragCard"));
  EXPECT_EQ(table_files(), start);
  const QString shown_count = play_text("DiscardCount");
  // A full second of frames gives anything left over from the flip time to show itself.
  run_frames(1.0);
  EXPECT_EQ(play_text("DiscardCount"), shown_count);
  expect_table_shows_files();
}

TEST_F(HistoryFlowTest, ANewChangeAfterATakeBackDropsTheRedoAndNothingLeftSaysSo) {
  launch_table();
  // Two draws with one taken back leave one step to redo, which the blessing must then discard.
  window_->draw_cards(2);
  ASSERT_TRUE(window_->take_back());
  press("PlayWindow", "DeckBlesses");
  press("BlessWindow", "YesButton");
  EXPECT_FALSE(window_->redo());
  EXPECT_EQ(last_said(), "Nothing to redo");
}

TEST_F(HistoryFlowTest, TheHistoryScreenTakesTheTableBackToJustBeforeATappedStep) {
  launch_table();
  const Files start = table_files();
  window_->draw_cards(1);
  const Files one = table_files();
  window_->draw_cards(2);
  press("PlayWindow", "MenuButton");
  press("TopMenu", "HistoryButton");
  ASSERT_EQ(shown(), "HistoryWindow");
  auto* history = screen_as<HistoryWindow>("HistoryWindow");
  // One draw and then two make three steps, listed with the newest first.
  ASSERT_EQ(history->shown_rows(), 3);
  const auto rows = history->findChildren<QPushButton*>("HistoryStep");
  EXPECT_TRUE(rows.front()->text().startsWith("Drew ")) << rows.front()->text().toStdString();
  EXPECT_TRUE(rows.front()->text().endsWith(" from Wing"));

  // Going back to just before row n takes back n + 1 steps: row 1 asks about two, row 2 about
  // three. Of the three draws the first remains, which is the snapshot named one.
  QTest::mouseClick(rows[1], Qt::LeftButton);
  const auto* question = history->findChild<QWidget*>("HistoryQuestion");
  ASSERT_FALSE(question->isHidden());
  EXPECT_TRUE(last_said().startsWith("Take back 2 steps")) << last_said().toStdString();
  press("HistoryWindow", "TakeBackNo");
  EXPECT_TRUE(question->isHidden());
  EXPECT_EQ(shown(), "HistoryWindow");

  history->ask_back_to(2);
  EXPECT_TRUE(last_said().startsWith("Take back 3 steps")) << last_said().toStdString();
  history->ask_back_to(1);
  press("HistoryWindow", "TakeBackYes");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_EQ(table_files(), one);

  press("PlayWindow", "MenuButton");
  press("TopMenu", "HistoryButton");
  // One draw is left after the take-back and the redo brings back a second, so taking back two
  // steps reaches the start.
  press("HistoryWindow", "RedoButton");
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_NE(table_files(), one);
  ASSERT_TRUE(window_->take_back(2));
  EXPECT_EQ(table_files(), start);
}

TEST_F(HistoryFlowTest, ABrokenHistoryIsSetAsideOnceAndPlayGoesOn) {
  launch_table();
  window_->draw_cards(2);
  // The window is closed first, so the log is damaged between runs and not under a running
  // history.
  window_.reset();
  std::ofstream(data_dir_.file("history") / "000001.log", std::ios::app) << "\x01garbage\n";
  launch();
  EXPECT_FALSE(window_->take_back());
  EXPECT_TRUE(play_shows("KeptFileNotice"));
  EXPECT_TRUE(play_element<QLabel>("KeptFileText")->text().contains("000001.log.bad"));
  // The notice is dismissed so that the last check can tell whether it comes back.
  press("KeptFileNotice", "DismissKeptFile");
  const Files before = table_files();
  window_->draw_cards(1);
  EXPECT_TRUE(window_->take_back());
  EXPECT_EQ(table_files(), before);
  EXPECT_FALSE(play_shows("KeptFileNotice")) << "told once";
}

// Files may grow no larger than a few bytes while it lives, for root as for anyone: every write
// of a whole file fails as on a full disk.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process. With the signal ignored, a write beyond the limit fails
    // with an error the application can handle.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights.
    small.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    // The handler comes back after the limit, so no write can meet the small limit with the signal
    // active again.
    std::signal(SIGXFSZ, old_handler_);
  }
  // A copy would restore the limit and the handler a second time, perhaps while another limit is
  // in force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

TEST_F(HistoryFlowTest, ATakeBackThatCannotWriteChangesNothingAndShowsTheNotice) {
  launch_table();
  choose({"anchor", "web"});
  const Files chosen = table_files();
  {
    // The guard needs a name, as an unnamed temporary would be destroyed before the take-back
    // runs. The block ends its life before the second attempt, which has to write.
    const FileSizeLimit full_disk;
    EXPECT_FALSE(window_->take_back());
  }
  EXPECT_EQ(table_files(), chosen) << "neither brevask.cfg nor a deck file changed";
  EXPECT_EQ(window_->get_deck_list(), QStringList({"anchor", "web"}));
  EXPECT_TRUE(play_shows("SaveNotice"));
  // The failed attempt used up no step: this call takes back the same choice of decks.
  EXPECT_TRUE(window_->take_back());
  EXPECT_FALSE(play_shows("SaveNotice")) << "saving works again";
  EXPECT_EQ(window_->get_deck_list(), QStringList({"wing", "anchor", "web"}));
}

TEST_F(HistoryFlowTest, TheDrawLogShowsEachDecksDrawsAgainstTheOddsUntilANewScenario) {
  launch_table();
  press_deck_bar("anchor");
  window_->draw_cards(2);
  shuffle_menu(*this, "ShuffleDeck");
  window_->draw_cards(1);
  press("PlayWindow", "MenuButton");
  press("TopMenu", "HistoryButton");
  press("HistoryWindow", "DrawLogButton");
  ASSERT_EQ(shown(), "DrawLogWindow");
  auto* log = screen_as<DrawLogWindow>("DrawLogWindow");
  // Only Anchor has drawn since the launch, so it alone has a summary. Its three cards are the two
  // before the shuffle and the one after; the draws that prepared the decks do not count.
  ASSERT_EQ(log->summaries().size(), 1);
  const QString summary = log->summaries().front();
  EXPECT_TRUE(summary.startsWith("Anchor: 3 cards drawn.")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("Misses: ")) << summary.toStdString();
  EXPECT_TRUE(summary.contains(" expected")) << summary.toStdString();
  const auto shown_in_log = [log](const char* name) {
    QList<QWidget*> shown;
    // findChildren also returns hidden widgets, so those not visible within the log are filtered
    // out before counting.
    for (QWidget* widget : log->findChildren<QWidget*>(name)) {
      if (widget->isVisibleTo(log)) shown.append(widget);
    }
    return shown;
  };
  const auto cards = shown_in_log("DrawnCard");
  ASSERT_EQ(cards.size(), 3);
  EXPECT_EQ(shown_in_log("ShuffleMark").size(), 1);
  EXPECT_FALSE(cards.front()->accessibleName().isEmpty());

  const Files before = table_files();
  press("DrawLogWindow", "NewScenario");
  EXPECT_TRUE(log->summaries().isEmpty());
  EXPECT_TRUE(shown_in_log("DrawnCard").isEmpty());
  EXPECT_EQ(table_files(), before) << "a new scenario changes no file of the table";
  press("DrawLogWindow", "DrawLogBack");
  EXPECT_EQ(shown(), "PlayWindow");
  // Clearing the draw log leaves the steps alone, so the last draw can still be taken back.
  EXPECT_TRUE(window_->take_back()) << "the history keeps its steps";
}

}  // namespace
