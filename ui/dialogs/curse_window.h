#pragma once

#include <QString>
#include <QWidget>

#include "ui/screen.h"

namespace platform {
class Random;
}

// Asks how to add a curse to the active deck: shuffled in, or as the sixth card to come.
class CurseWindow : public Screen {
  Q_OBJECT

 public:
  explicit CurseWindow(QWidget* parent = nullptr);

  // The deck the curse or bless is for, said as the dialog opens.
  void set_deck(const QString& deck_name);
  void test_tick(platform::Random& rando_in);

 signals:
  void curse_yes();
  void curse_sixth();
  void curse_no();

 protected:
  void build() override;
};
