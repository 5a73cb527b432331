// Whole-application measurements for scripts/bench-app, on the real controller:
//   app_measure flips   the frames of cold and warm card flips
//   app_measure walk    peak memory after the scripted walk over every screen
// The data folder comes from BREVASK_DATA_DIR, prepared by the script with ten chosen decks.

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/brevask.h"
#include "bench/app_measure/flip_frames.h"
#include "bench/app_measure/memory_walk.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  const bool flips = argc == 2 && std::strcmp(argv[1], "flips") == 0;
  const bool walk = argc == 2 && std::strcmp(argv[1], "walk") == 0;
  if (!flips && !walk) {
    std::fprintf(stderr, "usage: app_measure flips|walk\n");
    return 2;
  }
  // The walk changes decks and preferences: never those of the player's own data folder.
  const char* data = std::getenv("BREVASK_DATA_DIR");
  if (data == nullptr || *data == '\0') {
    std::fprintf(stderr, "app_measure: set BREVASK_DATA_DIR to a folder of its own\n");
    return 2;
  }
  Brevask app;
  app.show();
  if (!QTest::qWaitForWindowExposed(&app)) return 1;
  return flips ? measure_flip_frames(app) : measure_memory_walk(app);
}
