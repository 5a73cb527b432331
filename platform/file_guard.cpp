/*
 * Turns the result of reading a settings file into whether it may be saved over. Only a broken
 * file is renamed, to the first free name beside it; the listener, if set, then gets both paths.
 * If that fails, the file counts as untouched.
 */
#include "platform/file_guard.h"

#include <string>
#include <system_error>
#include <utility>

namespace platform {

namespace {

FileGuard::Listener& listener() {
  static FileGuard::Listener told;
  return told;
}

}  // namespace

FileGuard::Found FileGuard::load(SettingsFile& file, const std::filesystem::path& path) {
  switch (file.read(path)) {
    case SettingsFile::LoadOutcome::LOADED:
      return Found::LOADED;
    case SettingsFile::LoadOutcome::MISSING:
      return Found::FRESH;
    case SettingsFile::LoadOutcome::UNREADABLE:
      return Found::UNTOUCHED;
    case SettingsFile::LoadOutcome::BROKEN:
      break;
  }
  const auto kept = keep_aside(path);
  if (!kept) return Found::UNTOUCHED;
  if (listener()) listener()({path, *kept});
  return Found::FRESH;
}

std::optional<std::filesystem::path> FileGuard::keep_aside(const std::filesystem::path& path) {
  std::error_code error;
  for (int copy = 0; copy <= MAX_KEPT_COPIES; ++copy) {
    std::filesystem::path bad = path;
    bad += copy == 0 ? std::string(".bad") : ".bad." + std::to_string(copy);
    // Links are not followed, so a dangling link also counts as taken. The check matters because a
    // rename would replace an existing file, losing an earlier kept copy.
    const auto taken = std::filesystem::symlink_status(bad, error).type();
    if (taken != std::filesystem::file_type::not_found) continue;
    std::filesystem::rename(path, bad, error);
    if (error) return std::nullopt;
    return bad;
  }
  return std::nullopt;
}

void FileGuard::set_listener(Listener told) {
  listener() = std::move(told);
}

}  // namespace platform
