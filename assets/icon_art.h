#pragma once

#include <QRgb>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

// What one card image or icon shows, as data: the painters turn a row into pixels.
namespace art {

enum class Glyph {
  none,
  rolling,
  air,
  dark,
  earth,
  fire,
  ice,
  light,
  wild,
  pull,
  push,
  pierce,
  target,
  poison,
  wound,
  immobilize,
  disarm,
  stun,
  muddle,
  curse,
  invisible,
  shield,
  heal,
  area,
  refresh,
  regen,
  retaliate,
  strengthen,
  brittle,
  allies,
  hourglass,
  trophy,
  token,
  hexagon,
  footprints,
  transfer,
  pressure,
  hazard,
  eye,
  bless,
  ward,
  trap,
  resonance,
  damage,
  chest,
  head,
  feet,
  hand,
};
inline constexpr int GLYPH_COUNT = static_cast<int>(Glyph::hand) + 1;

enum class Look {
  modifier,  // a modifier text ("+1", "2×"), with an optional mark glyph
  glyph,     // one glyph, with an optional secondary glyph beside it
  elements,  // a disc split between two or three elements
};

// The two rule editions draw the same things in two visibly different styles.
enum class Edition { base, qv };

struct IconArt {
  std::string_view name;  // the file stem in the base edition
  Look look;
  QRgb hue;
  std::string_view text;        // the modifier of a modifier look
  std::array<Glyph, 3> glyphs;  // glyph and secondary glyph, mark, or the elements
  std::string_view number;      // drawn in a small disc ("2" for pull 2)
  std::string_view label;       // a short word under the glyph ("ALLY", "NEXT")
};

// One row per effect index, in the order of the effect list.
const std::array<IconArt, 91>& effect_art();

// Icons that only the perk texts name: base icons without a number, and the equipment slots.
const std::vector<IconArt>& perk_icon_art();

// The effects that the QV edition draws anew; every other effect falls back to its base image.
const std::vector<std::string_view>& qv_effects();

// The row that draws an effect name or a perk-text icon name (without "qv_" and ".png").
std::optional<IconArt> find_art(std::string_view name);

QRgb element_hue(Glyph element);

}  // namespace art
