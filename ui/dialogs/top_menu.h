#pragma once

#include <QWidget>

#include "ui/screen.h"

namespace platform {
class Random;
}

// The menu behind the play screen's menu button: the commands that are not gestures.
class TopMenu : public Screen {
  Q_OBJECT

 public:
  explicit TopMenu(QWidget* parent = nullptr);

  void test_tick(platform::Random& rando_in);

 signals:
  void choose_decks();
  void edit_deck();
  void cancel_top();
  void preferences();
  void end_of_round();
  // Not among the driver's actions: the history would take back what it is soaking.
  void show_history();

 protected:
  void build() override;
};
