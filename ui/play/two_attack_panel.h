#pragma once

#include <QFrame>
#include <QString>
#include <array>
#include <vector>

#include "model/attack_choice.h"
#include "model/card_record.h"

class CardFace;
class DeckData;
class QLabel;
class QPushButton;

// The two attacks of an advantage or a disadvantage draw side by side on the table: each
// attack's cards fanned in draw order and turning face up one after the other, first attack
// then second, with its total in words and figures and the mark of our rule: the better
// (advantage) or the worse (disadvantage), or "Your choice" on both. A tap on an attack marks
// it as the one the player counts; nothing else depends on it.
class TwoAttackPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TwoAttackPanel(QWidget* parent = nullptr);

  // `attack` is the base attack the rule compares the damage at.
  void show_attacks(TwoAttacks mode, const CardList& first, const CardList& second,
                    const DeckData& deck_data, int attack);
  // The per-frame update while the cards turn.
  void advance(double elapsed_seconds);
  bool is_turning() const;
  // Both attacks and which one the rule marks, as a screen reader says them.
  const QString& spoken() const { return spoken_; }

 signals:
  void panel_done();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Column {
    QPushButton* button = nullptr;
    std::vector<CardFace*> faces;
    QLabel* total = nullptr;
    QLabel* mark = nullptr;
  };

  Column make_column(const char* name);
  void fill_column(Column& column, const CardList& cards, const DeckData& deck_data);
  void mark(TwoAttacks mode, AttackChoice::Pick pick);
  void place_column(const Column& column, const QRect& room);
  void show_turning();
  void counted(int which);

  std::array<Column, 2> columns_;
  std::array<QString, 2> described_;
  QPushButton* done_;
  QString spoken_;
  double turned_ = 0;  // seconds since the first card began to turn
  int cards_ = 0;
};
