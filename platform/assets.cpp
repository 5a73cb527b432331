#include "platform/assets.h"

#include <cstdlib>

namespace platform {

namespace {

std::filesystem::path& configured_root() {
  static std::filesystem::path root = [] {
    const char* own = std::getenv("BREVASK_ASSET_DIR");
    return std::filesystem::path(own != nullptr && *own != '\0' ? own : BREVASK_DEFAULT_ASSET_DIR);
  }();
  return root;
}

}  // namespace

std::filesystem::path Assets::root() {
  return configured_root();
}

void Assets::set_root(std::filesystem::path root) {
  configured_root() = std::move(root);
}

bool Assets::exists(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(path(name), error);
}

std::filesystem::path Assets::path(std::string_view name) {
  return configured_root() / name;
}

}  // namespace platform
