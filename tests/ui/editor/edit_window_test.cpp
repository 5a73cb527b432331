/*
 * Checks the deck editor: one row per kind of card, stepping counts, marking kinds for deletion,
 * adding kinds, and handing the result over. The fixture opens the window on its own deck, from
 * which init_edit_deck() makes a separate working copy; presses and added cards change that copy,
 * and the edit_done signal passes it on. Rows are checked together with the records behind them.
 * Later tests cover the layout at two window sizes and the driver, whose numbered choices press
 * the same buttons and step the same counts.
 */
#include "ui/editor/edit_window.h"
#include "model/tables/effects.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <deque>

#include "tests/ui/editor/editor_fixture.h"
#include "ui/common/card_face.h"
#include "ui/editor/card_selector.h"
#include "ui/theme.h"

namespace {

class EditWindowTest : public EditorTest {
 protected:
  EditWindowTest() {
    window_.resize(640, 400);
    window_.show();
    window_.init_edit_deck(lantern_, data_, icon_);
  }

  // Direct children only, in the order they were added, which these tests take as card id order.
  // Hidden rows are included, so the size of this list is not the number of kinds shown;
  // shown_rows() counts those.
  QList<CardSelector*> rows() const {
    return window_.findChild<QWidget*>(QStringLiteral("EditList"))
        ->findChildren<CardSelector*>(Qt::FindDirectChildrenOnly);
  }
  // The row must exist, as at() does not accept an index out of range.
  CardSelector* row(int card_id) const { return rows().at(card_id); }
  QString count_text(int card_id) const {
    return row(card_id)->findChild<QLabel*>(QStringLiteral("CardCount"))->text();
  }
  bool marked(int card_id) const {
    return !row(card_id)->findChild<QLabel*>(QStringLiteral("DeleteLabel"))->isHidden();
  }
  // A count of -1 in the record is the delete mark, while the row's label goes on showing 0.
  int record_count(int card_id) const { return window_.working_copy()->get_card(card_id)->count; }
  int shown_rows() const {
    int shown = 0;
    for (CardSelector* selector : rows()) shown += selector->isHidden() ? 0 : 1;
    return shown;
  }
  void minus(int card_id, int times = 1) { press(row(card_id), "MinusButton", times); }
  void plus(int card_id, int times = 1) { press(row(card_id), "PlusButton", times); }

  EditWindow window_;
};

TEST_F(EditWindowTest, OpeningShowsOneRowPerKindWithCardAndClassSymbol) {
  ASSERT_EQ(rows().size(), LANTERN_KINDS);
  EXPECT_EQ(shown_rows(), LANTERN_KINDS);
  for (int card_id = 0; card_id < LANTERN_KINDS; ++card_id) {
    const CardRecord& record = *lantern_.get_card(card_id);
    EXPECT_EQ(row(card_id)->get_index(), card_id);
    EXPECT_EQ(count_text(card_id), QString::number(record.count)) << card_id;
    EXPECT_FALSE(marked(card_id)) << card_id;
    auto* face = row(card_id)->findChild<CardFace*>();
    EXPECT_EQ(face->main_texture(), data_.get_card_texture(record.main)) << card_id;
    EXPECT_EQ(face->class_icon(), icon_) << card_id;
  }
  EXPECT_NE(window_.working_copy(), &lantern_);
}

TEST_F(EditWindowTest, CharacterKindGoesToZeroThenToADeleteMarkThatPlusLifts) {
  const int kind = FIRST_CHARACTER_KIND;
  // Raises the kind from its starting 0 to 1, so the first step down below reaches a plain zero
  // and not yet the mark.
  plus(kind);
  ASSERT_EQ(count_text(kind), "1");

  struct Step {
    bool raise;
    const char* shown;
    bool marked;
    int record;
  };
  // From 1 the record goes to 0, then to -1, where two more presses leave it. Two steps up bring
  // it to 0 with the mark gone, and then to 1.
  const Step steps[] = {
      {false, "0", false, 0}, {false, "0", true, -1}, {false, "0", true, -1},
      {false, "0", true, -1}, {true, "0", false, 0},  {true, "1", false, 1},
  };
  int step_number = 0;
  for (const Step& step : steps) {
    if (step.raise) {
      plus(kind);
    } else {
      minus(kind);
    }
    ++step_number;
    EXPECT_EQ(count_text(kind), step.shown) << "step " << step_number;
    EXPECT_EQ(marked(kind), step.marked) << "step " << step_number;
    EXPECT_EQ(record_count(kind), step.record) << "step " << step_number;
    EXPECT_EQ(row(kind)->get_count(), step.record) << "step " << step_number;
  }
  EXPECT_EQ(lantern_.get_card(kind)->count, 0) << "the shared deck is never touched";
}

TEST_F(EditWindowTest, CommonKindsStopAtZero) {
  for (int card_id = 0; card_id < DeckData::COMMON_SIZE; ++card_id) {
    // Two presses more than there are copies: the first of them would already mark a character
    // kind, so this shows that a common kind has no such state.
    minus(card_id, lantern_.get_card(card_id)->count + 2);
    EXPECT_EQ(count_text(card_id), "0") << card_id;
    EXPECT_FALSE(marked(card_id)) << card_id;
    EXPECT_EQ(record_count(card_id), 0) << card_id;
  }
  plus(DeckData::NULL_CURSE);
  EXPECT_EQ(count_text(DeckData::NULL_CURSE), "1");
}

TEST_F(EditWindowTest, AddingATwinOfAKindInUseChangesNothing) {
  const int kind = FIRST_CHARACTER_KIND;
  plus(kind, 2);
  // The twin takes the kind's effects from the fixture's deck, which has the same kinds at the
  // same ids as the working copy.
  const CardRecord twin = *lantern_.get_card(kind);
  window_.add_new_card(twin.left, twin.main, twin.right);
  // The builder's starting card, a plain "plus0", is the common kind at card id 6.
  window_.add_new_card(-1, 6, -1);

  EXPECT_EQ(rows().size(), LANTERN_KINDS);
  EXPECT_EQ(window_.working_copy()->get_card_data_count(), LANTERN_KINDS);
  EXPECT_EQ(count_text(kind), "2");
  EXPECT_EQ(record_count(6), 6);
}

TEST_F(EditWindowTest, AddingATwinOfAMarkedKindRevivesItAtZero) {
  const int kind = FIRST_CHARACTER_KIND + 1;
  minus(kind);
  ASSERT_TRUE(marked(kind));
  const CardRecord twin = *lantern_.get_card(kind);
  window_.add_new_card(twin.left, twin.main, twin.right);

  EXPECT_FALSE(marked(kind));
  EXPECT_EQ(count_text(kind), "0");
  EXPECT_EQ(record_count(kind), 0);
  EXPECT_EQ(window_.working_copy()->get_card_data_count(), LANTERN_KINDS);
}

TEST_F(EditWindowTest, ANewCustomKindGetsANewLastRowAndDoneHandsItOver) {
  window_.add_new_card(12, 30, 15);
  ASSERT_EQ(rows().size(), LANTERN_KINDS + 1);
  CardSelector* added = rows().last();
  EXPECT_FALSE(added->isHidden());
  EXPECT_EQ(added->get_index(), LANTERN_KINDS);
  EXPECT_EQ(count_text(LANTERN_KINDS), "0");
  EXPECT_EQ(added->findChild<CardFace*>()->left_texture(), data_.get_side_texture(effect::AIR));

  // A second identical request finds the new kind instead of making another.
  window_.add_new_card(12, 30, 15);
  EXPECT_EQ(rows().size(), LANTERN_KINDS + 1);

  // A pointer, so that the test can compare the deck's address with the working copy's and look
  // into it after the signal.
  const Deck* handed_over = nullptr;
  QObject::connect(&window_, &EditWindow::edit_done,
                   [&handed_over](const Deck& new_deck) { handed_over = &new_deck; });
  press(&window_, "Done");
  ASSERT_EQ(handed_over, window_.working_copy()) << "the working copy itself, not a copy";
  EXPECT_EQ(handed_over->get_card_data_count(), LANTERN_KINDS + 1);
  // The record's order is count, main, left, right, unlike the left, main, right of
  // add_new_card(): 12, 30, 15 comes back as 0, 30, 12, 15.
  EXPECT_EQ(*handed_over->get_card(LANTERN_KINDS),
            (CardRecord{0, effect::CURSE, effect::AIR, effect::FIRE}));
}

TEST_F(EditWindowTest, RowsBeyondASmallerDeckAreHiddenAndReusedNeverRemade) {
  // The list holds the widgets' addresses, so comparing it later shows that no row was removed,
  // replaced or moved.
  const QList<CardSelector*> first_rows = rows();
  Deck monsters;
  monsters.set_data(&data_);
  monsters.load_config("monsters");

  window_.init_edit_deck(monsters, data_, icon_);
  EXPECT_EQ(rows(), first_rows);
  EXPECT_EQ(shown_rows(), DeckData::COMMON_SIZE);
  for (int card_id = DeckData::COMMON_SIZE; card_id < LANTERN_KINDS; ++card_id) {
    EXPECT_TRUE(row(card_id)->isHidden()) << card_id;
  }

  // The smaller deck leaves the ids from COMMON_SIZE on without a kind, so the new kind takes id
  // COMMON_SIZE and with it the first hidden row.
  window_.add_new_card(-1, 40, 13);
  EXPECT_EQ(rows(), first_rows) << "the first hidden row is reused";
  EXPECT_FALSE(row(DeckData::COMMON_SIZE)->isHidden());
  EXPECT_EQ(count_text(DeckData::COMMON_SIZE), "0");
  EXPECT_EQ(shown_rows(), DeckData::COMMON_SIZE + 1);

  window_.init_edit_deck(lantern_, data_, icon_);
  EXPECT_EQ(rows(), first_rows);
  EXPECT_EQ(shown_rows(), LANTERN_KINDS);
}

TEST_F(EditWindowTest, OpeningAgainDropsEditsNotHandedOver) {
  minus(FIRST_CHARACTER_KIND);
  plus(DeckData::NULL_CURSE, 3);
  window_.add_new_card(2, 7, -1);

  window_.init_edit_deck(lantern_, data_, icon_);
  EXPECT_EQ(window_.working_copy()->get_card_data_count(), LANTERN_KINDS);
  EXPECT_FALSE(marked(FIRST_CHARACTER_KIND));
  EXPECT_EQ(count_text(DeckData::NULL_CURSE), "0");
  EXPECT_TRUE(rows().last()->isHidden());
}

TEST_F(EditWindowTest, OpeningAfterDoneShowsTheReconciledDeckWithoutMarks) {
  // The window leaves the deck alone; this handler applies the edited copy to it and saves it, and
  // has to be connected before Done is pressed.
  QObject::connect(&window_, &EditWindow::edit_done, [this](const Deck& new_deck) {
    lantern_.reconcile_decks(new_deck);
    lantern_.save_config();
  });
  minus(FIRST_CHARACTER_KIND);
  plus(FIRST_CHARACTER_KIND + 1, 2);
  press(&window_, "Done");

  window_.init_edit_deck(lantern_, data_, icon_);
  EXPECT_EQ(shown_rows(), LANTERN_KINDS - 1);
  for (int card_id = 0; card_id < LANTERN_KINDS - 1; ++card_id) EXPECT_FALSE(marked(card_id));
  EXPECT_EQ(count_text(FIRST_CHARACTER_KIND), "2") << "the kind after the deleted one moved down";
}

TEST_F(EditWindowTest, CopyCurseBlessTakesOnlyTheTwoCounts) {
  plus(DeckData::NULL_CURSE, 2);
  plus(DeckData::DOUBLE_BLESS);
  plus(FIRST_CHARACTER_KIND);
  Deck perks_deck;
  perks_deck.set_data(&data_);
  perks_deck.set_deck_default("lantern");

  window_.copy_curse_bless(&perks_deck);
  EXPECT_EQ(perks_deck.get_card(DeckData::NULL_CURSE)->count, 2);
  EXPECT_EQ(perks_deck.get_card(DeckData::DOUBLE_BLESS)->count, 1);
  EXPECT_EQ(perks_deck.get_card(FIRST_CHARACTER_KIND)->count, 0);
  window_.copy_curse_bless(nullptr);

  // Without init_edit_deck() both calls have to pass without effect: the 2 copied above is still
  // there.
  EditWindow never_opened;
  never_opened.copy_curse_bless(&perks_deck);
  never_opened.add_new_card(-1, 30, -1);
  EXPECT_EQ(perks_deck.get_card(DeckData::NULL_CURSE)->count, 2);
}

TEST_F(EditWindowTest, EachButtonRaisesItsEventAndLeavesTheWorkingCopy) {
  QStringList raised;
  QObject::connect(&window_, &EditWindow::add_card, [&raised] { raised << "add_card"; });
  QObject::connect(&window_, &EditWindow::reset, [&raised] { raised << "reset"; });
  QObject::connect(&window_, &EditWindow::perks_list, [&raised] { raised << "perks_list"; });
  QObject::connect(&window_, &EditWindow::edit_done, [&raised](const Deck&) { raised << "done"; });
  for (const char* button : {"AddNewCard", "Reset", "PerksList", "Done"}) press(&window_, button);

  EXPECT_EQ(raised, QStringList({"add_card", "reset", "perks_list", "done"}));
  EXPECT_EQ(window_.working_copy()->get_card_data_count(), LANTERN_KINDS);
}

TEST_F(EditWindowTest, FitsTheSmallestWindowAndScrollsItsRows) {
  EXPECT_LE(window_.minimumSizeHint().width(), 640);
  EXPECT_LE(window_.minimumSizeHint().height(), 400);
  // The scroll bar's range and the rows' heights are settled only after the pending layout has
  // run.
  QCoreApplication::processEvents();
  auto* scroll_box = window_.findChild<QAbstractScrollArea*>(QStringLiteral("EditScrollBox"));
  EXPECT_GT(scroll_box->verticalScrollBar()->maximum(), 0);
  // The rows shrink with the window, their buttons no further than a finger's press.
  EXPECT_GE(row(0)->findChild<QPushButton*>(QStringLiteral("PlusButton"))->height(),
            window_.scale().length(theme::TOUCH_TARGET));
  EXPECT_GE(row(0)->findChild<QPushButton*>(QStringLiteral("PlusButton"))->height(), 24);
}

TEST_F(EditWindowTest, AWideWindowLinesRowsUpInCardIdOrder) {
  window_.resize(1280, 800);
  QCoreApplication::processEvents();
  // Equal tops and a greater x mean that the second row stands to the right of the first, so the
  // wide list has more than one column.
  EXPECT_EQ(row(1)->y(), row(0)->y());
  EXPECT_GT(row(1)->x(), row(0)->x());
  window_.add_new_card(-1, 30, -1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(rows().last()->isHidden());
  EXPECT_GE(rows().last()->y(), row(LANTERN_KINDS - 1)->y());

  // The smallest window shrinks the rows with it: they keep their order and the list's width.
  window_.resize(640, 400);
  QCoreApplication::processEvents();
  // Either one column or several is accepted, as long as the second row comes below the first or
  // to its right.
  EXPECT_TRUE(row(1)->y() > row(0)->y() ||
              (row(1)->y() == row(0)->y() && row(1)->x() > row(0)->x()));
  const int list_width =
      window_.findChild<QAbstractScrollArea*>(QStringLiteral("EditScrollBox"))->viewport()->width();
  for (const QWidget* shown : rows()) {
    // Hidden rows are skipped, since the layout does not place them and their geometry may be out
    // of date.
    if (!shown->isHidden()) {
      EXPECT_LE(shown->geometry().right(), list_width);
    }
  }
}

class EditWindowDriverTest : public EditWindowTest {
 protected:
  ConsoleLines console_;
};

TEST_F(EditWindowDriverTest, ButtonChoicesWriteTheirLineAndPressTheButton) {
  QStringList raised;
  QObject::connect(&window_, &EditWindow::add_card, [&raised] { raised << "add_card"; });
  QObject::connect(&window_, &EditWindow::edit_done, [&raised](const Deck&) { raised << "done"; });
  QObject::connect(&window_, &EditWindow::reset, [&raised] { raised << "reset"; });
  QObject::connect(&window_, &EditWindow::perks_list, [&raised] { raised << "perks_list"; });
  ScriptedRandom rando({0, 1, 2, 3});
  for (int tick = 0; tick < 4; ++tick) window_.test_tick(rando);

  EXPECT_EQ(rando.ranges.back().first, 0);
  // Four button choices and two for each kind, counted from 0 with both ends included: for the 16
  // kinds here the last is 2 * 16 + 3 = 35.
  EXPECT_EQ(rando.ranges.back().second, 2 * LANTERN_KINDS + 3);
  EXPECT_EQ(console_.lines, QStringList({"EditWindow: Add New Card", "EditWindow: Done",
                                         "EditWindow: Reset", "EditWindow: Perks List"}));
  EXPECT_EQ(raised, QStringList({"add_card", "done", "reset", "perks_list"}));
}

TEST_F(EditWindowDriverTest, CardChoicesStepACountAsItsRowButtonsDo) {
  const int last_choice = 2 * LANTERN_KINDS + 3;
  // After the four buttons, choice n means card (n - 4) / 2, minus when n is even and plus when it
  // is odd: 22 and 23 are card 9 down and up, 4 is card 0 down. Card 9 therefore goes 0, 1, 2, 1,
  // 0, -1 and ends marked, and the last card goes up to 1 and back to 0.
  ScriptedRandom rando({23, 23, 22, 22, 22, 4, last_choice, last_choice - 1});
  for (int tick = 0; tick < 8; ++tick) window_.test_tick(rando);

  EXPECT_EQ(console_.lines, QStringList({"EditWindow: card 9: 1", "EditWindow: card 9: 1",
                                         "EditWindow: card 9: -1", "EditWindow: card 9: -1",
                                         "EditWindow: card 9: -1", "EditWindow: card 0: -1",
                                         "EditWindow: card 15: 1", "EditWindow: card 15: -1"}));
  EXPECT_EQ(record_count(FIRST_CHARACTER_KIND), -1);
  EXPECT_TRUE(marked(FIRST_CHARACTER_KIND));
  EXPECT_EQ(record_count(DeckData::NULL_CURSE), 0);
  EXPECT_EQ(record_count(LANTERN_KINDS - 1), 0);
}

TEST_F(EditWindowDriverTest, RangeFollowsTheWorkingCopy) {
  window_.add_new_card(-1, 30, -1);
  ScriptedRandom rando(std::deque<int>{});
  window_.test_tick(rando);
  // One kind more makes two choices more, 37 in place of 35, so the range has to come from the
  // working copy and not from the deck that was opened.
  EXPECT_EQ(rando.ranges.back().second, 2 * (LANTERN_KINDS + 1) + 3);
}

}  // namespace
