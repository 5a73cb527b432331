#pragma once

#include <QWidget>

#include "model/card_record.h"
#include "platform/assets.h"

class CardFace;
class DeckData;
class QLabel;
class QPushButton;

// One row of the deck editor: the card (a CardFace carrying a DeleteLabel), its count
// (CardCount) and the MinusButton and PlusButton that ask to change it. Its look comes from the
// style of the list that holds it.
class CardSelector : public QWidget {
  Q_OBJECT

 public:
  explicit CardSelector(QWidget* parent = nullptr);

  // Shows `card_data` as card id `index_in`. A count below 0 is a delete mark: it is written
  // back into the record as -1 and shown as "0" with the DeleteLabel.
  void set_card(int index_in, CardRecord& card_data, const DeckData& deck_data,
                const platform::Texture& class_icon);

  int get_index() const { return index_; }
  int get_count() const { return count_; }

 signals:
  void change_count(int index, int inc);

 private:
  void name_row(const QString& words, bool marked);

  CardFace* face_;
  QLabel* delete_label_;
  QLabel* card_count_;
  QPushButton* minus_button_;
  QPushButton* plus_button_;
  int index_ = 0;
  int count_ = 0;
};
