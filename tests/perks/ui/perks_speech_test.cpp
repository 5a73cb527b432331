/*
 * Checks what a perk row offers to a screen reader. A row takes its sentence as markup through
 * set_perk_text, and the plain spoken form comes back as the accessible name of the row and its
 * label, and as the accessible description of its boxes. Box names carry place and tick state, so
 * they are read again after a click, a toggle_check, a new box count and a new sentence.
 */
#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "perks/ui/perks_selector.h"

namespace {

struct SpokenCase {
  const char* markup;
  const char* spoken;
};

class PerkSpeechTest : public ::testing::TestWithParam<SpokenCase> {};

// Read aloud, every image is its words and the sentence stays one line of plain text.
TEST_P(PerkSpeechTest, SentenceReadsWithImagesInWords) {
  PerksSelector row;
  row.set_perk_text(QString::fromUtf8(GetParam().markup));
  EXPECT_EQ(row.accessibleName(), QString::fromUtf8(GetParam().spoken));
  EXPECT_EQ(row.findChild<QLabel*>(QStringLiteral("PerksText"))->accessibleName(),
            row.accessibleName());
}

// Images that touch, such as air and earth, still need a space between their words. The spoken
// word can differ from the file name: chest.png reads "body item" and qv_minus1.png reads "minus
// 1". A line break reads as a space.
INSTANTIATE_TEST_SUITE_P(
    Sentences, PerkSpeechTest,
    ::testing::Values(
        SpokenCase{"Remove two [img=0x64]minus1.png[/img] cards", "Remove two minus 1 cards"},
        SpokenCase{"Add one [img=0x64]pull.png[/img] 2 card", "Add one pull 2 card"},
        SpokenCase{"Add one [img=0x64]air.png[/img][img=0x64]earth.png[/img] card",
                   "Add one air earth card"},
        SpokenCase{"[img=0x64]chest.png[/img] : Add one [img=0x64]qv_minus1.png[/img] card",
                   "body item : Add one minus 1 card"},
        SpokenCase{"\"Every character within range 2:\n[img=0x64]heal.png[/img] 1\"",
                   "\"Every character within range 2: heal 1\""},
        SpokenCase{"Ignore scenario effects", "Ignore scenario effects"}));

TEST(PerkBoxSpeechTest, BoxesSayTheirPlaceAndTickAndFollowEveryChange) {
  PerksSelector row;
  row.set_perk_text(QStringLiteral("Add one [img=0x64]plus1.png[/img] card"));
  row.set_checkbox_count(3, 1);
  EXPECT_EQ(row.get_check(0)->accessibleName(), "box 1 of 3, ticked");
  EXPECT_EQ(row.get_check(1)->accessibleName(), "box 2 of 3, not ticked");
  EXPECT_EQ(row.get_check(2)->accessibleDescription(), "Add one plus 1 card");

  row.get_check(2)->click();
  EXPECT_EQ(row.get_check(2)->accessibleName(), "box 3 of 3, ticked");
  row.toggle_check(0);
  EXPECT_EQ(row.get_check(0)->accessibleName(), "box 1 of 3, not ticked");
  // Indexes count from 0 but spoken places from 1, and a new count renews the total too: box 1
  // goes from "box 2 of 3, not ticked" to "box 2 of 2, ticked".
  row.set_checkbox_count(2, 2);
  EXPECT_EQ(row.get_check(1)->accessibleName(), "box 2 of 2, ticked");
  row.set_perk_text(QStringLiteral("Ignore scenario effects"));
  EXPECT_EQ(row.get_check(0)->accessibleDescription(), "Ignore scenario effects");
}

}  // namespace
