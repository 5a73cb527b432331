#pragma once

#include <QImage>
#include <QRectF>

#include "assets/icon_art.h"

class QPainter;

// Side icons and perk-text icons: a round badge (base edition) or a hexagonal one (QV) carrying
// the glyph or modifier, with its number and label.
class IconPainter {
 public:
  static QImage icon(const art::IconArt& art, art::Edition edition);

  // The same picture in any square; cards draw it large and put the label on the card instead.
  static void paint(QPainter& painter, const QRectF& square, const art::IconArt& art,
                    art::Edition edition, bool with_label);
};
