#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdlib>

#include "assets/app_icon_painter.h"
#include "assets/art_generator.h"

// Draws the application's artwork into the folder given as the first argument, and the
// application icon in every size of the desktop's icon theme below the second. Runs at build
// time without a display.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    QTextStream(stderr) << "usage: brevask_artgen IMAGE_FOLDER ICON_THEME_FOLDER\n";
    return EXIT_FAILURE;
  }
  QElapsedTimer clock;
  clock.start();
  ArtGenerator generator{QDir(QString::fromLocal8Bit(argv[1]))};
  const bool done =
      generator.run() && AppIconPainter::write_theme(QDir(QString::fromLocal8Bit(argv[2])));
  QTextStream(stdout) << "brevask_artgen: " << generator.planned() << " images in "
                      << clock.elapsed() << " ms\n";
  return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
