/*
 * Answers questions about deck names: whether one is in the roster, how it reads to a player and
 * which icon it has. The icons have to be filled in from an image listing before get_texture can
 * find them.
 */
#include "model/char_data.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

bool CharData::is_roster_name(std::string_view name) {
  return std::find(ICONS.begin(), ICONS.end(), name) != ICONS.end();
}

std::string CharData::display_name(std::string_view name) {
  constexpr std::string_view QV_PREFIX = "qv_";
  const bool qv = name.substr(0, QV_PREFIX.size()) == QV_PREFIX;
  std::string shown(qv ? name.substr(QV_PREFIX.size()) : name);
  for (char& letter : shown) {
    if (letter == '_') letter = ' ';
  }
  if (!shown.empty())
    shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
  return qv ? shown + " (QV)" : shown;
}

void CharData::fill_in_textures() {
  fill_in_textures(platform::Assets::listing());
}

void CharData::fill_in_textures(const std::unordered_set<std::string>& images) {
  // Filled once; later calls change nothing. A name whose image is not listed still gets an entry,
  // with no texture.
  if (!icon_textures_.empty()) return;
  for (std::string_view name : ICONS) {
    std::string file = "wh_" + std::string(name) + ".png";
    platform::Texture texture;
    if (images.contains(file)) texture = std::move(file);
    icon_textures_.emplace(std::string(name), std::move(texture));
  }
}

platform::Texture CharData::get_texture(std::string_view name) const {
  const auto found = icon_textures_.find(name);
  return found == icon_textures_.end() ? std::nullopt : found->second;
}
