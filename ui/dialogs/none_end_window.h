#pragma once

#include <QWidget>

namespace platform {
class Random;
}

// Tells that the end of round found no chosen deck to shuffle.
class NoneEndWindow : public QWidget {
  Q_OBJECT

 public:
  explicit NoneEndWindow(QWidget* parent = nullptr);

  void test_tick(platform::Random& rando_in);

 signals:
  void none_end();
};
