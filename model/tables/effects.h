#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every card image and side icon, by effect index. The names are the stems of the image files
// and are never shown as text.
inline constexpr std::array<std::string_view, 91> EFFECTS = {
    "null_curse",    "double_bless", "null",
    "double",        "minus2",       "minus1",
    "plus0",         "plus1",        "plus2",
    "plus3",         "plus4",        "rolling",
    "air",           "dark",         "earth",
    "fire",          "ice",          "light",
    "pull1",         "pull2",        "push1",
    "push2",         "pierce3",      "target",
    "poison",        "wound",        "immobilize",
    "disarm",        "stun",         "muddle",
    "curse",         "invisible",    "shield1_ally",
    "shield1_self",  "heal1_ally",   "heal1_self",
    "heal2_self",    "heal3_self",   "aoe1",
    "refresh",       "heal2_ally",   "regen_self",
    "fire_ice",      "fire_air",     "fire_earth",
    "fire_light",    "fire_dark",    "ice_air",
    "ice_earth",     "ice_light",    "ice_dark",
    "air_earth",     "air_light",    "air_dark",
    "earth_light",   "earth_dark",   "light_dark",
    "push3",         "retal2",       "strengthen_ally",
    "brittle",       "brittle_self", "adj_allies",
    "plus2_next",    "gain_time",    "plus4_summon",
    "heal1_char",    "plus2_tide",   "gain_trophy",
    "token_back",    "create_icy",   "wild_wild",
    "move2_summon",  "transfer",     "air_earth_dark",
    "to_strong",     "plus1_infuse", "pressure",
    "aoe1_all",      "curse2",       "plus1_neg",
    "create_hazard", "reveal",       "heal2_bless_ally",
    "gain_reson",    "move_dmg1",    "heal1_ward_ally",
    "heal2_trap",    "dmg1_trap",    "addto_trap",
    "pull2_push2",
};

inline constexpr int EFFECT_COUNT = static_cast<int>(EFFECTS.size());

// The effects code and tests name, by their index in EFFECTS. Deck and perk files store these
// indices, so the table only ever grows at its end; each name is checked against the table
// below, and a reordered table stops the build.
namespace effect {
enum Id : int {
  NULL_CURSE = 0,
  DOUBLE_BLESS = 1,
  NULL_EFFECT = 2,  // "NULL" is taken by the C library
  DOUBLE = 3,
  MINUS2 = 4,
  MINUS1 = 5,
  PLUS0 = 6,
  PLUS1 = 7,
  PLUS2 = 8,
  PLUS3 = 9,
  PLUS4 = 10,
  ROLLING = 11,
  AIR = 12,
  DARK = 13,
  EARTH = 14,
  FIRE = 15,
  ICE = 16,
  LIGHT = 17,
  PUSH1 = 20,
  PUSH2 = 21,
  STUN = 28,
  CURSE = 30,
  REGEN_SELF = 41,
  BRITTLE = 60,
  BRITTLE_SELF = 61,
  PLUS2_NEXT = 63,
  PLUS4_SUMMON = 65,
  PLUS2_TIDE = 67,
  PLUS1_INFUSE = 76,
  PLUS1_NEG = 80,
  PULL2_PUSH2 = 90,
};

constexpr bool is_named(Id id, std::string_view name) {
  return EFFECTS[static_cast<std::size_t>(id)] == name;
}

static_assert(is_named(NULL_CURSE, "null_curse"));
static_assert(is_named(DOUBLE_BLESS, "double_bless"));
static_assert(is_named(NULL_EFFECT, "null"));
static_assert(is_named(DOUBLE, "double"));
static_assert(is_named(MINUS2, "minus2"));
static_assert(is_named(MINUS1, "minus1"));
static_assert(is_named(PLUS0, "plus0"));
static_assert(is_named(PLUS1, "plus1"));
static_assert(is_named(PLUS2, "plus2"));
static_assert(is_named(PLUS3, "plus3"));
static_assert(is_named(PLUS4, "plus4"));
static_assert(is_named(ROLLING, "rolling"));
static_assert(is_named(AIR, "air"));
static_assert(is_named(DARK, "dark"));
static_assert(is_named(EARTH, "earth"));
static_assert(is_named(FIRE, "fire"));
static_assert(is_named(ICE, "ice"));
static_assert(is_named(LIGHT, "light"));
static_assert(is_named(PUSH1, "push1"));
static_assert(is_named(PUSH2, "push2"));
static_assert(is_named(STUN, "stun"));
static_assert(is_named(CURSE, "curse"));
static_assert(is_named(REGEN_SELF, "regen_self"));
static_assert(is_named(BRITTLE, "brittle"));
static_assert(is_named(BRITTLE_SELF, "brittle_self"));
static_assert(is_named(PLUS2_NEXT, "plus2_next"));
static_assert(is_named(PLUS4_SUMMON, "plus4_summon"));
static_assert(is_named(PLUS2_TIDE, "plus2_tide"));
static_assert(is_named(PLUS1_INFUSE, "plus1_infuse"));
static_assert(is_named(PLUS1_NEG, "plus1_neg"));
static_assert(is_named(PULL2_PUSH2, "pull2_push2"));
}  // namespace effect
