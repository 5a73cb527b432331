#pragma once

class QPainter;

// Roster symbols that no colour glyph of the emoji font shows well, drawn in the same rounded,
// softly shaded manner so they sit among the emoji on the deck chooser.
namespace art {

enum class Picture {
  none,
  harp,
  pyramid,
  barrel,
  bridge,
  wheel,
  quill,
  tower,
  veil,
  horseshoe,
  prism,
  spindle,
  ember,
  thorn,
};

// Paints into a square of GLYPH_UNITS at the painter's origin.
void paint_picture(QPainter& painter, Picture picture);

}  // namespace art
