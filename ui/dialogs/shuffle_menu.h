#pragma once

#include <QWidget>

namespace platform {
class Random;
}

// What to do with the discard that was dropped on the deck pile (or tapped in tap-to-draw
// mode); the play screen remembers which card that was.
class ShuffleMenu : public QWidget {
  Q_OBJECT

 public:
  explicit ShuffleMenu(QWidget* parent = nullptr);

  void test_tick(platform::Random& rando_in);

 signals:
  void shuffle();
  void shuffle_partial();
  void undo_discard();
  void put_on_top();
  void put_on_bottom();
  void cancel_shuffle();
};
