/*
 * Drives the whole application through its buttons and reads the result from the widgets, found by
 * object name. Deck files are prepared before launch_with(), since the application meets them as
 * the state an earlier session left. After that a test opens its screen by pressing buttons, acts
 * on it and compares labels, badges, tile offsets and row positions. Shakes, the row highlight and
 * the held step button are followed by handing frames to the window, so those checks count frames
 * and not real time.
 */
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "model/char_data.h"
#include "tests/app/editor_flow_fixture.h"
#include "ui/common/card_face.h"
#include "ui/common/deck_heading.h"
#include "ui/dialogs/choose_window.h"
#include "ui/dialogs/deck_tile.h"
#include "ui/editor/add_card_window.h"
#include "ui/editor/row_highlight.h"

namespace {

// Card ids that serve as row numbers too: row(), press_row() and row_count() take them, and a
// deck's ids start at 0.
constexpr int CURSE_ID = DeckData::NULL_CURSE;
constexpr int MINUS1_ID = 5;
constexpr int PLUS0_ID = 6;

// What the dialogs and the editor tell a player who has no one to explain them: the names of
// the decks, the card a command acts on and the row an addition touched.
class DialogGuidanceTest : public EditorFlowFixture {
 protected:
  QString text_of(const char* screen_name, const char* label) const {
    return screen(screen_name)->findChild<QLabel*>(QString::fromLatin1(label))->text();
  }

  // Reads the element's own hidden state, not whether it is on screen: a child that was not hidden
  // itself still counts as shown while its screen is hidden. The element must exist, as the result
  // of the search is used unchecked.
  bool shows(const char* screen_name, const char* element) const {
    return !screen(screen_name)->findChild<QWidget*>(QString::fromLatin1(element))->isHidden();
  }

  // Chooser --------------------------------------------------------------------------------

  void open_chooser() {
    press("PlayWindow", "MenuButton");
    press("TopMenu", "ChooseDecks");
    // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
    ASSERT_EQ(shown(), "ChooseWindow");
  }

  // Null when no tile carries the name. shake_of() uses the result unchecked, so it needs a name
  // from the roster.
  DeckTile* tile(const QString& name) const {
    for (DeckTile* found : screen("ChooseWindow")->findChildren<DeckTile*>())
      if (found->button()->get_deck() == name) return found;
    return nullptr;
  }

  // The turn badge of every roster deck that shows one.
  std::map<QString, QString> badges() const {
    std::map<QString, QString> shown_badges;
    for (DeckTile* found : screen("ChooseWindow")->findChildren<DeckTile*>()) {
      const auto* badge = found->findChild<QLabel*>("TurnBadge");
      if (!badge->isHidden()) shown_badges[found->button()->get_deck()] = badge->text();
    }
    return shown_badges;
  }

  // The widest sideways offset of a tile over `seconds` of frames, and whether it came to rest.
  std::pair<int, bool> shake_of(const QString& name, double seconds) {
    // The offset is sampled after every frame and taken without its sign, so a swing to either
    // side counts.
    int widest = 0;
    for (double passed = 0.0; passed < seconds; passed += 1.0 / 60.0) {
      window_->advance_frame(1.0 / 60.0);
      widest = std::max(widest, std::abs(tile(name)->shake_offset()));
    }
    // An offset of 0 alone could be a moment in the middle of a swing, so coming to rest also
    // requires that the tile no longer reports shaking.
    return {widest, tile(name)->shake_offset() == 0 && !tile(name)->is_shaking()};
  }

  // Editor and builder ----------------------------------------------------------------------

  QScrollArea* edit_box() const {
    return screen("EditWindow")->findChild<QScrollArea*>("EditScrollBox");
  }

  // The row lies wholly in the part of the list that the scroll box shows.
  bool row_in_view(int card_id) const {
    // Mapping to the viewport takes the scroll position into account: a row scrolled off the top
    // gets a negative y and fails. A row that is only partly cut off fails as well.
    const QWidget* viewport = edit_box()->viewport();
    const QWidget* found = row(card_id);
    const QRect place(found->mapTo(viewport, QPoint(0, 0)), found->size());
    return viewport->rect().contains(place);
  }

  const RowHighlight* highlight() const {
    return screen("EditWindow")->findChild<RowHighlight*>("RowHighlight");
  }

  AddCardWindow* builder() const { return screen_as<AddCardWindow>("AddCardWindow"); }

  // Each step is the name of a builder button, pressed once in the order given; an empty list adds
  // the card the builder starts with. The editor must be back afterwards whether the card was
  // added, revived or refused as a twin.
  void add_from_builder(const std::vector<const char*>& steps) {
    press("EditWindow", "AddNewCard");
    for (const char* step : steps) press("AddCardWindow", step);
    press("AddCardWindow", "AddCard");
    ASSERT_EQ(shown(), "EditWindow");
  }

  // A count below zero adds nothing, so a kind marked for deletion cannot lower the total: counts
  // of 6, 0 and -1 give 6.
  int deck_total(const Deck& deck) const {
    int total = 0;
    for (int id = 0; id < deck.get_card_data_count(); ++id)
      total += std::max(0, deck.get_card(id)->count);
    return total;
  }
};

// Badges follow the order of choosing, not the place in the roster. Web, pressed after lantern and
// owl, gets 3; once the list is cleared, owl gets 1 although it was 2 before.
TEST_F(DialogGuidanceTest, TheChooserNamesEveryDeckAndMarksTheChosenWithTheirTurn) {
  launch_with({"lantern", "owl"});
  open_chooser();
  for (std::string_view name : CharData::ICONS) {
    // The length is passed along because a string_view need not end in a null character.
    const DeckTile* found = tile(QString::fromUtf8(name.data(), name.size()));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->findChild<QLabel*>("DeckName")->text().toStdString(),
              CharData::display_name(name));
  }
  EXPECT_EQ(tile("monsters")->findChild<QLabel*>("DeckName")->text(), "Monsters");
  EXPECT_EQ(badges(), (std::map<QString, QString>{{"lantern", "1"}, {"owl", "2"}}));

  press_roster("web");
  EXPECT_EQ(badges(), (std::map<QString, QString>{{"lantern", "1"}, {"owl", "2"}, {"web", "3"}}));
  press("ChooseWindow", "ClearAll");
  EXPECT_TRUE(badges().empty());
  press_roster("owl");
  EXPECT_EQ(badges(), (std::map<QString, QString>{{"owl", "1"}}));
}

TEST_F(DialogGuidanceTest, ARefusedPressShakesTheDeckAndSaysWhy) {
  launch_with({"lantern", "owl"});
  open_chooser();
  EXPECT_FALSE(shows("ChooseWindow", "ChooseNotice"));

  // Owl is already second in the list, so this press must leave the list as it was and name that
  // place in the notice.
  press_roster("owl");
  EXPECT_EQ(screen_as<ChooseWindow>("ChooseWindow")->get_deck_list(),
            (QStringList{"lantern", "owl"}));
  ASSERT_TRUE(shows("ChooseWindow", "ChooseNotice"));
  EXPECT_EQ(text_of("ChooseWindow", "ChooseNotice"), "Owl is already chosen, as deck 2.");
  // Notice and instructions take turns: while one is shown the other is hidden.
  EXPECT_FALSE(shows("ChooseWindow", "Prompt"));
  const auto [widest, at_rest] = shake_of("owl", 1.0);
  EXPECT_GT(widest, 2);
  EXPECT_TRUE(at_rest);
  EXPECT_EQ(tile("lantern")->shake_offset(), 0);

  // An accepted press puts the instructions back.
  press_roster("anchor");
  EXPECT_FALSE(shows("ChooseWindow", "ChooseNotice"));
  EXPECT_TRUE(shows("ChooseWindow", "Prompt"));

  // Lantern, owl and anchor are chosen by now, so these seven make ten. Web is then the eleventh
  // and is refused for a full list, not as a duplicate.
  for (const char* name : {"crown", "lotus", "comet", "harp", "raven", "hammer", "candle"})
    press_roster(name);
  press_roster("web");
  EXPECT_EQ(screen_as<ChooseWindow>("ChooseWindow")->get_deck_list().size(), 10);
  EXPECT_TRUE(text_of("ChooseWindow", "ChooseNotice").startsWith("Ten decks are chosen"));
  EXPECT_GT(shake_of("web", 1.0).first, 2);
  EXPECT_EQ(badges().count("web"), 0u);
}

TEST_F(DialogGuidanceTest, TheEndOfRoundListNamesItsDecks) {
  // Only lantern and web have drawn a card. Owl is in play with no draw, so the list must leave it
  // out.
  for (const char* name : {"lantern", "web"})
    prepare_deck(name, [](Deck& deck) { draw(deck, {LOWEST}); });
  launch_with({"lantern", "owl", "web"});
  press("PlayWindow", "MenuButton");
  press("TopMenu", "EndButton");
  ASSERT_EQ(shown(), "EndRoundWindow");
  QStringList names;
  for (QLabel* label : screen("EndRoundWindow")->findChildren<QLabel*>("DeckName"))
    if (!label->isHidden()) names.append(label->text());
  EXPECT_EQ(names, (QStringList{"Lantern", "Web"}));
}

// The card the commands act on is the card of the drag index, in either mode.
class ShuffleMenuCardTest : public DialogGuidanceTest,
                            public ::testing::WithParamInterface<bool> {};

// In tap mode a tap on the top discard hands over the newest of the four draws, index 4. In drag
// mode the pile is first browsed back to index 2. Places count from 1, so the menu reads "4 of 4"
// or "2 of 4".
TEST_P(ShuffleMenuCardTest, TheShuffleMenuShowsTheCardOfTheDragIndexAndItsPlace) {
  const bool tap_mode = GetParam();
  // Low and high draws alternate, so neighbouring discards are of different kinds and a slip of
  // one place would show the wrong card.
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST, HIGHEST, LOWEST, HIGHEST}); });
  launch_with({"lantern"}, {{"tap_to_draw", tap_mode}});
  if (tap_mode) {
    tap(rect_of("TopDiscard").center());
  } else {
    browse_to(2);
    drop_shown_discard_on_deck();
  }
  ASSERT_EQ(shown(), "ShuffleMenu");
  const int index = play()->get_drag_index();
  EXPECT_EQ(index, tap_mode ? 4 : 2);
  const CardRecord& card = *window_->shared_deck().get_discard_card(index);
  const CardFace* face = screen("ShuffleMenu")->findChild<CardFace*>();
  EXPECT_EQ(face->main_texture(), catalogue_.get_card_texture(card.main));
  EXPECT_EQ(face->class_icon(), roster_.get_texture("lantern"));
  EXPECT_EQ(text_of("ShuffleMenu", "ShufflePosition"), QStringLiteral("%1 of 4").arg(index));
  EXPECT_EQ(text_of("ShuffleMenu", "Title"), "This card");
}

INSTANTIATE_TEST_SUITE_P(Modes, ShuffleMenuCardTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TapToDraw" : "Drag"; });

TEST_F(DialogGuidanceTest, TheActiveCardDialogNamesTheDeckOfTheEndOfRoundQueue) {
  prepare_deck("lantern", [](Deck& deck) { draw(deck, {LOWEST}); });
  prepare_deck("anchor", [](Deck& deck) {
    // The added kind has the highest id, so the HIGHEST draw takes one of its two copies and
    // leaves it in play. That puts anchor in the queue; Done then leads straight back to the play
    // screen, as no other deck here is waiting.
    add_active_kind(deck, 2);
    draw(deck, {LOWEST, HIGHEST});
  });
  launch_with({"lantern", "anchor", "web"});
  press("PlayWindow", "MenuButton");
  press("TopMenu", "EndButton");
  press("EndRoundWindow", "YesButton");
  ASSERT_EQ(shown(), "ActiveWindow");
  // The screen makes its parts when it is first shown.
  const auto* heading = screen("ActiveWindow")->findChild<DeckHeading*>();
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->name_text(), "Anchor");
  EXPECT_EQ(heading->icon(), roster_.get_texture("anchor"));
  EXPECT_FALSE(heading->isHidden());
  press("ActiveWindow", "DoneButton");
  EXPECT_EQ(shown(), "PlayWindow");

  // From the counter it names the active deck.
  press_deck_bar("anchor");
  play_element<QAbstractButton>("ActiveCount")->click();
  ASSERT_EQ(shown(), "ActiveWindow");
  // The heading found at the first showing is used again, so the dialog must keep that widget and
  // rename it, not build a new one each time.
  EXPECT_EQ(heading->name_text(), "Anchor");
}

TEST_F(DialogGuidanceTest, TheEditorHeaderNamesTheDeckAndCountsItsCards) {
  launch_with({"lantern"});
  open_editor();
  const auto* heading = screen("EditWindow")->findChild<DeckHeading*>();
  // Taken before any press, while the shared deck and the editor's copy still agree; two plus
  // presses must then read as this total plus 2.
  const int total = deck_total(window_->shared_deck());
  EXPECT_EQ(heading->name_text(), "Lantern");
  EXPECT_EQ(heading->icon(), roster_.get_texture("lantern"));
  EXPECT_EQ(heading->detail_text(), QStringLiteral("%1 cards in the deck").arg(total));
  press_row(MINUS1_ID, "PlusButton");
  press_row(MINUS1_ID, "PlusButton");
  EXPECT_EQ(heading->detail_text(), QStringLiteral("%1 cards in the deck").arg(total + 2));
  // How many cards these rows lose depends on their counts, so the last check adds up the editor's
  // copy afresh instead of working from the first total.
  set_row_count(CURSE_ID, 0);
  set_row_count(MINUS1_ID, 0);
  press_row(MINUS1_ID, "MinusButton");  // a delete mark counts no card
  EXPECT_EQ(heading->detail_text(),
            QStringLiteral("%1 cards in the deck").arg(deck_total(*window_->editor_copy())));
}

TEST_F(DialogGuidanceTest, TheEditorOpensAtTheTopAndBringsANewKindIntoView) {
  launch_with({"lantern"});
  window_->resize(640, 400);
  open_editor();
  // Lets Qt lay out the list at the new size, so that the scroll bar's range is current when it is
  // read.
  QApplication::processEvents();
  QScrollBar* bar = edit_box()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the list must be longer than the window";
  bar->setValue(bar->maximum());
  press("EditWindow", "Done");
  open_editor();
  EXPECT_EQ(bar->value(), 0);

  // Rows run from 0 to kinds - 1, so a new kind gets row number `kinds`. The last old row must be
  // out of view first, or the check after the addition would prove no scrolling.
  const int kinds = static_cast<int>(shown_rows().size());
  ASSERT_FALSE(row_in_view(kinds - 1));
  add_from_builder({"UpMain", "UpMain", "UpMain", "UpLeft"});
  ASSERT_EQ(static_cast<int>(shown_rows().size()), kinds + 1);
  EXPECT_TRUE(row_in_view(kinds));
  EXPECT_TRUE(highlight()->is_lit());
  EXPECT_EQ(highlight()->row(), row(kinds));
  EXPECT_EQ(highlight()->geometry(), row(kinds)->geometry());
  EXPECT_TRUE(text_of("EditWindow", "EditNotice").startsWith("Added"));
  run_frames(2.0);
  EXPECT_FALSE(highlight()->is_lit());
  EXPECT_TRUE(highlight()->isHidden());

  // Marked for deletion, then built again: revived where it was.
  set_row_count(kinds, 0);
  press_row(kinds, "MinusButton");
  // Back to the top, so the revived row has to be scrolled to again. The same steps build the same
  // kind, and the number of rows must stay at kinds + 1.
  bar->setValue(0);
  add_from_builder({"UpMain", "UpMain", "UpMain", "UpLeft"});
  EXPECT_EQ(static_cast<int>(shown_rows().size()), kinds + 1);
  EXPECT_FALSE(row_marked(kinds));
  EXPECT_TRUE(row_in_view(kinds));
  EXPECT_EQ(highlight()->row(), row(kinds));
  EXPECT_TRUE(text_of("EditWindow", "EditNotice").startsWith("Back in the deck"));
}

TEST_F(DialogGuidanceTest, ATwinOfAKindInTheDeckIsPointedOutAndNotAdded) {
  launch_with({"lantern"});
  window_->resize(640, 400);
  open_editor();
  const int kinds = static_cast<int>(shown_rows().size());
  const int plus0_count = row_count(PLUS0_ID);
  // Starts from the end of the list, so that the last check does not merely see the top, where the
  // editor opens.
  edit_box()->verticalScrollBar()->setValue(edit_box()->verticalScrollBar()->maximum());
  add_from_builder({});  // the builder starts from a plain +0 card, the common one's twin
  EXPECT_EQ(static_cast<int>(shown_rows().size()), kinds);
  EXPECT_EQ(row_count(PLUS0_ID), plus0_count);
  EXPECT_EQ(text_of("EditWindow", "EditNotice"), "This card is already in the deck.");
  EXPECT_TRUE(highlight()->is_lit());
  EXPECT_EQ(highlight()->row(), row(PLUS0_ID));
  EXPECT_TRUE(row_in_view(PLUS0_ID));
}

// Main effect 90 from the start at "plus0" is 83 steps away.
TEST_F(DialogGuidanceTest, AHeldStepButtonReachesTheLastMainEffectInAFewSeconds) {
  launch_with({"lantern"});
  open_editor();
  press("EditWindow", "AddNewCard");
  auto* up_main = builder()->findChild<QAbstractButton*>("UpMain");

  // The button stays down until the release below, so the frames run in between are what drives
  // the repeat.
  QTest::mousePress(up_main, Qt::LeftButton);
  EXPECT_EQ(builder()->get_main(), 7) << "the press itself steps once";
  run_frames(0.3);
  EXPECT_EQ(builder()->get_main(), 7) << "a short press is one step";
  run_frames(3.2);
  EXPECT_EQ(builder()->get_main(), DeckData::MAIN_MAX);
  // The pointer is still down here: reaching the last effect must end the repeat by itself.
  EXPECT_FALSE(up_main->isEnabled());
  EXPECT_FALSE(builder()->is_animating());
  QTest::mouseRelease(up_main, Qt::LeftButton);

  auto* down_main = builder()->findChild<QAbstractButton*>("DownMain");
  QTest::mousePress(down_main, Qt::LeftButton);
  run_frames(1.0);
  QTest::mouseRelease(down_main, Qt::LeftButton);
  const int after_release = builder()->get_main();
  // A single step would give MAIN_MAX - 1; falling more than 5 below the maximum shows that the
  // hold repeated.
  EXPECT_LT(after_release, DeckData::MAIN_MAX - 5);
  run_frames(1.0);
  EXPECT_EQ(builder()->get_main(), after_release) << "releasing stops the repeat";
}

}  // namespace
