#pragma once

#include <QFrame>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "model/attack_choice.h"
#include "model/card_record.h"
#include "platform/assets.h"
#include "ui/image_store.h"

class CardBack;
class CardFace;
class Deck;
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
  // Every image the attacks' cards can show for `deck` (see deck_images), at the size a single
  // card of an attack takes: decoded ahead while an advantage or a disadvantage draw is coming,
  // so the attacks' first frame only paints.
  std::vector<ImageRequest> images_for(const Deck& deck, const CardBack& back,
                                       const platform::Texture& class_icon) const;
  // The size of the table's cards: the attacks' cards take it wherever their fan fits, so they
  // show the images already decoded for the table and their first frame only paints.
  void set_card_size(QSize size);
  // Lays the panel out and paints it once, out of sight, with `cards` in both attacks, the first
  // time two attacks are asked for: the styles, fonts and widgets a first showing sets up then
  // cost nothing in the frames of the first real draw.
  void warm_up(const CardList& cards, const DeckData& deck_data);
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
  QSize card_size_in(const QRect& room, int shown) const;
  QRect column_room() const;
  void show_turning();
  void prepare_texts();
  void counted(int which);

  std::array<Column, 2> columns_;
  std::array<QString, 2> described_;
  QPushButton* done_;
  QString spoken_;
  double turned_ = 0;  // seconds since the first card began to turn
  int cards_ = 0;
  QSize card_size_;
  bool warmed_up_ = false;
  CardFace* sample_;  // never shown: a single card's face at its size, for images_for
};
