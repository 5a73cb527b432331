#pragma once

#include <QPixmap>

#include "platform/assets.h"

// Decodes each application image on first use and keeps it for the run, so start-up decodes
// nothing it does not show and no image is decoded twice.
class ImageCache {
 public:
  // A null pixmap for no texture or an image that cannot be read.
  static QPixmap get(const platform::Texture& texture);
};
