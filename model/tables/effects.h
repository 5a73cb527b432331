#pragma once

#include <array>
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
