#include "model/char_data.h"

#include <algorithm>

bool CharData::is_roster_name(std::string_view name) {
  return std::find(ICONS.begin(), ICONS.end(), name) != ICONS.end();
}

void CharData::fill_in_textures() {
  if (!icon_textures_.empty()) return;
  for (std::string_view name : ICONS) {
    std::string file = "wh_" + std::string(name) + ".png";
    platform::Texture texture;
    if (platform::Assets::exists(file)) texture = std::move(file);
    icon_textures_.emplace(std::string(name), std::move(texture));
  }
}

platform::Texture CharData::get_texture(std::string_view name) const {
  const auto found = icon_textures_.find(name);
  return found == icon_textures_.end() ? std::nullopt : found->second;
}
