#pragma once

#include <QWidget>

#include "model/card_record.h"
#include "platform/assets.h"
#include "ui/screen.h"

class CardFace;
class DeckData;
namespace platform {
class Random;
}

// Tells that the ticked perks would take away more copies of a card than the deck holds, and
// shows that card.
class PerksFailWindow : public Screen {
  Q_OBJECT

 public:
  explicit PerksFailWindow(QWidget* parent = nullptr);

  void set_card(const CardRecord& card_data, const DeckData& deck_data,
                const platform::Texture& icon_texture);
  void test_tick(platform::Random& rando_in);

 signals:
  void fail_done();

 protected:
  void build() override;

 private:
  CardFace* card_face_ = nullptr;
};
