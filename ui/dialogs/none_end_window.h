#pragma once

#include <QWidget>

#include "ui/screen.h"

namespace platform {
class Random;
}

// Tells that the end of round found no chosen deck to shuffle.
class NoneEndWindow : public Screen {
  Q_OBJECT

 public:
  explicit NoneEndWindow(QWidget* parent = nullptr);

  void test_tick(platform::Random& rando_in);

 signals:
  void none_end();

 protected:
  void build() override;
};
