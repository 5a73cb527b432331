/*
 * Checks ChooseWindow, where presses on a roster of decks build an ordered working list that Done
 * hands over in choose_done. The fixture fills the roster from char_data_ and starts with an empty
 * list; tests then press roster buttons by deck name and read the result from the slots that are
 * shown or from the event. Other tests measure the layout at 640 by 400 and step the exercise
 * driver through scripted choices.
 */
#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <deque>

#include <gtest/gtest.h>

#include "model/char_data.h"
#include "model/deck_data.h"
#include "tests/support/scripted_random.h"
#include "tests/ui/dialogs/dialog_test_support.h"
#include "ui/common/deck_button.h"
#include "ui/dialogs/choose_window.h"
#include "ui/theme.h"

namespace {

class ChooseWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char_data_.fill_in_textures();
    window_.setStyleSheet(theme::style_sheet());
    window_.resize(640, 400);
    window_.set_char_list(char_data_);
    window_.set_deck_list({}, deck_data_);
    window_.show();
    // The layout tests read real positions and sizes, so the window has to be on screen before a
    // test body runs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  QList<DeckButton*> grid_buttons(const char* grid) {
    return window_.findChild<QWidget*>(QString::fromLatin1(grid))->findChildren<DeckButton*>();
  }

  // Finds a roster button by its deck name and gives null for a name the roster does not hold, so
  // press() needs a name from CharData::ICONS.
  DeckButton* roster_button(const QString& name) {
    for (DeckButton* button : grid_buttons("DeckGrid")) {
      if (button->get_deck() == name) return button;
    }
    return nullptr;
  }

  void press(const QString& name) { QTest::mouseClick(roster_button(name), Qt::LeftButton); }

  // The names on the chosen slots that are shown, slot by slot.
  QStringList shown_slots() {
    QStringList names;
    for (DeckButton* slot : grid_buttons("ChosenGrid")) {
      // Unused slots stay in the grid as hidden buttons, so the hidden flag, not the number of
      // children, tells how many decks are chosen.
      if (!slot->isHidden()) names.append(slot->get_deck());
    }
    return names;
  }

  QStringList done_list() {
    // Recording starts just before the press, because arguments_of answers only for an event
    // raised exactly once; an earlier Done in the same test must not count.
    EventRecorder events(&window_);
    QTest::mouseClick(window_.findChild<QAbstractButton*>(QStringLiteral("Done")), Qt::LeftButton);
    return events.arguments_of(QStringLiteral("choose_done")).value(0).toStringList();
  }

  CharData char_data_;
  DeckData deck_data_;
  ChooseWindow window_;
};

TEST_F(ChooseWindowTest, RosterHoldsEveryDeckNameInRosterOrderWithItsIcon) {
  const QList<DeckButton*> roster = grid_buttons("DeckGrid");
  ASSERT_EQ(roster.size(), static_cast<qsizetype>(CharData::ICONS.size()));
  for (qsizetype i = 0; i < roster.size(); ++i) {
    const std::string_view name = CharData::ICONS[static_cast<std::size_t>(i)];
    EXPECT_EQ(roster[i]->get_deck().toStdString(), name);
    EXPECT_EQ(roster[i]->get_texture(), char_data_.get_texture(name));
  }
  // The loop would also pass if both sides had no texture, so one name is checked to have a real
  // one.
  EXPECT_TRUE(char_data_.get_texture("monsters").has_value());
}

TEST_F(ChooseWindowTest, RosterIsBuiltOnceAndKeepsItsFirstRoster) {
  // This roster never had its textures filled in. If the second set_char_list took effect, the
  // icon of the pressed deck would no longer match the one from char_data_.
  CharData other;
  window_.set_char_list(other);
  EXPECT_EQ(grid_buttons("DeckGrid").size(), 40);
  press(QStringLiteral("anchor"));
  EXPECT_EQ(grid_buttons("ChosenGrid").front()->get_texture(), char_data_.get_texture("anchor"));
}

TEST_F(ChooseWindowTest, PressesAddInOrderWithoutDuplicates) {
  press(QStringLiteral("anchor"));
  press(QStringLiteral("web"));
  // The second press on anchor must neither add a slot nor move the deck behind web.
  press(QStringLiteral("anchor"));
  EXPECT_EQ(shown_slots(), (QStringList{"anchor", "web"}));
  EXPECT_EQ(grid_buttons("ChosenGrid")[1]->get_texture(), char_data_.get_texture("web"));
  EXPECT_EQ(done_list(), (QStringList{"anchor", "web"}));
}

TEST_F(ChooseWindowTest, AnEleventhDeckIsRefused) {
  QStringList pressed;
  for (std::size_t i = 0; i < 11; ++i) {
    // Walks the roster backwards from index 39 to 29, so the order of pressing differs from roster
    // order. The first ten presses, 39 to 30, are kept and the one for index 29 is refused.
    const std::string_view roster_name = CharData::ICONS[39 - i];
    const QString name = QString::fromUtf8(roster_name.data(), roster_name.size());
    press(name);
    pressed.append(name);
  }
  const QStringList first_ten = pressed.mid(0, 10);
  EXPECT_EQ(shown_slots(), first_ten);
  EXPECT_EQ(done_list(), first_ten);
}

TEST_F(ChooseWindowTest, ClearAllThenDoneHandsOverAnEmptyList) {
  window_.set_deck_list({"lantern", "owl"}, deck_data_);
  EXPECT_EQ(shown_slots(), (QStringList{"lantern", "owl"}));
  QTest::mouseClick(window_.findChild<QAbstractButton*>(QStringLiteral("ClearAll")),
                    Qt::LeftButton);
  EXPECT_TRUE(shown_slots().isEmpty());
  EXPECT_EQ(done_list(), QStringList());
  // After a clear the list can be filled again, and nothing of lantern or owl comes back.
  press(QStringLiteral("web"));
  EXPECT_EQ(done_list(), QStringList{"web"});
}

TEST_F(ChooseWindowTest, ButtonsRaiseOnlyTheirEvent) {
  EventRecorder events(&window_);
  QTest::mouseClick(window_.findChild<QAbstractButton*>(QStringLiteral("ClearAll")),
                    Qt::LeftButton);
  press(QStringLiteral("owl"));
  EXPECT_TRUE(events.raised().isEmpty());
  QTest::mouseClick(window_.findChild<QAbstractButton*>(QStringLiteral("Done")), Qt::LeftButton);
  EXPECT_EQ(events.raised(), QStringList{"choose_done"});
}

TEST_F(ChooseWindowTest, ANewDeckListReplacesTheWorkingList) {
  press(QStringLiteral("owl"));
  window_.set_deck_list({"web", "lantern", "anchor"}, deck_data_);
  EXPECT_EQ(shown_slots(), (QStringList{"web", "lantern", "anchor"}));
  // Going from three decks to one shows that the slots left over from the longer list are hidden
  // again.
  window_.set_deck_list({"crown"}, deck_data_);
  EXPECT_EQ(shown_slots(), QStringList{"crown"});
  EXPECT_EQ(done_list(), QStringList{"crown"});
}

TEST_F(ChooseWindowTest, PressingAChosenSlotDoesNothing) {
  press(QStringLiteral("anchor"));
  EventRecorder events(&window_);
  // The slot shows the same deck as a roster button, but a press on it must neither raise an event
  // nor take the deck off the list.
  QTest::mouseClick(grid_buttons("ChosenGrid").front(), Qt::LeftButton);
  EXPECT_TRUE(events.raised().isEmpty());
  EXPECT_EQ(window_.get_deck_list(), QStringList{"anchor"});
}

TEST_F(ChooseWindowTest, WholeRosterFitsTheSmallestWindowWithoutScrolling) {
  auto* panel = window_.findChild<QScrollArea*>(QStringLiteral("DeckPanel"));
  ASSERT_NE(panel, nullptr);
  // Lets pending layout work finish, since the scroll bar and the button positions are read right
  // after it.
  QApplication::processEvents();
  EXPECT_FALSE(panel->verticalScrollBar()->isVisible());
  const QRect room = panel->viewport()->rect();
  for (DeckButton* button : grid_buttons("DeckGrid")) {
    // The button's corner is mapped into the viewport's coordinates, so both rectangles share one
    // origin and contains() also catches a button that is only partly cut off.
    const QRect place(button->mapTo(panel->viewport(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(room.contains(place)) << button->get_deck().toStdString();
    EXPECT_GE(button->width(), 40);
  }
}

// As the application holds it: a child filling the smallest window, which no layout can widen.
TEST(ChooseWindowLayout, TenChosenSlotsFitSideBySideInTheSmallestWindow) {
  CharData char_data;
  char_data.fill_in_textures();
  DeckData deck_data;
  QWidget table;
  table.setStyleSheet(theme::style_sheet());
  table.setFixedSize(640, 400);
  ChooseWindow window(&table);
  window.setGeometry(table.rect());
  window.set_char_list(char_data);
  QStringList ten;
  // Fills the list up to the window's own limit, so that every chosen slot is in use when the row
  // is measured.
  for (std::size_t i = 0; i < ChooseWindow::MAX_CHOSEN; ++i)
    ten.append(QString::fromUtf8(CharData::ICONS[i].data(),
                                 static_cast<qsizetype>(CharData::ICONS[i].size())));
  window.set_deck_list(ten, deck_data);
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  QApplication::processEvents();

  // Starts as a null rectangle, which intersects nothing, so the first slot passes. After that
  // each slot is compared with the one before it.
  QRect previous;
  for (DeckButton* slot :
       window.findChild<QWidget*>(QStringLiteral("ChosenGrid"))->findChildren<DeckButton*>()) {
    const QRect place(slot->mapTo(&window, QPoint(0, 0)), slot->size());
    EXPECT_TRUE(window.rect().contains(place)) << slot->get_deck().toStdString();
    EXPECT_FALSE(place.intersects(previous)) << slot->get_deck().toStdString();
    previous = place;
  }
}

TEST_F(ChooseWindowTest, DriverPicksDoneClearAllOrARosterName) {
  ConsoleCapture console;
  EventRecorder events(&window_);
  // The range is 0 to 41: 0 is Done, 1 is Clear All, and the 40 roster names follow from 2 on, so
  // a name's choice is its roster index plus 2.
  RangeRandom first(2);
  window_.test_tick(first);
  EXPECT_EQ(first.asked_low, 0);
  EXPECT_EQ(first.asked_high, 41);
  // After lantern from the first tick, 41 adds web, 2 presses lantern again, which is logged
  // though it is already chosen, 1 clears the list, 24 adds monsters and 0 is Done. Only monsters
  // is left to hand over.
  ScriptedRandom rando({41, 2, 1, 24, 0});
  for (int tick = 0; tick < 5; ++tick) window_.test_tick(rando);
  EXPECT_EQ(console.lines, (QStringList{"ChooseWindow : lantern", "ChooseWindow : web",
                                        "ChooseWindow : lantern", "ChooseWindow : Clear All",
                                        "ChooseWindow : monsters", "ChooseWindow : Done"}));
  EXPECT_EQ(events.arguments_of(QStringLiteral("choose_done")).value(0).toStringList(),
            QStringList{"monsters"});
}

}  // namespace
