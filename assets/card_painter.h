#pragma once

#include <QImage>

#include "assets/icon_art.h"

// Card images: a portrait card whose centre carries the modifier or the effect's glyph large
// enough to read across a table. The frame colour tells the modifier at a glance; effect cards
// keep a neutral frame, since their modifier is the side icon the card face adds.
class CardPainter {
 public:
  static QImage card(const art::IconArt& art, art::Edition edition);
  // The colour of the small modifier in the corner: the hue, dark enough to read on the face.
  static QRgb corner_ink(QRgb hue, art::Edition edition);
};
