#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/asset_search.h"

namespace platform {

// A reference to an application image by file name, or none. Models hand these out; only the
// UI decodes them, lazily, so start-up never decodes images it does not show.
using Texture = std::optional<std::string>;

// The read-only application images, drawn at build time. An image is named as a PNG file
// ("fire.png"); the folder holds it packed ("fire.png.brvp", and halved, "fire.png.half.brvp"),
// or as the PNG itself.
class Assets {
 public:
  static constexpr std::string_view PACKED_SUFFIX = ".brvp";
  static constexpr std::string_view HALVED_PACKED_SUFFIX = ".half.brvp";

  // The folder the search of this process chose (see AssetSearch), unless set_root replaced it.
  static std::filesystem::path root();
  static void set_root(std::filesystem::path root);
  // How the images were looked for at first use; what start-up tells the player about.
  static const AssetSearch& search();
  // Whether the image is in the folder, as itself or packed.
  static bool exists(std::string_view name);
  // The names of the regular files in a folder, read in one pass over it: start-up looks up
  // hundreds of images, and a path lookup for each cost more than a millisecond. A packed
  // image is listed under its own name too.
  static std::unordered_set<std::string> files_in(const std::filesystem::path& folder);
  // The images in the folder in use, as they are now; the first listing of the folder the
  // search chose is the one the search took moments before.
  static std::unordered_set<std::string> listing();
  static std::filesystem::path path(std::string_view name);
  // The compiled translations lie beside the images.
  static std::filesystem::path translations_dir();
};

}  // namespace platform
