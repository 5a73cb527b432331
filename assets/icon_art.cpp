/*
 * Supplies the constant rows that say what each effect image and perk-text icon shows, with the
 * lookups that find a row by name or a colour by element. Three small builders put their arguments
 * into the fields that the painter reads for each look. The effect table made from them is
 * compared with EFFECTS while compiling, so that an effect index can serve directly as a row
 * index. A lookup by name goes through the effect rows first and then the perk icons. Nothing here
 * changes after it is built, so the functions can be called in any order.
 */
#include "assets/icon_art.h"

#include <algorithm>

#include "assets/art_style.h"
#include "model/tables/effects.h"

namespace art {

namespace {

// The optional mark goes into the first glyph slot, where draw_modifier looks for it, and the
// number stays empty, so a modifier row gets no number disc. For null_curse this gives the text
// "Ø" with the curse glyph as its mark.
constexpr IconArt modifier(std::string_view name, std::string_view text, QRgb hue,
                           std::string_view label = {}, Glyph mark = Glyph::none) {
  return {name, Look::modifier, hue, text, {mark, Glyph::none, Glyph::none}, {}, label};
}

// The order of the glyph slots matters: the painter reads the main glyph from slot 0 and the
// secondary one from slot 1, where Glyph::none means that nothing is drawn beside it.
// heal2_bless_ally thus holds heal in slot 0, bless in slot 1, the number "2" and the label
// "ALLY".
constexpr IconArt glyph(std::string_view name, Glyph main, QRgb hue, std::string_view number = {},
                        std::string_view label = {}, Glyph secondary = Glyph::none) {
  return {name, Look::glyph, hue, {}, {main, secondary, Glyph::none}, number, label};
}

// A row of two elements leaves the third slot at Glyph::none, and the painter divides the disc by
// the number of filled slots. Sector colours come from the elements themselves, so the row's hue
// is merely the dark rim colour.
constexpr IconArt elements(std::string_view name, Glyph first, Glyph second,
                           Glyph third = Glyph::none) {
  return {name, Look::elements, RIM_DARK, {}, {first, second, third}, {}, {}};
}

// The text of a modifier uses the true minus sign and multiplication sign, which read better
// across a table than "-" and "x".
constexpr std::array<IconArt, 91> EFFECT_ART = {
    modifier("null_curse", "Ø", CURSE_PURPLE, {}, Glyph::curse),
    modifier("double_bless", "2×", BLESS_GOLD, {}, Glyph::bless),
    modifier("null", "Ø", NULL_RED),
    modifier("double", "2×", DOUBLE_GOLD),
    modifier("minus2", "−2", MINUS2_RED),
    modifier("minus1", "−1", MINUS1_RED),
    modifier("plus0", "+0", PLUS0_GREY),
    modifier("plus1", "+1", PLUS1_GREEN),
    modifier("plus2", "+2", PLUS2_TEAL),
    modifier("plus3", "+3", PLUS3_BLUE),
    modifier("plus4", "+4", PLUS4_INDIGO),
    glyph("rolling", Glyph::rolling, ROLLING),
    glyph("air", Glyph::air, AIR),
    glyph("dark", Glyph::dark, DARK),
    glyph("earth", Glyph::earth, EARTH),
    glyph("fire", Glyph::fire, FIRE),
    glyph("ice", Glyph::ice, ICE),
    glyph("light", Glyph::light, LIGHT),
    glyph("pull1", Glyph::pull, MOVEMENT, "1"),
    glyph("pull2", Glyph::pull, MOVEMENT, "2"),
    glyph("push1", Glyph::push, MOVEMENT, "1"),
    glyph("push2", Glyph::push, MOVEMENT, "2"),
    glyph("pierce3", Glyph::pierce, MOVEMENT, "3"),
    glyph("target", Glyph::target, TARGET),
    glyph("poison", Glyph::poison, POISON),
    glyph("wound", Glyph::wound, WOUND),
    glyph("immobilize", Glyph::immobilize, IMMOBILIZE),
    glyph("disarm", Glyph::disarm, DISARM),
    glyph("stun", Glyph::stun, STUN),
    glyph("muddle", Glyph::muddle, MUDDLE),
    glyph("curse", Glyph::curse, CURSE_PURPLE),
    glyph("invisible", Glyph::invisible, INVISIBLE),
    glyph("shield1_ally", Glyph::shield, SHIELD, "1", "ALLY"),
    glyph("shield1_self", Glyph::shield, SHIELD, "1", "SELF"),
    glyph("heal1_ally", Glyph::heal, HEAL, "1", "ALLY"),
    glyph("heal1_self", Glyph::heal, HEAL, "1", "SELF"),
    glyph("heal2_self", Glyph::heal, HEAL, "2", "SELF"),
    glyph("heal3_self", Glyph::heal, HEAL, "3", "SELF"),
    glyph("aoe1", Glyph::area, AREA),
    glyph("refresh", Glyph::refresh, REFRESH),
    glyph("heal2_ally", Glyph::heal, HEAL, "2", "ALLY"),
    glyph("regen_self", Glyph::regen, REGEN, {}, "SELF"),
    elements("fire_ice", Glyph::fire, Glyph::ice),
    elements("fire_air", Glyph::fire, Glyph::air),
    elements("fire_earth", Glyph::fire, Glyph::earth),
    elements("fire_light", Glyph::fire, Glyph::light),
    elements("fire_dark", Glyph::fire, Glyph::dark),
    elements("ice_air", Glyph::ice, Glyph::air),
    elements("ice_earth", Glyph::ice, Glyph::earth),
    elements("ice_light", Glyph::ice, Glyph::light),
    elements("ice_dark", Glyph::ice, Glyph::dark),
    elements("air_earth", Glyph::air, Glyph::earth),
    elements("air_light", Glyph::air, Glyph::light),
    elements("air_dark", Glyph::air, Glyph::dark),
    elements("earth_light", Glyph::earth, Glyph::light),
    elements("earth_dark", Glyph::earth, Glyph::dark),
    elements("light_dark", Glyph::light, Glyph::dark),
    glyph("push3", Glyph::push, MOVEMENT, "3"),
    glyph("retal2", Glyph::retaliate, RETALIATE, "2"),
    glyph("strengthen_ally", Glyph::strengthen, STRENGTHEN, {}, "ALLY"),
    glyph("brittle", Glyph::brittle, BRITTLE),
    glyph("brittle_self", Glyph::brittle, BRITTLE, {}, "SELF"),
    glyph("adj_allies", Glyph::allies, CLASS_BRONZE, {}, "ADJACENT"),
    modifier("plus2_next", "+2", PLUS2_TEAL, "NEXT"),
    glyph("gain_time", Glyph::hourglass, CLASS_BRONZE, {}, "TIME"),
    modifier("plus4_summon", "+4", PLUS4_INDIGO, "SUMMON"),
    glyph("heal1_char", Glyph::heal, HEAL, "1", "CHARACTER"),
    modifier("plus2_tide", "+2", PLUS2_TEAL, "TIDE"),
    glyph("gain_trophy", Glyph::trophy, CLASS_BRONZE, {}, "TROPHY"),
    glyph("token_back", Glyph::token, CLASS_BRONZE, {}, "TOKEN", Glyph::rolling),
    glyph("create_icy", Glyph::hexagon, ICE, {}, "ICY", Glyph::ice),
    elements("wild_wild", Glyph::wild, Glyph::wild),
    glyph("move2_summon", Glyph::footprints, MOVEMENT, "2", "SUMMON"),
    glyph("transfer", Glyph::transfer, CLASS_BRONZE, {}, "TRANSFER"),
    elements("air_earth_dark", Glyph::air, Glyph::earth, Glyph::dark),
    glyph("to_strong", Glyph::strengthen, STRENGTHEN, {}, "STRONG"),
    modifier("plus1_infuse", "+1", PLUS1_GREEN, "INFUSE"),
    glyph("pressure", Glyph::pressure, CLASS_BRONZE, {}, "PRESSURE"),
    glyph("aoe1_all", Glyph::area, AREA, {}, "ALL"),
    glyph("curse2", Glyph::curse, CURSE_PURPLE, "2"),
    modifier("plus1_neg", "+1", PLUS1_GREEN, "NEGATE"),
    glyph("create_hazard", Glyph::hazard, CLASS_BRONZE, {}, "HAZARD", Glyph::hexagon),
    glyph("reveal", Glyph::eye, CLASS_BRONZE, {}, "REVEAL"),
    glyph("heal2_bless_ally", Glyph::heal, HEAL, "2", "ALLY", Glyph::bless),
    glyph("gain_reson", Glyph::resonance, CLASS_BRONZE, {}, "RESONANCE"),
    glyph("move_dmg1", Glyph::footprints, MOVEMENT, "1", {}, Glyph::damage),
    glyph("heal1_ward_ally", Glyph::heal, HEAL, "1", "ALLY", Glyph::ward),
    glyph("heal2_trap", Glyph::trap, CLASS_BRONZE, "2", {}, Glyph::heal),
    glyph("dmg1_trap", Glyph::trap, CLASS_BRONZE, "1", {}, Glyph::damage),
    glyph("addto_trap", Glyph::trap, CLASS_BRONZE, {}, "ADD TO", Glyph::heal),
    glyph("pull2_push2", Glyph::pull, MOVEMENT, "2", {}, Glyph::push),
};

// Compares names position by position, because both lists are addressed by the same index. A row
// that is missing or swapped in the middle shifts a name away from its effect and makes the result
// false.
constexpr bool follows_effect_list() {
  for (std::size_t i = 0; i < EFFECTS.size(); ++i) {
    if (EFFECT_ART[i].name != EFFECTS[i]) return false;
  }
  return true;
}
// Because the check runs at compile time, a new effect has to be added to EFFECTS and to the table
// at the same position, and the array size raised with it, before the program builds again.
static_assert(follows_effect_list(), "one artwork row per effect, in effect order");

}  // namespace

// The reference points to static storage, so callers may keep it, and the views inside its rows,
// for the whole run.
const std::array<IconArt, 91>& effect_art() {
  return EFFECT_ART;
}

// The rows have no number, unlike effects such as pull1 or heal2_self, and their names differ from
// every effect name, so find_art can reach them after its first search fails.
const std::vector<IconArt>& perk_icon_art() {
  static const std::vector<IconArt> icons = {
      glyph("pull", Glyph::pull, MOVEMENT),
      glyph("push", Glyph::push, MOVEMENT),
      glyph("pierce", Glyph::pierce, MOVEMENT),
      glyph("shield", Glyph::shield, SHIELD),
      glyph("heal", Glyph::heal, HEAL),
      glyph("regen", Glyph::regen, REGEN),
      glyph("strengthen", Glyph::strengthen, STRENGTHEN),
      glyph("chest", Glyph::chest, EQUIPMENT),
      glyph("head", Glyph::head, EQUIPMENT),
      glyph("feet", Glyph::feet, EQUIPMENT),
      glyph("hand", Glyph::hand, EQUIPMENT),
  };
  return icons;
}

// Each entry repeats the name of a row in EFFECT_ART letter for letter, so renaming an effect
// means changing it here too.
const std::vector<std::string_view>& qv_effects() {
  static const std::vector<std::string_view> names = {
      "null",  "double",     "minus2", "minus1", "plus0", "plus1",        "plus2",
      "plus3", "plus4",      "pull1",  "pull2",  "push1", "push2",        "pierce3",
      "wound", "immobilize", "disarm", "stun",   "push3", "shield1_ally", "shield1_self",
  };
  return names;
}

// The whole name must match, including case: "pull2" is found among the effects, while "pull"
// matches none of them and is found among the perk icons. The row is returned as a copy whose
// views still point to string literals, and an unknown name gives nullopt.
std::optional<IconArt> find_art(std::string_view name) {
  const auto matches = [name](const IconArt& row) { return row.name == name; };
  const auto& effects = effect_art();
  if (const auto found = std::find_if(effects.begin(), effects.end(), matches);
      found != effects.end())
    return *found;
  const auto& perk_icons = perk_icon_art();
  if (const auto found = std::find_if(perk_icons.begin(), perk_icons.end(), matches);
      found != perk_icons.end())
    return *found;
  return std::nullopt;
}

// Gives the sector colour and, in the QV edition, the base tone of the glyph drawn on that sector.
QRgb element_hue(Glyph element) {
  switch (element) {
    case Glyph::fire:
      return FIRE;
    case Glyph::ice:
      return ICE;
    case Glyph::air:
      return AIR;
    case Glyph::earth:
      return EARTH;
    case Glyph::light:
      return LIGHT;
    case Glyph::dark:
      return DARK;
    // Glyph::wild lands here as well. Its sector is painted by element_brush without asking for a
    // hue, but draw_elements still passes this bronze on as the hue of the wild glyph.
    default:
      return CLASS_BRONZE;
  }
}

}  // namespace art
