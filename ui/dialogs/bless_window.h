#pragma once

#include <QString>
#include <QWidget>

#include "ui/screen.h"

namespace platform {
class Random;
}

// Asks whether to shuffle a bless into the active deck.
class BlessWindow : public Screen {
  Q_OBJECT

 public:
  explicit BlessWindow(QWidget* parent = nullptr);

  // The deck the curse or bless is for, said as the dialog opens.
  void set_deck(const QString& deck_name);
  void test_tick(platform::Random& rando_in);

 signals:
  void bless_yes();
  void bless_no();

 protected:
  void build() override;
};
