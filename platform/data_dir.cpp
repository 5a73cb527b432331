#include "platform/data_dir.h"

#include <cstdlib>
#include <string>

namespace platform {

namespace {

std::optional<std::filesystem::path> env_path(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path data_dir() {
  if (auto own = env_path("BREVASK_DATA_DIR")) return *own;
  if (auto xdg = env_path("XDG_DATA_HOME")) return *xdg / "brevask";
  if (auto home = env_path("HOME")) return *home / ".local" / "share" / "brevask";
  return std::filesystem::path(".local") / "share" / "brevask";
}

bool data_dir_is_chosen() {
  return env_path("BREVASK_DATA_DIR").has_value();
}

bool is_safe_stem(std::string_view stem) {
  if (stem.empty() || stem.size() > MAX_STEM_LENGTH) return false;
  for (char c : stem) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!allowed) return false;
  }
  return true;
}

std::optional<std::filesystem::path> data_file(std::string_view stem, std::string_view suffix) {
  if (!is_safe_stem(stem)) return std::nullopt;
  return data_dir() / (std::string(stem) + std::string(suffix));
}

}  // namespace platform
