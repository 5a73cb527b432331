#pragma once

#include <filesystem>
#include <functional>

namespace platform {

// Every settings-file save reports here, so the application can tell the player when their
// changes stop reaching the disk (a full or read-only data folder, a file kept as it is) and
// when they reach it again. Saving works while no file's last save failed: one file saving well
// never hides another that does not.
class SaveMonitor {
 public:
  using Listener = std::function<void(bool saving_works)>;

  static void report(const std::filesystem::path& file, bool saved);
  static bool saving_works();
  // One listener at a time; the application's controller is the only one.
  static void set_listener(Listener listener);
  // Forgets every failure (a test's or a finished session's).
  static void reset();
};

}  // namespace platform
