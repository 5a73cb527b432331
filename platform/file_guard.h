#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/settings_file.h"

namespace platform {

// Keeps the player's files from being lost to a load that could not use them. A file that
// exists but may not be read still holds the player's state, so it is never replaced; a broken
// one is moved aside under a name of its own before anything is written over it, and the
// move is reported once.
class FileGuard {
 public:
  // What a load found, and so whether the file may be saved over.
  enum class Found {
    LOADED,     // the file loaded
    FRESH,      // there was none, or the broken one was kept aside: saves may write it
    UNTOUCHED,  // it could not be read, or not moved aside: it must stay as it is
  };
  struct KeptCopy {
    std::filesystem::path file;
    std::filesystem::path copy;
  };
  using Listener = std::function<void(const KeptCopy&)>;

  static constexpr int MAX_KEPT_COPIES = 1000;

  // Reads `path` into `file`; the content is empty unless the file loaded. A broken file is
  // moved aside and reported to the listener.
  static Found load(SettingsFile& file, const std::filesystem::path& path);
  // Moves a broken file to "<name>.bad", else "<name>.bad.1", ... up to MAX_KEPT_COPIES, so
  // every broken file keeps a name of its own; nothing when no copy could be made.
  static std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& path);
  // One listener at a time; the application's controller is the only one.
  static void set_listener(Listener listener);
};

}  // namespace platform
