/*
 * Checks how perk markup is split into text and image parts, and how a PerksSelector row shows
 * those parts and its check boxes. The markup goes through set_perk_text, which fills both the
 * rich text of a label and the list returned by get_text_parts. The image tests point the
 * application-wide asset root at a temporary folder and put it back afterwards. The box tests rely
 * on a row keeping the boxes it has already made and hiding those beyond the current count.
 */
#include "perks/ui/perks_selector.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include "perks/ui/perk_text_part.h"
#include "platform/assets.h"
#include "ui/text_images.h"

namespace {

using Kind = PerkTextPart::Kind;

PerkTextPart text(const char* value) {
  return {Kind::Text, QString::fromUtf8(value)};
}
PerkTextPart image(const char* file) {
  return {Kind::Image, QString::fromUtf8(file)};
}

// Markup --------------------------------------------------------------------------------------

struct MarkupCase {
  // This field becomes part of the generated test name, so it may hold only letters, digits and
  // underscores.
  const char* what;
  const char* markup;
  QList<PerkTextPart> parts;
};

class PerkMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(PerkMarkupTest, ReadsImagesAndTextInOrder) {
  EXPECT_EQ(read_perk_markup(QString::fromUtf8(GetParam().markup)), GetParam().parts);
}

// The size in the image tag is dropped, and the single space between two images is a part of its
// own. A bracket that opens no image tag stays as text. An image without a name disappears and the
// text on both sides joins into one part, "ab" rather than "a" and "b".
INSTANTIATE_TEST_SUITE_P(
    Texts, PerkMarkupTest,
    ::testing::Values(
        MarkupCase{"empty", "", {}},
        MarkupCase{"plain", "Ignore scenario effects", {text("Ignore scenario effects")}},
        MarkupCase{"image_alone", "[img=0x64]minus1.png[/img]", {image("minus1.png")}},
        MarkupCase{
            "text_around_images",
            "Add one [img=0x64]ice.png[/img] [img=0x64]plus2.png[/img] card",
            {text("Add one "), image("ice.png"), text(" "), image("plus2.png"), text(" card")}},
        MarkupCase{"quotes_and_line_breaks",
                   "\"Gain [img=0x64]light.png[/img]\nnow\"",
                   {text("\"Gain "), image("light.png"), text("\nnow\"")}},
        MarkupCase{"stray_bracket_kept", "a [b c", {text("a [b c")}},
        MarkupCase{"image_without_name", "a[img=0x64][/img]b", {text("ab")}}),
    [](const auto& info) { return std::string(info.param.what); });

// Images ----------------------------------------------------------------------------------------

// Rows read their images from the application assets; each test gets a folder of its own with
// one readable image and one file that is not an image.
class PerksSelectorTest : public ::testing::Test {
 protected:
  // The old root is saved in the initializer, before the body replaces it. row_ is a member and so
  // exists before the new root is set, but its text is set only later, inside the tests.
  PerksSelectorTest() : previous_root_(platform::Assets::root()) {
    QImage picture(8, 8, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    picture.fill(Qt::red);
    picture.save(assets_.filePath(QStringLiteral("minus1.png")));
    QFile broken(assets_.filePath(QStringLiteral("plus0.png")));
    broken.open(QIODevice::WriteOnly);
    // The file exists under an image name but cannot be decoded, which is a different failure from
    // a file that is absent.
    broken.write("not an image");
    broken.close();
    platform::Assets::set_root(assets_.path().toStdString());
  }
  // The root is shared by the whole process, so later tests would inherit it. This body runs
  // before the members are destroyed, so the root is restored before the folder is removed.
  ~PerksSelectorTest() override { platform::Assets::set_root(previous_root_); }

  // Returns the markup given to the label, not the rendered text. The child is found by its object
  // name, and renaming it would make this dereference null.
  QString shown_html() const {
    return row_.findChild<QLabel*>(QStringLiteral("PerksText"))->text();
  }

  QTemporaryDir assets_;
  std::filesystem::path previous_root_;
  PerksSelector row_;
};

// Covers three outcomes: minus1.png loads, plus0.png is present but unreadable, and chest.png does
// not exist. The last two fall back to the file name without its extension.
TEST_F(PerksSelectorTest, ShowsLoadableImagesInlineAndNamesTheOthersByTheirStem) {
  row_.set_perk_text(
      QStringLiteral("Remove [img=0x64]minus1.png[/img] or [img=0x64]plus0.png[/img] or "
                     "[img=0x64]chest.png[/img]"));

  const QString html = shown_html();
  const QString minus1 = TextImages::url_of("minus1.png").toString(QUrl::FullyEncoded);
  EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"%1\" height=64 "
                                           "style=\"vertical-align: middle\">")
                                .arg(minus1)))
      << html.toStdString();
  EXPECT_EQ(html.count(QStringLiteral("<img")), 1);
  EXPECT_TRUE(html.contains(QStringLiteral(" or plus0 or chest"))) << html.toStdString();
  // The parts still list all three as images, because whether a file loads affects only the HTML.
  EXPECT_EQ(row_.get_text_parts(),
            (QList<PerkTextPart>{text("Remove "), image("minus1.png"), text(" or "),
                                 image("plus0.png"), text(" or "), image("chest.png")}));
}

// Quotes, angle brackets and ampersands must be escaped or the label would take them for markup.
// The line break stays a plain newline, which shows as a break only because of the pre-wrap style.
TEST_F(PerksSelectorTest, ShowsTextCharactersAsWrittenInCentredText) {
  row_.set_perk_text(QStringLiteral("\"Heal <2> & go\"\non"));
  const QString html = shown_html();
  EXPECT_TRUE(html.contains(QStringLiteral("&quot;Heal &lt;2&gt; &amp; go&quot;\non")))
      << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("align=\"center\"")));
  EXPECT_TRUE(html.contains(QStringLiteral("white-space: pre-wrap")));
}

TEST_F(PerksSelectorTest, NewTextReplacesTheOldOne) {
  row_.set_perk_text(QStringLiteral("[img=0x64]minus1.png[/img]"));
  row_.set_perk_text(QStringLiteral("Ignore scenario effects"));
  EXPECT_FALSE(shown_html().contains(QStringLiteral("<img")));
  EXPECT_EQ(row_.get_text_parts(), QList<PerkTextPart>{text("Ignore scenario effects")});
}

// Check boxes -----------------------------------------------------------------------------------

struct GridCase {
  // Four boxes use a grid of two columns and the other counts one of three. With two boxes a
  // column therefore stays empty, which is why used columns are counted separately.
  int boxes;
  int columns;       // of the grid
  int used_columns;  // that hold a box
  int rows;
};

class PerksGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(PerksGridTest, LaysTheBoxesOutInTwoColumnsOnlyForFour) {
  const GridCase& grid = GetParam();
  QWidget window;
  // The window is the parent and deletes the row, so the test does not.
  auto* row = new PerksSelector(&window);
  window.resize(640, 200);
  row->resize(640, 200);
  // isVisible is true only when the ancestors are shown too, so the visibility checks below need
  // the window on screen.
  window.show();
  row->set_checkbox_count(5, 0);  // a row keeps its boxes when its perk needs fewer
  row->set_checkbox_count(grid.boxes, 0);
  // Applies the layout at once. Otherwise the boxes could keep their old geometry until the event
  // loop runs.
  row->findChild<QWidget*>(QStringLiteral("PerksChecks"))->layout()->activate();

  EXPECT_EQ(row->get_column_count(), grid.columns);
  // Distinct left edges count the columns in use and distinct top edges the rows. Five boxes in
  // three columns give three lefts and two tops.
  QList<int> lefts;
  QList<int> tops;
  for (int i = 0; i < grid.boxes; ++i) {
    const QRect box = row->get_check(i)->geometry();
    if (!lefts.contains(box.left())) lefts.append(box.left());
    if (!tops.contains(box.top())) tops.append(box.top());
    EXPECT_TRUE(row->get_check(i)->isVisible()) << i;
  }
  EXPECT_EQ(lefts.size(), grid.used_columns);
  EXPECT_EQ(tops.size(), grid.rows);
  for (int i = grid.boxes; i < 5; ++i) EXPECT_FALSE(row->get_check(i)->isVisible()) << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, PerksGridTest,
                         ::testing::Values(GridCase{1, 3, 1, 1}, GridCase{2, 3, 2, 1},
                                           GridCase{3, 3, 3, 1}, GridCase{4, 2, 2, 2},
                                           GridCase{5, 3, 3, 2}),
                         [](const auto& info) { return std::to_string(info.param.boxes); });

TEST(PerksChecksTest, TicksTheFirstBoxesQuietlyAndCountsTicksWhereverTheyAre) {
  PerksSelector row;
  row.set_checkbox_count(3, 0);
  int toggles = 0;
  for (int i = 0; i < 3; ++i)
    QObject::connect(row.get_check(i), &QCheckBox::toggled, [&toggles] { ++toggles; });

  // A user's click does emit toggled. Only the third box is ticked, so the count of 1 is the
  // number of ticks and not the position of the last one.
  row.get_check(2)->click();
  EXPECT_EQ(row.get_checkbox_count(), 1);
  EXPECT_EQ(toggles, 1);

  // Ticks are set from the first box on, so the clicked third box is cleared. The signal count
  // stays at 1 throughout, since changes made by code must not look like a user's click.
  row.set_checkbox_count(3, 2);
  EXPECT_TRUE(row.get_check(0)->isChecked());
  EXPECT_TRUE(row.get_check(1)->isChecked());
  EXPECT_FALSE(row.get_check(2)->isChecked());
  EXPECT_EQ(row.get_checkbox_count(), 2);

  // Four ticks for one box are limited to one. The second box is unticked as it is hidden, so it
  // cannot add to the count.
  row.set_checkbox_count(1, 4);
  EXPECT_TRUE(row.get_check(0)->isChecked());
  EXPECT_FALSE(row.get_check(1)->isChecked());
  EXPECT_EQ(row.get_checkbox_count(), 1);
  EXPECT_EQ(row.get_box_count(), 1);
  EXPECT_EQ(toggles, 1);
}

// Asking for five boxes and then two leaves three hidden ones, which gives the refused index 2 a
// real box behind it.
TEST(PerksChecksTest, ToggleFlipsOneShownBoxWithoutItsEvent) {
  PerksSelector row;
  row.set_checkbox_count(5, 0);
  row.set_checkbox_count(2, 0);
  int toggles = 0;
  QObject::connect(row.get_check(1), &QCheckBox::toggled, [&toggles] { ++toggles; });

  // The return value is the new state of the box, true for ticked and false for cleared.
  EXPECT_TRUE(row.toggle_check(1));
  EXPECT_EQ(row.get_checkbox_count(), 1);
  EXPECT_FALSE(row.toggle_check(1));
  EXPECT_EQ(row.get_checkbox_count(), 0);
  EXPECT_EQ(toggles, 0);

  // A refused index also returns false, the same as a box just cleared, so the count below is what
  // shows that nothing changed.
  EXPECT_FALSE(row.toggle_check(2));  // hidden beyond the count
  EXPECT_FALSE(row.toggle_check(-1));
  EXPECT_EQ(row.get_checkbox_count(), 0);
}

}  // namespace
