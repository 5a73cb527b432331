#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/assets.h"

// The roster: the forty deck names in their fixed order, and the icon of each.
class CharData {
 public:
  static constexpr std::array<std::string_view, 40> ICONS = {
      "lantern", "anchor",   "hourglass", "crown",  "feather", "compass", "owl",       "lotus",
      "serpent", "crescent", "comet",     "harp",   "raven",   "hammer",  "candle",    "arrows",
      "pyramid", "orb",      "barrel",    "bridge", "wheel",   "quill",   "monsters",  "tower",
      "wing",    "mask",     "conch",     "veil",   "wave",    "boulder", "horseshoe", "mirror",
      "prism",   "bell",     "spindle",   "kite",   "ember",   "thorn",   "pine",      "web",
  };

  static bool is_roster_name(std::string_view name);
  // The name a player reads: "lantern" is "Lantern", "qv_owl" is "Owl (QV)".
  static std::string display_name(std::string_view name);

  // From a listing of the image folder (platform::Assets::listing), or from a fresh one.
  void fill_in_textures(const std::unordered_set<std::string>& images);
  void fill_in_textures();
  // The icon of a roster name; none for any other name.
  platform::Texture get_texture(std::string_view name) const;

 private:
  std::map<std::string, platform::Texture, std::less<>> icon_textures_;
};
