/*
 * Checks the names that the deck editor's rows and their buttons give to screen readers, before
 * and after the buttons change a count. The rows are found in card id order.
 */
#include <QLabel>

#include <gtest/gtest.h>

#include "tests/ui/editor/editor_fixture.h"
#include "ui/editor/card_selector.h"
#include "ui/editor/edit_window.h"

namespace {

using CardSelectorSpeechTest = EditorTest;

// Card id 7 is the common plus 1 (five copies), card id 9 lantern's first kind of its own.
TEST_F(CardSelectorSpeechTest, RowsSayTheirCardAndCount) {
  EditWindow editor;
  editor.init_edit_deck(lantern_, data_, icon_);
  const auto rows = editor.findChildren<CardSelector*>();
  ASSERT_GT(rows.size(), 9);
  EXPECT_EQ(rows[7]->accessibleName(), "plus 1, 5 copies");
  EXPECT_EQ(rows[2]->accessibleName(), "null, 1 copy");
  EXPECT_EQ(rows[7]->findChild<QPushButton*>("PlusButton")->accessibleName(),
            "One copy more of plus 1");
  EXPECT_EQ(rows[7]->findChild<QPushButton*>("MinusButton")->accessibleName(),
            "One copy fewer of plus 1");

  // Drops the part after the last comma, the count, so "plus 1, 5 copies" would leave "plus 1".
  const QString kind = rows[9]->accessibleName().section(", ", 0, -2);
  press(rows[9], "MinusButton");
  EXPECT_EQ(rows[9]->accessibleName(), kind + ", marked for deletion");
  EXPECT_EQ(rows[9]->findChild<QLabel*>("CardCount")->accessibleName(), "marked for deletion");
  // The first press lifts the mark at zero copies, the second makes one.
  press(rows[9], "PlusButton", 2);
  EXPECT_EQ(rows[9]->accessibleName(), kind + ", 1 copy");
}

}  // namespace
