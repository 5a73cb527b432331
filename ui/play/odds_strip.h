#pragma once

#include <QWidget>

class Deck;
class OddsFigures;
class QBoxLayout;
class TwoAttackFigures;
class QLabel;
class QPushButton;

// The play screen's optional view of the next attack of the active deck: its figures and chart,
// those of an advantage and a disadvantage draw beside them, and a stepper for the base attack
// the expected damage is worked out for. It only reads the
// deck. A tap anywhere but on the stepper asks for the full table.
class OddsStrip : public QWidget {
  Q_OBJECT

 public:
  explicit OddsStrip(QWidget* parent = nullptr);

  // Works the odds out again from the deck's piles; none for no deck.
  void show_odds_of(const Deck* deck);
  void set_attack(int attack);
  int attack() const { return attack_; }
  // Fonts follow the strip's height.
  void set_text_pixels(int pixels);
  void setVisible(bool visible) override;
  // What a tap, Enter, Space and a screen reader's press all do.
  void ask_for_table() { emit table_asked(); }

 signals:
  void attack_changed(int attack);
  void table_asked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QBoxLayout* stepper_ = nullptr;
  QPushButton* make_step(const char* name, const QString& caption, const QString& spoken);
  void step_attack(int step);
  void refresh();
  void apply_text_pixels();

  const Deck* deck_ = nullptr;
  int attack_;
  OddsFigures* figures_;
  TwoAttackFigures* two_attacks_;
  QPushButton* attack_down_;
  QLabel* attack_label_;
  QPushButton* attack_up_;
  bool stale_ = false;  // the deck or the attack changed while the strip was hidden
  int wanted_pixels_ = 0;
  int applied_pixels_ = 0;
};
