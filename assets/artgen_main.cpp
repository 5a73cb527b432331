#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdlib>

#include "assets/art_generator.h"

// Draws the application's artwork into the folder given as the only argument. Runs at build
// time without a display.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: brevask_artgen OUTPUT_FOLDER\n";
    return EXIT_FAILURE;
  }
  QElapsedTimer clock;
  clock.start();
  ArtGenerator generator{QDir(QString::fromLocal8Bit(argv[1]))};
  const bool done = generator.run();
  QTextStream(stdout) << "brevask_artgen: " << generator.planned() << " images in "
                      << clock.elapsed() << " ms\n";
  return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
