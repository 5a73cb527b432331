#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ui/english_plurals.h"

// Widget tests drive real screens offscreen; time is stepped by the tests, never slept.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // As the application does: "1 card", not "1 cards".
  install_english_plurals(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
