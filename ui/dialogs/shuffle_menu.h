#pragma once

#include <QWidget>

#include "model/card_record.h"
#include "platform/assets.h"
#include "ui/screen.h"

class DeckData;
class FittedCard;
class QLabel;
namespace platform {
class Random;
}

// What to do with the discard that was dropped on the deck pile (or tapped in tap-to-draw
// mode); the play screen remembers which card that was, and the menu shows it.
class ShuffleMenu : public Screen {
  Q_OBJECT

 public:
  explicit ShuffleMenu(QWidget* parent = nullptr);

  // The card the commands act on, at discard position `position` of a pile of `pile_size`.
  void set_card(const CardRecord& card_data, const DeckData& deck_data,
                const platform::Texture& class_icon, int position, int pile_size);

  void test_tick(platform::Random& rando_in);

 signals:
  void shuffle();
  void shuffle_partial();
  void undo_discard();
  void put_on_top();
  void put_on_bottom();
  void cancel_shuffle();

 protected:
  void build() override;

 private:
  FittedCard* card_ = nullptr;
  QLabel* position_ = nullptr;
};
