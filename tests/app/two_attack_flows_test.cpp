// Advantage and disadvantage draws on the real controller, by gesture, by tap and by key, with
// the deck file checked against the same cards drawn one after the other.

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>

#include "model/tables/effects.h"
#include "tests/app/keyboard_fixture.h"
#include "ui/announcer.h"
#include "ui/play/two_attack_panel.h"

namespace {

enum class Way { GESTURE, TAP, KEY };

struct DrawCase {
  const char* what;
  Way way;
  TwoAttacks mode;
  const char* mark;  // the rule's mark, on the first attack with advantage, else the second
};

class TwoAttackFlowTest : public KeyboardFixture {
 protected:
  // Lantern with a rolling +1 kind; the player put on top, in draw order, that rolling +1, the
  // +2 and the null: the first attack is +1 then +2, the second the null.
  void launch_with_known_top(bool tap_to_draw) {
    remove_files();
    prepare_deck("lantern", [](Deck& deck) {
      deck.add_new_card({1, effect::PLUS1, -1, effect::ROLLING});
      const int rolling = deck.get_card_data_count() - 1;
      // The rolling +1 is the highest card id, then the +2 and the null from the multiset.
      draw(deck, {HIGHEST, HIGHEST, LOWEST});
      ASSERT_EQ(deck.get_discards(), (std::vector<int>{rolling, 8, 2}));
      for (int position = 3; position >= 1; --position) deck.put_on_top(position);
    });
    before_ = file_text("lantern.cfg");
    launch_with({"lantern"}, {{"tap_to_draw", tap_to_draw}});
    activate();
  }

  // The file the same three cards leave when drawn one by one from the same state.
  std::string drawn_one_by_one() {
    { std::ofstream(data_dir_.file("anchor.cfg")) << before_; }
    Deck alone;
    alone.set_data(&catalogue_);
    alone.load_config("anchor");
    for (int card = 0; card < 3; ++card) {
      alone.draw_card();
      alone.save_config();
    }
    return file_text("anchor.cfg");
  }

  void draw_by(Way way) {
    switch (way) {
      case Way::GESTURE:
        drag_deck_card_to_discard();
        break;
      case Way::TAP:
        tap(rect_of("DeckPile").center());
        break;
      case Way::KEY:
        type(Qt::Key_Space);
        run_frames(1.0);
        break;
    }
  }

  std::string before_;
};

TEST_F(TwoAttackFlowTest, DrawsTwoAttacksCardByCardAndShowsThemSideBySide) {
  const DrawCase cases[] = {
      {"advantage by gesture", Way::GESTURE, TwoAttacks::ADVANTAGE, "Better"},
      {"disadvantage by tap", Way::TAP, TwoAttacks::DISADVANTAGE, "Worse"},
      {"advantage by key", Way::KEY, TwoAttacks::ADVANTAGE, "Better"},
      {"disadvantage by key", Way::KEY, TwoAttacks::DISADVANTAGE, "Worse"},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.what);
    launch_with_known_top(c.way == Way::TAP);
    auto* next = play()->findChild<QPushButton*>(QStringLiteral("NextDrawButton"));
    ASSERT_NE(next, nullptr);
    if (c.way == Way::KEY) {
      type(c.mode == TwoAttacks::ADVANTAGE ? QKeyCombination(Qt::ShiftModifier, Qt::Key_Space)
                                           : QKeyCombination(Qt::ControlModifier, Qt::Key_Space));
    } else {
      QTest::mouseClick(next, Qt::LeftButton);
      if (c.mode == TwoAttacks::DISADVANTAGE) QTest::mouseClick(next, Qt::LeftButton);
    }
    EXPECT_TRUE(next->isChecked());
    const QString asked = c.mode == TwoAttacks::ADVANTAGE
                              ? QStringLiteral("Next draw: Advantage")
                              : QStringLiteral("Next draw: Disadvantage");
    EXPECT_EQ(next->accessibleName(), asked);
    // Heard whatever has the focus: the keys leave it on the deck pile.
    EXPECT_EQ(Announcer::of(window_.get())->last_line(), asked);
    draw_by(c.way);

    const auto* panel = play()->findChild<TwoAttackPanel*>();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(file_text("lantern.cfg"), drawn_one_by_one());
    EXPECT_EQ(deck_file("lantern")["tops"], Json::array());
    const char* marked = c.mode == TwoAttacks::ADVANTAGE ? "TwoAttackFirst" : "TwoAttackSecond";
    const auto* column = panel->findChild<QPushButton*>(QString::fromLatin1(marked));
    EXPECT_EQ(column->accessibleDescription(), QString::fromLatin1(c.mark));
    QStringList texts;
    for (const QLabel* label : panel->findChildren<QLabel*>()) texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Total: plus 3 (+3)")))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Total: a miss (Miss)")));
    EXPECT_TRUE(panel->spoken().contains(QStringLiteral("First attack")));
    EXPECT_TRUE(panel->spoken().contains(QStringLiteral("Second attack")));
    // A tap marks the attack the player counts; nothing else follows from it.
    QTest::mouseClick(const_cast<QPushButton*>(column), Qt::LeftButton);
    EXPECT_EQ(column->accessibleDescription(), QStringLiteral("Counts"));
    EXPECT_EQ(file_text("lantern.cfg"), drawn_one_by_one());
    // Back to a single draw.
    EXPECT_FALSE(next->isChecked());
    EXPECT_EQ(next->accessibleName(), QStringLiteral("Next draw: Single draw"));
    EXPECT_EQ(shown(), "PlayWindow");
    window_.reset();
  }
}

// Done hides the control that held the focus: the draw keys that follow must draw again, not
// press the control Qt would hand the focus on to (the help button).
TEST_F(TwoAttackFlowTest, AfterDoneTheDrawKeysDrawAgain) {
  launch_with_known_top(false);
  type(QKeyCombination(Qt::ShiftModifier, Qt::Key_Space));
  draw_by(Way::KEY);
  auto* panel = play()->findChild<TwoAttackPanel*>();
  ASSERT_TRUE(panel->isVisible());
  auto* done = panel->findChild<QPushButton*>(QStringLiteral("TwoAttackDone"));
  QTest::mouseClick(done, Qt::LeftButton);
  ASSERT_FALSE(panel->isVisible());
  EXPECT_EQ(focused_name(), "DeckPile");
  const Json drawn_before = deck_file("lantern")["discards"];
  type(QKeyCombination(Qt::ControlModifier, Qt::Key_Space));
  draw_by(Way::KEY);
  EXPECT_EQ(shown(), "PlayWindow");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_GT(deck_file("lantern")["discards"].size(), drawn_before.size());
}

// Enter is the panel's Done, as on every screen that has one, and Escape puts the attacks away
// too: neither draws a card or opens the menu over them. Space still draws.
TEST_F(TwoAttackFlowTest, EnterAndEscapePutTheAttacksAwayAndDrawNothing) {
  const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Return),
                                  QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter),
                                  QKeyCombination(Qt::Key_Escape)};
  for (const QKeyCombination key : keys) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    launch_with_known_top(false);
    type(QKeyCombination(Qt::ShiftModifier, Qt::Key_Space));
    draw_by(Way::KEY);
    auto* panel = play()->findChild<TwoAttackPanel*>();
    ASSERT_TRUE(panel->isVisible());
    const std::string drawn = file_text("lantern.cfg");
    type(key);
    run_frames(1.0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(shown(), "PlayWindow");
    EXPECT_EQ(file_text("lantern.cfg"), drawn);
    type(Qt::Key_Space);
    run_frames(1.0);
    EXPECT_NE(file_text("lantern.cfg"), drawn);
    window_.reset();
  }
}

}  // namespace
