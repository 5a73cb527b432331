#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdlib>

#include "assets/app_icon_painter.h"
#include "assets/art_generator.h"

// Draws the application's artwork into the folder given as the first argument, and the
// application icon in every size of the desktop's icon theme below the second; "--initials"
// third lets the roster badges be drawn as initials when the emoji font is missing. Runs at
// build time without a display.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const bool initials_allowed = argc == 4 && QByteArray(argv[3]) == "--initials";
  if (argc != 3 && !initials_allowed) {
    QTextStream(stderr) << "usage: brevask_artgen IMAGE_FOLDER ICON_THEME_FOLDER [--initials]\n";
    return EXIT_FAILURE;
  }
  QElapsedTimer clock;
  clock.start();
  ArtGenerator generator{QDir(QString::fromLocal8Bit(argv[1])), initials_allowed};
  const bool done =
      generator.run() && AppIconPainter::write_theme(QDir(QString::fromLocal8Bit(argv[2])));
  QTextStream(stdout) << "brevask_artgen: " << generator.planned() << " images in "
                      << clock.elapsed() << " ms\n";
  return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
