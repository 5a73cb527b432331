#pragma once

#include <QRgb>
#include <QSize>

// Sizes and colours of every generated image, so the artwork can be tuned in one place. Sizes
// are logical pixels; images are drawn at PIXEL_RATIO for crisp display on dense screens.
namespace art {

inline constexpr int PIXEL_RATIO = 2;
inline constexpr QSize CARD_SIZE{280, 400};
inline constexpr QSize ICON_SIZE{96, 96};
inline constexpr QSize ROSTER_SIZE{128, 128};

// Glyph shapes are designed in a square of this many units and scaled to their box.
inline constexpr double GLYPH_UNITS = 100.0;

inline constexpr double CARD_RADIUS = 18.0;
inline constexpr double CARD_FRAME = 14.0;
inline constexpr double CARD_INNER_LINE = 6.0;
inline constexpr double CARD_GLYPH_BOX = 190.0;
inline constexpr double CARD_MODIFIER_HEIGHT = 150.0;
inline constexpr double CARD_CONTENT_Y = 166.0;  // centre of the modifier or glyph
inline constexpr double CARD_CORNER_HEIGHT = 24.0;
inline constexpr double CARD_CORNER_ICON = 40.0;
inline constexpr double CARD_LABEL_HEIGHT = 34.0;
inline constexpr double CARD_LABEL_TOP = 236.0;
inline constexpr int PARCHMENT_SPECKS = 240;
inline constexpr double CARD_CORNER_AT = 46.0;  // centre of the corner marks from the edges
inline constexpr double CARD_MARK_BOX = 100.0;
inline constexpr double CARD_MARK_TOP = 40.0;
inline constexpr double QV_CARD_CHAMFER = 30.0;
inline constexpr double QV_MEDALLION_RADIUS = 92.0;

inline constexpr double ICON_BADGE_MARGIN = 4.0;
inline constexpr double ICON_RIM = 3.5;
inline constexpr double ICON_GLYPH_BOX = 58.0;
inline constexpr double ICON_NUMBER_RADIUS = 17.0;
inline constexpr double ICON_LABEL_HEIGHT = 21.0;
inline constexpr double ICON_LABEL_TOP = 63.0;
inline constexpr double ICON_SECONDARY_BOX = 34.0;
inline constexpr double GLYPH_OUTLINE = 4.0;  // in glyph units

inline constexpr double ROSTER_RIM = 7.0;
inline constexpr double ROSTER_PICTURE_BOX = 86.0;  // emoji, cropped to their visible pixels
inline constexpr double ROSTER_DRAWN_BOX = 100.0;   // drawn pictures, which keep a margin

inline constexpr char TEXT_FONT[] = "DejaVu Sans";
inline constexpr char EMOJI_FONT_FILE[] = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Attack modifiers: red for harm, grey for nothing, green to blue for more, gold for double.
inline constexpr QRgb NULL_RED = 0xffb3261e;
inline constexpr QRgb MINUS2_RED = 0xff9c1c1c;
inline constexpr QRgb MINUS1_RED = 0xffd0453a;
inline constexpr QRgb PLUS0_GREY = 0xff6f6f6f;
inline constexpr QRgb PLUS1_GREEN = 0xff2e8b3a;
inline constexpr QRgb PLUS2_TEAL = 0xff00897b;
inline constexpr QRgb PLUS3_BLUE = 0xff1f66c1;
inline constexpr QRgb PLUS4_INDIGO = 0xff3438a8;
inline constexpr QRgb DOUBLE_GOLD = 0xffc9930e;
inline constexpr QRgb BLESS_GOLD = 0xffe3b21c;
inline constexpr QRgb CURSE_PURPLE = 0xff6a1b9a;

// Elements.
inline constexpr QRgb FIRE = 0xffe4561b;
inline constexpr QRgb ICE = 0xff3fb4e6;
inline constexpr QRgb AIR = 0xff8fa6b4;
inline constexpr QRgb EARTH = 0xff5b8c2a;
inline constexpr QRgb LIGHT = 0xfff0b323;
inline constexpr QRgb DARK = 0xff3b2d63;

// Conditions and actions.
inline constexpr QRgb POISON = 0xff6aa52b;
inline constexpr QRgb WOUND = 0xffc0282d;
inline constexpr QRgb IMMOBILIZE = 0xff4f6d7a;
inline constexpr QRgb DISARM = 0xff94663f;
inline constexpr QRgb STUN = 0xffe89b0c;
inline constexpr QRgb MUDDLE = 0xffb0306e;
inline constexpr QRgb INVISIBLE = 0xff7b8c9c;
inline constexpr QRgb STRENGTHEN = 0xffe0701a;
inline constexpr QRgb BRITTLE = 0xff8a7f63;
inline constexpr QRgb REGEN = 0xff1f9a82;
inline constexpr QRgb HEAL = 0xff2f9e4b;
inline constexpr QRgb SHIELD = 0xff4d6070;
inline constexpr QRgb RETALIATE = 0xff9a3d24;
inline constexpr QRgb MOVEMENT = 0xff7a5535;
inline constexpr QRgb TARGET = 0xffb83247;
inline constexpr QRgb ROLLING = 0xffa07a12;
inline constexpr QRgb REFRESH = 0xff0f8290;
inline constexpr QRgb AREA = 0xffc23a5d;
inline constexpr QRgb CLASS_BRONZE = 0xff8a5a2b;
inline constexpr QRgb EQUIPMENT = 0xff6b5a45;

// Card and badge materials.
inline constexpr QRgb PARCHMENT_LIGHT = 0xfff7ecd2;
inline constexpr QRgb PARCHMENT_DARK = 0xffe2cfa4;
inline constexpr QRgb PARCHMENT_SPECK = 0xffb99a62;
inline constexpr QRgb EFFECT_FRAME = 0xff7b5330;
// The bless keeps its gold modifier in a frame of its own, sky blue and studded with stars, so
// it never reads as the double.
inline constexpr QRgb BLESS_FRAME = 0xff4f8fd0;
inline constexpr QRgb BLESS_STAR = 0xfffdf6d8;
inline constexpr double BLESS_STAR_SIZE = 11.0;
inline constexpr int BLESS_STARS_ACROSS = 5;
inline constexpr int BLESS_STARS_DOWN = 7;
inline constexpr QRgb INK = 0xff2a1d12;
inline constexpr QRgb GLYPH_CREAM = 0xfffff6e2;
inline constexpr QRgb RIM_DARK = 0xff2b2118;
inline constexpr QRgb QV_SLATE = 0xff27313a;
inline constexpr QRgb QV_SLATE_LIGHT = 0xff46535e;
inline constexpr QRgb QV_SILVER = 0xffd3d9de;
inline constexpr int QV_INK_VALUE = 235;  // brightness of QV glyphs on their dark badges
inline constexpr QRgb QV_IVORY = 0xffeef0ea;
inline constexpr QRgb QV_IVORY_DARK = 0xffd5dad3;
inline constexpr QRgb ROSTER_RIM_LIGHT = 0xffd9b46a;
inline constexpr QRgb ROSTER_RIM_DARK = 0xff6e4a1c;

// Materials of the drawn roster pictures.
inline constexpr QRgb WOOD = 0xffa8703a;
inline constexpr QRgb WOOD_DARK = 0xff5e3a1a;
inline constexpr QRgb STONE = 0xffb3ada3;
inline constexpr QRgb STONE_DARK = 0xff6b655c;
inline constexpr QRgb GOLD = 0xffe6b847;
inline constexpr QRgb GOLD_DARK = 0xff97701f;
inline constexpr QRgb STEEL = 0xffc3ccd4;
inline constexpr QRgb STEEL_DARK = 0xff56616b;
inline constexpr QRgb SAND = 0xffeac47e;
inline constexpr QRgb SAND_DARK = 0xffb8864a;
inline constexpr QRgb GLASS = 0xa0dff4ff;
inline constexpr QRgb WATER = 0xff3a8bd2;
inline constexpr QRgb LEAF = 0xff4f9a3a;
inline constexpr QRgb ROOF_RED = 0xffb5402e;
inline constexpr QRgb INK_BLUE = 0xff23407a;
inline constexpr QRgb COAL = 0xff2b1b16;
inline constexpr QRgb GLOW = 0xffff8a1e;
inline constexpr QRgb GLOW_HOT = 0xffffd45a;
inline constexpr QRgb BARK = 0xff5a4326;
inline constexpr QRgb THORN = 0xff7b2e1f;
inline constexpr QRgb VEIL = 0xb8e9e1f5;
inline constexpr QRgb YARN = 0xffc0475a;
inline constexpr QRgb FEATHER = 0xfff4f1ea;

}  // namespace art
