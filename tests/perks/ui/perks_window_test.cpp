/*
 * Drives a PerksWindow on top of a Perks model, the perk and deck tables and a temporary data
 * folder. A test loads a character into the model first and then into the window, which fills its
 * rows from the model. It then clicks boxes and buttons by hand or through test_tick, and compares
 * the rows, the model, the recorded signals and the console lines. Ticks stay in the rows until
 * Done writes them to the model and hands over the resulting deck.
 */
#include "perks/ui/perks_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "perks/perks.h"
#include "perks/perks_data.h"
#include "perks/ui/perk_text_part.h"
#include "perks/ui/perks_selector.h"
#include "platform/settings_file.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_data_dir.h"
#include "ui/common/deck_button.h"
#include "ui/console_log.h"

namespace {

using Kind = PerkTextPart::Kind;

// A sentence as the pieces it is joined from; images are named by their file.
struct Piece {
  Kind kind;
  std::string value;
};
Piece txt(std::string value) {
  return {Kind::Text, std::move(value)};
}
Piece img(std::string file) {
  return {Kind::Image, std::move(file)};
}

// Builds the same string a row holds, with each image file wrapped in its [img=0x64] tag and text
// passed through as it is.
std::string markup(const std::vector<Piece>& pieces) {
  std::string text;
  for (const Piece& piece : pieces)
    text += piece.kind == Kind::Image ? "[img=0x64]" + piece.value + "[/img]" : piece.value;
  return text;
}

// The pieces are joined before they are parsed, so it does not matter how a text is cut up: "Add
// ", "three", " " gives the same parts as "Add three ".
QList<PerkTextPart> parts(const std::vector<Piece>& pieces) {
  return read_perk_markup(QString::fromStdString(markup(pieces)));
}

constexpr int LANTERN_ENTRIES = 12;
constexpr int EQUIP_ENTRIES = 5;
constexpr int LANTERN_BOXES = 15;
// The sum of the box counts of the five equipment rows: 5 + 2 + 2 + 3 + 3 = 15. Together with the
// lantern's own 15 the list holds 30 boxes.
constexpr int EQUIP_BOXES = 15;

class PerksWindowTest : public DataDirTest {
 protected:
  PerksWindowTest() {
    deck_data_.fill_in_decks();
    perks_.set_data(&perks_data_);
    perks_.set_deck_data(&deck_data_);
    window_.set_perks(&perks_);
    window_.resize(640, 400);
    // The address of the deck is kept, not a copy, so a test can tell whether the signal passed
    // the model's own deck.
    QObject::connect(&window_, &PerksWindow::perks_done,
                     [this](Deck& perks_deck) { done_decks_.push_back(&perks_deck); });
    QObject::connect(&window_, &PerksWindow::perks_cancel, [this] { ++cancels_; });
    // The sink belongs to the whole process and captures this fixture, so the destructor has to
    // take it out again before lines_ is gone.
    ConsoleLog::set_sink([this](const QString& line) { lines_.append(line); });
  }
  ~PerksWindowTest() override { ConsoleLog::set_sink({}); }

  // The edition is switched both in the deck tables and in the model, and the two must agree. Call
  // it before a character is loaded.
  void use_qv_perks(bool do_qv) {
    deck_data_.swap_qv_perks(do_qv);
    perks_.swap_qv_perks(do_qv);
  }

  // The model has to be loaded before the window, because the window reads entries and ticks from
  // it. The view need not end in a null character, so its length is passed along.
  void open(std::string_view name) {
    perks_.init_perks(name);
    window_.init_perks(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                       std::nullopt);
  }

  PerksSelector* row(int position) const { return window_.get_perks_entries().at(position); }

  // isVisibleTo asks whether a row would show if the window did, so the count also holds while the
  // window itself has not been shown.
  int shown_rows() const {
    int shown = 0;
    for (PerksSelector* selector : window_.get_perks_entries())
      shown += selector->isVisibleTo(&window_) ? 1 : 0;
    return shown;
  }

  // The first roster name whose perk list, in the edition in use, has that many entries.
  std::string name_with_entries(std::size_t entries) const {
    for (std::string_view name : CharData::ICONS) {
      // The prefix is used only when the name has such a table and the switch is on; otherwise the
      // plain table counts. With no match the result is an empty string, which callers have to
      // check before opening it.
      const std::string perk_name = perks_data_.has_qv(name) && deck_data_.uses_qv_perks()
                                        ? "qv_" + std::string(name)
                                        : std::string(name);
      if (perks_data_.get_char_perks_data(perk_name).size() == entries) return std::string(name);
    }
    return {};
  }

  // Finds the button by its object name, not its caption; a button of that name must exist.
  void press(const char* button_name) {
    window_.findChild<QPushButton*>(QString::fromLatin1(button_name))->click();
  }

  // The model keeps pointers to the two tables and the window one to the model. Members are
  // destroyed in reverse order, so this order lets each user go before what it points to.
  DeckData deck_data_;
  PerksData perks_data_;
  Perks perks_;
  PerksWindow window_;
  std::vector<Deck*> done_decks_;
  int cancels_ = 0;
  QStringList lines_;
};

// Sentences ----------------------------------------------------------------------------------

// The first-edition lantern table and the equipment perks, as the list reads them.
const std::vector<std::vector<Piece>> LANTERN_SENTENCES = {
    {txt("Remove "), txt("two"), txt(" "), img("minus1.png"), txt(" cards")},
    {txt("Remove "), txt("four"), txt(" "), img("plus0.png"), txt(" cards")},
    {txt("Remove "), txt("two"), txt(" "), img("plus1.png"), txt(" cards"), txt(" and add "),
     txt("two"), txt(" "), img("plus2.png"), txt(" cards")},
    {txt("Remove "), txt("one"), txt(" "), img("minus2.png"), txt(" card"), txt(" and add "),
     txt("one"), txt(" "), img("plus0.png"), txt(" card")},
    {txt("Add "), txt("one"), txt(" "), img("ice.png"), txt(" "), img("plus2.png"), txt(" card")},
    {txt("Add "), txt("two"), txt(" "), img("plus1.png"), txt(" "), img("rolling.png"),
     txt(" cards")},
    {txt("Add "), txt("three"), txt(" "), img("pull.png"), txt(" 1"), txt(" "), img("rolling.png"),
     txt(" cards")},
    {txt("Add "), txt("three"), txt(" "), img("muddle.png"), txt(" "), img("rolling.png"),
     txt(" cards")},
    {txt("Add "), txt("two"), txt(" "), img("immobilize.png"), txt(" "), img("rolling.png"),
     txt(" cards")},
    {txt("Add "), txt("one"), txt(" "), img("stun.png"), txt(" "), img("rolling.png"),
     txt(" card")},
    {txt("Add "), txt("one"), txt(" "), img("disarm.png"), txt(" "), img("rolling.png"),
     txt(" card"), txt(" and add "), txt("one"), txt(" "), img("muddle.png"), txt(" "),
     img("rolling.png"), txt(" card")},
    {txt("Ignore scenario effects")},
    {img("chest.png"), txt(" : "), txt("Add "), txt("one"), txt(" "), img("minus1.png"),
     txt(" card")},
    {img("head.png"), txt(" : "), txt("Add "), txt("one"), txt(" "), img("minus1.png"),
     txt(" card")},
    {img("feet.png"), txt(" : "), txt("Add "), txt("one"), txt(" "), img("minus1.png"),
     txt(" card")},
    {img("hand.png"), txt(" : "), txt("Add "), txt("one"), txt(" "), img("minus1.png"),
     txt(" card")},
    {img("hand.png"), txt(" : "), txt("Add "), txt("one"), txt(" "), img("minus1.png"),
     txt(" card")},
};

TEST_F(PerksWindowTest, LanternRowsReadTheirSentences) {
  open("lantern");
  // The twelve perks come first and the five equipment rows after them, so equipment row j sits at
  // LANTERN_ENTRIES + j. The size is asserted because the loop below indexes the list up to it.
  ASSERT_EQ(window_.get_perks_entries().size(), LANTERN_ENTRIES + EQUIP_ENTRIES);
  for (int i = 0; i < LANTERN_ENTRIES + EQUIP_ENTRIES; ++i) {
    EXPECT_EQ(row(i)->get_perk_text().toStdString(), markup(LANTERN_SENTENCES[i])) << "row " << i;
    EXPECT_EQ(row(i)->get_text_parts(), parts(LANTERN_SENTENCES[i])) << "row " << i;
  }
}

TEST_F(PerksWindowTest, ShownRowsFollowTheEditionsOfTheIconSwitch) {
  perks_.set_qv_icons(true);
  open("lantern");
  // The icon switch changes the picture and not the wording: pull becomes qv_pull.png, while
  // rolling.png keeps its name.
  EXPECT_EQ(row(6)->get_text_parts(), parts({txt("Add three "), img("qv_pull.png"), txt(" 1 "),
                                             img("rolling.png"), txt(" cards")}));
}

struct EntryCase {
  const char* what;
  // The first number is how many boxes the perk has. The others are codes: a negative one removes
  // the card with that id, a positive one adds it, and those from 1000 up in these cases stand for
  // a fixed text or a label.
  PerkEntry entry;
  std::vector<Piece> sentence;
};

class PerksEntryTextTest : public PerksWindowTest,
                           public ::testing::WithParamInterface<EntryCase> {};

// Card ids 9 and 12 of lantern are its +2 ice and rolling muddle cards.
TEST_P(PerksEntryTextTest, JoinsTheGroupsByTheirLiterals) {
  // Card ids mean something only within a character's deck, so one has to be open before a
  // sentence can be built.
  open("lantern");
  EXPECT_EQ(window_.build_entry_text(&GetParam().entry).toStdString(), markup(GetParam().sentence));
}

// Equal codes in a row form one group with a number word, so -6, -6 reads "Remove two", and a
// later group of additions joins with " and add ". The number word stops at six, even for seven
// codes. After a label such as 1002 the sentence starts afresh with a capital, and rule 1001 is
// followed by "; " instead of " and ". An id the deck lacks leaves its image out, so two spaces
// meet in "Add one  card".
INSTANTIATE_TEST_SUITE_P(
    Entries, PerksEntryTextTest,
    ::testing::Values(
        EntryCase{"two_removals_two_additions",
                  {1, -6, -6, 9, 12},
                  {txt("Remove two "), img("plus0.png"), txt(" cards and add one "), img("ice.png"),
                   txt(" "), img("plus2.png"), txt(" card and add one "), img("muddle.png"),
                   txt(" "), img("rolling.png"), txt(" card")}},
        EntryCase{"rule_then_cards",
                  {1, 1000, 7, 7},
                  {txt("Ignore scenario effects and add two "), img("plus1.png"), txt(" cards")}},
        EntryCase{"rule_then_class_perk",
                  {1, 1001, 1057},
                  {txt("Ignore item "), img("minus1.png"), txt(" effects; "),
                   txt(std::string(PerksData().get_perks_text(1057, false)))}},
        EntryCase{"label_starts_afresh",
                  {5, 1002, -5},
                  {img("chest.png"), txt(" : Remove one "), img("minus1.png"), txt(" card")}},
        EntryCase{"seven_read_six",
                  {1, 7, 7, 7, 7, 7, 7, 7},
                  {txt("Add six "), img("plus1.png"), txt(" cards")}},
        EntryCase{"rule_alone", {1, 1000}, {txt("Ignore scenario effects")}},
        EntryCase{"no_codes", {1}, {}},
        EntryCase{"card_the_deck_lacks", {1, 40}, {txt("Add one  card")}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PerksWindowTest, NoEntryHasAnEmptySentence) {
  open("lantern");
  EXPECT_TRUE(window_.build_entry_text(nullptr).isEmpty());
}

// Rows ---------------------------------------------------------------------------------------

TEST_F(PerksWindowTest, RowsAreReusedAndHiddenBetweenCharacters) {
  const std::string thirteen = name_with_entries(13);
  const std::string eight = name_with_entries(8);
  ASSERT_FALSE(thirteen.empty());
  ASSERT_FALSE(eight.empty());
  // isVisible is true only for widgets in a shown window, so the checks below need this.
  window_.show();

  open(thirteen);
  // Comparing this list of pointers later proves that the same widgets are used again, not equal
  // new ones. Its size is 13 perks plus 5 equipment rows.
  const QList<PerksSelector*> created = window_.get_perks_entries();
  ASSERT_EQ(created.size(), 18);
  EXPECT_EQ(shown_rows(), 18);

  open(eight);
  EXPECT_EQ(window_.get_perks_entries(), created);
  // Eight perks and five equipment rows need 13 of the 18 widgets; the other five stay in the list
  // but are hidden.
  EXPECT_EQ(shown_rows(), 13);
  for (int i = 0; i < 13; ++i) EXPECT_TRUE(row(i)->isVisible()) << i;
  // Equipment rows move up behind a shorter perk list, so row 8, which held a perk for the first
  // character, now starts with the chest label.
  EXPECT_EQ(row(8)->get_text_parts().front(), (PerkTextPart{Kind::Image, "chest.png"}));
  int eight_boxes = 0;
  for (const PerkEntry& entry : perks_.get_char_perks_data()) eight_boxes += entry.front();
  // Boxes on the hidden rows must not count, or the total would still be that of the longer list.
  EXPECT_EQ(window_.get_total_checks(), eight_boxes + EQUIP_BOXES);

  open(thirteen);
  EXPECT_EQ(window_.get_perks_entries(), created);
  EXPECT_EQ(shown_rows(), 18);
}

TEST_F(PerksWindowTest, RowsShowTheBoxesAndTicksOfEachEntry) {
  perks_.init_perks("lantern");
  std::vector<int> ticks(LANTERN_ENTRIES, 0);
  ticks[0] = 2;
  ticks[4] = 1;
  // The ticks go into the model between the two loading steps, which is why this test does not use
  // open().
  perks_.set_checks(ticks, {5, 0, 1, 0, 3});
  window_.init_perks(QStringLiteral("lantern"), std::nullopt);

  const auto& entries = perks_data_.get_char_perks_data("lantern");
  for (int i = 0; i < LANTERN_ENTRIES; ++i) {
    EXPECT_EQ(row(i)->get_box_count(), entries[i].front()) << i;
    EXPECT_EQ(row(i)->get_checkbox_count(), ticks[i]) << i;
  }
  const std::vector<int> equip_boxes = {5, 2, 2, 3, 3};
  const std::vector<int> equip_ticks = {5, 0, 1, 0, 3};
  for (int j = 0; j < EQUIP_ENTRIES; ++j) {
    EXPECT_EQ(row(LANTERN_ENTRIES + j)->get_box_count(), equip_boxes[j]) << j;
    EXPECT_EQ(row(LANTERN_ENTRIES + j)->get_checkbox_count(), equip_ticks[j]) << j;
  }
  EXPECT_EQ(window_.get_total_checks(), LANTERN_BOXES + EQUIP_BOXES);
  // Five boxes are laid out in three columns, while a row of four gets two, as the next test
  // shows.
  EXPECT_EQ(row(LANTERN_ENTRIES)->get_column_count(), 3);
}

TEST_F(PerksWindowTest, AFourBoxPerkShowsTwoColumns) {
  use_qv_perks(true);
  perks_.init_perks("owl");
  const auto& entries = perks_.get_char_perks_data();
  // Finds the row by its box count instead of a fixed position; -1 means that no entry has four
  // boxes and stops the test at the assertion.
  int four = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].front() == 4) four = static_cast<int>(i);
  }
  ASSERT_GE(four, 0);
  window_.init_perks(QStringLiteral("owl"), std::nullopt);
  EXPECT_EQ(row(four)->get_box_count(), 4);
  EXPECT_EQ(row(four)->get_column_count(), 2);
}

TEST_F(PerksWindowTest, TheClassIconShowsTheDeckAndRaisesOnlyItsOwnEvent) {
  const platform::Texture icon = std::string("wh_lantern.png");
  perks_.init_perks("lantern");
  window_.init_perks(QStringLiteral("lantern"), icon);

  auto* class_icon = window_.findChild<DeckButton*>(QStringLiteral("ClassIcon"));
  ASSERT_NE(class_icon, nullptr);
  EXPECT_EQ(class_icon->get_deck(), QStringLiteral("lantern"));
  EXPECT_EQ(class_icon->get_texture(), icon);
  // The icon sits on the scrolled widget, so it moves with the rows.
  EXPECT_EQ(class_icon->parentWidget(),
            window_.findChild<QScrollArea*>(QStringLiteral("PerksList"))->widget());
  class_icon->click();
  EXPECT_TRUE(done_decks_.empty());
  EXPECT_EQ(cancels_, 0);
}

TEST_F(PerksWindowTest, SentencesWrapInsideTheSmallestWindow) {
  window_.show();
  open("lantern");
  // Layout work is posted as events; until they have run, the sizes measured below are not final.
  QApplication::processEvents();
  auto* list = window_.findChild<QScrollArea*>(QStringLiteral("PerksList"));
  const int viewport_width = list->viewport()->width();
  // The list must be taller than its viewport here, since otherwise the scroll bar takes no width
  // and resetting the scroll position below would prove nothing.
  EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
  for (int i = 0; i < LANTERN_ENTRIES + EQUIP_ENTRIES; ++i) {
    auto* sentence = row(i)->findChild<QLabel*>(QStringLiteral("PerksText"));
    EXPECT_LE(row(i)->geometry().right(), viewport_width) << i;
    EXPECT_GE(sentence->width(), viewport_width / 2) << i;
    // heightForWidth gives the height the wrapped text needs at this width, so a smaller label
    // would cut off lines.
    EXPECT_GE(sentence->height(), sentence->heightForWidth(sentence->width())) << i;
  }

  // Opening again, even with the same character, has to bring the list back to the top.
  list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
  open("lantern");
  EXPECT_EQ(list->verticalScrollBar()->value(), 0);
}

// Done and Cancel ------------------------------------------------------------------------------

TEST_F(PerksWindowTest, DoneWithNoTicksHandsOverTheDefaultDeck) {
  open("lantern");
  press("Done");

  ASSERT_EQ(done_decks_.size(), 1u);
  EXPECT_EQ(done_decks_[0], &perks_.get_perks_deck());
  const CardList expected = deck_data_.make_default_deck("lantern");
  // Asserted, because the loop uses the deck's count to index the expected list.
  ASSERT_EQ(done_decks_[0]->get_card_data_count(), static_cast<int>(expected.size()));
  for (int id = 0; id < done_decks_[0]->get_card_data_count(); ++id)
    EXPECT_EQ(*done_decks_[0]->get_card(id), expected[id]) << id;
  // Done hands the deck over by signal; in this case it leaves no file in the data folder.
  EXPECT_TRUE(std::filesystem::is_empty(data_dir_.path()));
}

TEST_F(PerksWindowTest, DoneWritesTheTicksOfEveryRowInPlace) {
  open("lantern");
  row(0)->get_check(1)->click();                    // two -1 cards out, once
  row(LANTERN_ENTRIES + 3)->get_check(2)->click();  // only the third box of a hand slot
  // The address is kept to show that Done changes the existing vector and does not put another in
  // its place.
  std::vector<int>* perks_list = &perks_.get_perks_checks();

  press("Done");

  std::vector<int> expected(LANTERN_ENTRIES, 0);
  expected[0] = 1;
  EXPECT_EQ(&perks_.get_perks_checks(), perks_list);
  EXPECT_EQ(perks_.get_perks_checks(), expected);
  EXPECT_EQ(perks_.get_equip_checks(), (std::vector<int>{0, 0, 0, 1, 0}));
  // Card 5 is the -1 card. The deck starts with 5, the ticked perk takes 2 out and the ticked hand
  // slot puts 1 in, which leaves 4.
  EXPECT_EQ(perks_.get_perks_deck().get_card(5)->count, 5 - 2 + 1);

  // The model stores how many boxes are ticked, not which. A tick on the third box is saved as 1
  // and comes back on the first box.
  window_.init_perks(QStringLiteral("lantern"), std::nullopt);
  EXPECT_TRUE(row(LANTERN_ENTRIES + 3)->get_check(0)->isChecked());
  EXPECT_FALSE(row(LANTERN_ENTRIES + 3)->get_check(2)->isChecked());
}

TEST_F(PerksWindowTest, AStoredCountAboveTheBoxesShowsThemAllTickedAndStoresTheBoxCount) {
  platform::SettingsFile file;
  // Row 1 has a single box, so the stored 2 is one too many. The file has to be written before
  // open(), which loads the ticks from it.
  file.set("Perks", "perks_checks", std::vector<int>{0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  file.set("Perks", "equip_checks", std::vector<int>{0, 0, 0, 0, 0});
  ASSERT_TRUE(file.save(data_dir_.file("lantern_perks.cfg")));
  open("lantern");
  EXPECT_TRUE(row(1)->get_check(0)->isChecked());

  press("Done");

  EXPECT_EQ(perks_.get_perks_checks()[1], 1);
  // The perk takes four +0 cards out of six and must apply once, leaving 2, although the file said
  // twice.
  EXPECT_EQ(perks_.get_perks_deck().get_card(6)->count, 6 - 4);
}

TEST_F(PerksWindowTest, CancelLeavesTheModelAlone) {
  open("lantern");
  row(0)->get_check(0)->click();
  press("Cancel");

  EXPECT_EQ(cancels_, 1);
  EXPECT_TRUE(done_decks_.empty());
  // The click reached the row alone; without Done the model keeps its zeros.
  EXPECT_EQ(perks_.get_perks_checks(), std::vector<int>(LANTERN_ENTRIES, 0));
  EXPECT_EQ(row(0)->get_checkbox_count(), 1);  // until the next opening refills the list
}

// Uses no fixture, because the fixture always connects a model. With none set, loading a character
// creates no rows and Done emits nothing.
TEST(PerksWindowWithoutModelTest, DoneAndTicksDoNothing) {
  PerksWindow window;
  int dones = 0;
  QObject::connect(&window, &PerksWindow::perks_done, [&dones](Deck&) { ++dones; });
  window.init_perks(QStringLiteral("lantern"), std::nullopt);
  window.findChild<QPushButton*>(QStringLiteral("Done"))->click();
  EXPECT_EQ(dones, 0);
  EXPECT_TRUE(window.get_perks_checks().empty());
  EXPECT_TRUE(window.get_perks_entries().isEmpty());
}

// Exercise driver ----------------------------------------------------------------------------

TEST_F(PerksWindowTest, TickChoosesAmongDoneCancelAndEveryBox) {
  open("lantern");
  // A roll of 0 is Done, 1 is Cancel, and from 2 on the boxes are counted through the rows in
  // order. With 30 boxes the highest roll is 31.
  const int last = LANTERN_BOXES + EQUIP_BOXES + 1;
  ScriptedRandom rando({0, 1, 2, 3, 4, last});
  // Roll 2 and 3 are the two boxes of row 0, so 4 is already the first box of row 1. Roll 31 is
  // box 29 counting from 0, the third box of row 16.
  std::vector<QCheckBox*> flipped = {row(0)->get_check(0), row(0)->get_check(1),
                                     row(1)->get_check(0), row(16)->get_check(2)};
  int toggles = 0;
  for (QCheckBox* box : flipped)
    QObject::connect(box, &QCheckBox::toggled, [&toggles] { ++toggles; });

  for (int i = 0; i < 6; ++i) window_.test_tick(rando);

  EXPECT_EQ(lines_, (QStringList{"PerksWindow: Set Cards", "PerksWindow: Cancel",
                                 "PerksWindow: check :0 , 0", "PerksWindow: check :0 , 1",
                                 "PerksWindow: check :1 , 0", "PerksWindow: check :16 , 2"}));
  EXPECT_EQ(rando.ranges, (std::vector<std::pair<int, int>>(6, {0, last})));
  EXPECT_EQ(done_decks_.size(), 1u);
  EXPECT_EQ(cancels_, 1);
  for (QCheckBox* box : flipped) EXPECT_TRUE(box->isChecked());
  // The driver ticks the boxes without their toggled signal going out.
  EXPECT_EQ(toggles, 0);
}

TEST_F(PerksWindowTest, TickPastTheLastEntryWritesTheErrorLine) {
  const std::string eighteen_boxes = "tower";
  open(eighteen_boxes);
  const int last = window_.get_total_checks() + 1;
  ASSERT_EQ(last, 18 + EQUIP_BOXES + 1);
  // The highest roll for tower is 34, which means box 32 counting from 0. The lantern has just 30
  // boxes, so the walk through the model's entries ends without finding one.
  perks_.init_perks("lantern");  // the model moved on before the list was refilled
  ScriptedRandom rando({last});

  window_.test_tick(rando);

  EXPECT_EQ(lines_, QStringList{"PerksWindow: <error> 2"});
}

}  // namespace
