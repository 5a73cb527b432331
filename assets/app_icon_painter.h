#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// The application's own icon: two fanned cards on the felt table, the front one a +1. Drawn
// at every size the desktop's icon theme asks for, so small sizes are painted, not shrunk.
class AppIconPainter {
 public:
  // The icon's name in the desktop's icon theme; also the desktop entry's and metainfo's id.
  static constexpr const char* ICON_NAME = "org.brevask.brevask";
  // The image in the application's own image folder that stands in as the window icon.
  static constexpr const char* WINDOW_ICON_FILE = "app_icon.png";
  static constexpr int WINDOW_ICON_PIXELS = 256;

  static QImage icon(int pixels);
  // Writes hicolor/<N>x<N>/apps/<ICON_NAME>.png below `theme_root` for every hicolor size.
  static bool write_theme(const QDir& theme_root);
};
