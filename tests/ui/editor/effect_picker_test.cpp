// The builder's overview of every effect: opened from the card or its button, one press picks
// an effect of any slot, and the step buttons then go on from there.

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <tuple>

#include "model/tables/effects.h"
#include "tests/support/layout_check.h"
#include "tests/ui/editor/editor_fixture.h"
#include "ui/common/card_image.h"
#include "ui/editor/add_card_window.h"
#include "ui/editor/effect_picker.h"
#include "ui/editor/effect_tile.h"

namespace {

using Slot = EffectPicker::Slot;
using Effects = std::tuple<int, int, int>;  // left, main, right

int index_of(std::string_view effect) {
  return static_cast<int>(std::find(EFFECTS.begin(), EFFECTS.end(), effect) - EFFECTS.begin());
}

class EffectPickerTest : public EditorTest {
 protected:
  EffectPickerTest() {
    window_.resize(1280, 800);
    window_.show();
    window_.set_deck(data_, icon_);
    QObject::connect(&window_, &AddCardWindow::cancel_add, [this] { ++cancels_; });
  }

  EffectPicker* picker() const { return window_.findChild<EffectPicker*>(); }
  Effects effects() const { return {window_.get_left(), window_.get_main(), window_.get_right()}; }
  QString card_name() const { return window_.findChild<QLabel*>("BuildName")->text(); }

  EffectTile* tile_of(Slot slot, int effect) const {
    for (EffectTile* tile : picker()->tiles(slot)) {
      if (tile->effect() == effect) return tile;
    }
    return nullptr;
  }

  std::vector<int> tile_effects(Slot slot) const {
    std::vector<int> shown;
    for (const EffectTile* tile : picker()->tiles(slot)) shown.push_back(tile->effect());
    return shown;
  }

  // A tap on the card where one of its parts is drawn.
  void tap_card_at(const QWidget* part) {
    QWidget* card = window_.findChild<QWidget*>("BuildCard");
    QTest::mouseClick(card, Qt::LeftButton, {}, part->mapTo(card, part->rect().center()));
  }

  AddCardWindow window_;
  int cancels_ = 0;
};

// Every value the steps reach is one tile, in step order, and nothing else: the skipped
// "rolling" is no main effect or left icon, and a side may be left empty.
TEST_F(EffectPickerTest, OffersExactlyWhatTheStepsReach) {
  press(&window_, "PickEffect");
  ASSERT_TRUE(window_.is_picking());
  const struct {
    Slot slot;
    int first;
    int last;
    std::size_t size;
  } cases[] = {
      {Slot::MAIN, 4, 90, 86},
      {Slot::LEFT, -1, 41, 40},
      {Slot::RIGHT, -1, 17, 8},
  };
  for (const auto& expected : cases) {
    const std::vector<int> shown = tile_effects(expected.slot);
    ASSERT_EQ(shown.size(), expected.size);
    EXPECT_EQ(shown.front(), expected.first);
    EXPECT_EQ(shown.back(), expected.last);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    if (expected.slot != Slot::RIGHT) {
      EXPECT_EQ(std::count(shown.begin(), shown.end(), index_of("rolling")), 0);
    }
  }
  EXPECT_EQ(tile_of(Slot::MAIN, index_of("plus2_next"))->accessibleName(),
            "active card plus 2 to your next attack");
  EXPECT_EQ(tile_of(Slot::LEFT, -1)->text(), "No icon");
}

TEST_F(EffectPickerTest, OnePressPicksAnyEffectAndTheStepsGoOnFromIt) {
  EXPECT_EQ(card_name(), "plus 0");
  tap_card_at(window_.findChild<QWidget*>("BuildMain"));
  ASSERT_TRUE(window_.is_picking());
  EXPECT_EQ(picker()->shown_slot(), Slot::MAIN);
  EXPECT_TRUE(tile_of(Slot::MAIN, 6)->is_current()) << "the current effect is marked";

  QTest::mouseClick(tile_of(Slot::MAIN, index_of("pull2_push2")), Qt::LeftButton);
  EXPECT_FALSE(window_.is_picking());
  EXPECT_EQ(effects(), Effects(-1, 90, -1));
  EXPECT_FALSE(window_.findChild<QPushButton*>("UpMain")->isEnabled()) << "the last main effect";
  press(&window_, "DownMain");
  EXPECT_EQ(window_.get_main(), 89);

  // Through the slot buttons to a side icon, then a tap on that icon opens its own slot.
  press(&window_, "PickEffect");
  press(picker(), "PickLeft");
  EXPECT_EQ(picker()->shown_slot(), Slot::LEFT);
  QTest::mouseClick(tile_of(Slot::LEFT, index_of("regen_self")), Qt::LeftButton);
  EXPECT_EQ(effects(), Effects(41, 89, -1));
  EXPECT_EQ(card_name(), "strengthen a trap\nLeft: regenerate yourself");
  tap_card_at(window_.findChild<CardImage*>("BuildLeft"));
  EXPECT_EQ(picker()->shown_slot(), Slot::LEFT);
  EXPECT_TRUE(tile_of(Slot::LEFT, 41)->is_current());
  QTest::mouseClick(tile_of(Slot::LEFT, -1), Qt::LeftButton);
  EXPECT_EQ(effects(), Effects(-1, 89, -1));
  EXPECT_FALSE(window_.findChild<QPushButton*>("DownLeft")->isEnabled());
}

// Escape and Back leave the overview without a change; only a second Escape leaves the builder.
TEST_F(EffectPickerTest, LeavingTheOverviewKeepsTheCardAndTheBuilder) {
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  press(&window_, "UpRight");
  press(&window_, "PickEffect");
  QTest::keyClick(&window_, Qt::Key_Escape);
  EXPECT_FALSE(window_.is_picking());
  EXPECT_EQ(cancels_, 0);
  EXPECT_EQ(effects(), Effects(-1, 6, 11));
  EXPECT_EQ(card_name(), "plus 0\nRight: rolling");

  press(&window_, "PickEffect");
  press(picker(), "PickBack");
  EXPECT_FALSE(window_.is_picking());
  EXPECT_EQ(effects(), Effects(-1, 6, 11));

  QTest::keyClick(&window_, Qt::Key_Escape);
  EXPECT_EQ(cancels_, 1);
}

// From the current effect the arrows walk the grid and Enter picks, as on every screen.
TEST_F(EffectPickerTest, TheKeysWalkTheGridAndPick) {
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  press(&window_, "PickEffect");
  ASSERT_EQ(QApplication::focusWidget(), tile_of(Slot::MAIN, 6));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), tile_of(Slot::MAIN, 7));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(window_.is_picking());
  EXPECT_EQ(window_.get_main(), 7);
}

// The tiles, the slot buttons and Back keep apart and inside the overview at every size; the
// tiles scroll where they do not fit.
TEST_F(EffectPickerTest, FitsSmallWideAndTallWindows) {
  for (const QSize size : {QSize(640, 400), QSize(1280, 800), QSize(800, 1280)}) {
    window_.resize(size);
    for (Slot slot : {Slot::LEFT, Slot::MAIN, Slot::RIGHT}) {
      window_.open_picker(slot);
      QCoreApplication::processEvents();
      SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
      layout_check::expect_apart_inside(&window_, picker(), picker()->geometry());
      for (const EffectTile* tile : picker()->tiles(slot))
        EXPECT_TRUE(tile->shows_whole_name()) << tile->text().toStdString();
    }
  }
}

// Every opening starts afresh, without the overview of the last visit.
TEST_F(EffectPickerTest, ANewOpeningShowsTheCardNotTheOverview) {
  press(&window_, "PickEffect");
  window_.set_deck(data_, icon_);
  EXPECT_FALSE(window_.is_picking());
}

}  // namespace
