/*
 * Works out the per-user folder from the environment and builds file paths inside it. The first
 * usable variable wins; nothing is remembered or created here, so callers must cope with there
 * being no folder. A name becomes a path only after passing a character and length check.
 */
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

// The base-directory rules ignore a relative XDG_DATA_HOME.
std::optional<std::filesystem::path> data_dir() {
  if (auto own = env_path("BREVASK_DATA_DIR")) return *own;
  if (auto xdg = env_path("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "brevask";
  if (auto home = env_path("HOME")) return *home / ".local" / "share" / "brevask";
  return std::nullopt;
}

std::optional<std::string> data_dir_problem() {
  if (data_dir()) return std::nullopt;
  return "HOME is not set, so there is no folder for your decks and settings; nothing will be "
         "saved. Set HOME, XDG_DATA_HOME (an absolute path) or BREVASK_DATA_DIR.";
}

bool data_dir_is_chosen() {
  return env_path("BREVASK_DATA_DIR").has_value();
}

bool is_safe_stem(std::string_view stem) {
  if (stem.empty() || stem.size() > MAX_STEM_LENGTH) return false;
  for (char c : stem) {
    // Dots and slashes fail this test, so a stem can name neither ".." nor a subfolder.
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!allowed) return false;
  }
  return true;
}

// An empty result can mean a refused stem or no data folder; data_dir_problem() tells the second
// case.
std::optional<std::filesystem::path> data_file(std::string_view stem, std::string_view suffix) {
  if (!is_safe_stem(stem)) return std::nullopt;
  const auto folder = data_dir();
  if (!folder) return std::nullopt;
  return *folder / (std::string(stem) + std::string(suffix));
}

}  // namespace platform
