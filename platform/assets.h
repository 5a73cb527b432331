#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A reference to an application image by file name, or none. Models hand these out; only the
// UI decodes them, lazily, so start-up never decodes images it does not show.
using Texture = std::optional<std::string>;

// The read-only application images: a folder of PNG files generated at build time.
class Assets {
 public:
  // $BREVASK_ASSET_DIR when set, else the folder the build generated.
  static std::filesystem::path root();
  static void set_root(std::filesystem::path root);
  static bool exists(std::string_view name);
  static std::filesystem::path path(std::string_view name);
};

}  // namespace platform
