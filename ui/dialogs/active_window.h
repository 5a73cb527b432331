#pragma once

#include <QWidget>

#include "model/card_record.h"
#include "model/deck_data.h"
#include "platform/assets.h"
#include "ui/screen.h"

class CardFace;
class DeckHeading;
class QLabel;
namespace platform {
class Random;
}

// Asks how many of the drawn active cards are still in play; those stay out of a shuffle.
class ActiveWindow : public Screen {
  Q_OBJECT

 public:
  static constexpr CardRecord CARD_DATA{1, DeckData::ACTIVE, -1, -1};

  explicit ActiveWindow(QWidget* parent = nullptr);

  void init_active_window(int count, int max_count, const DeckData& deck_data);
  void set_class_icon(const platform::Texture& icon_texture);
  // The deck the question is about, named large above it; none hides the name.
  void set_deck(const QString& deck_name, const platform::Texture& icon_texture);
  void test_tick(platform::Random& rando_in);

 signals:
  void active_done(int count);

 protected:
  void build() override;

 private:
  void minus();
  void plus();
  void done();
  void show_count();

  int max_active_ = 0;
  int active_count_ = 0;
  // The deck's icon on the card, kept until the screen is built.
  platform::Texture class_icon_;
  DeckHeading* heading_ = nullptr;
  CardFace* card_face_ = nullptr;
  QLabel* card_count_ = nullptr;
  QLabel* max_label_ = nullptr;
};
