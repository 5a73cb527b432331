#pragma once

#include <functional>

namespace platform {

// Every settings-file save reports here, so the application can tell the player when their
// changes stop reaching the disk (a full or read-only data folder) and when they reach it again.
class SaveMonitor {
 public:
  using Listener = std::function<void(bool saving_works)>;

  static void report(bool saved);
  static bool saving_works();
  // One listener at a time; the application's controller is the only one.
  static void set_listener(Listener listener);
};

}  // namespace platform
