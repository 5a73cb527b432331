#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The application's own diagnostics from the layers without Qt: what a bug report wants and the
// player is told otherwise, if at all (a deck file kept aside or left alone, saving that stopped
// or came back, where the images were found). The application routes them into its logging
// category; without a listener they go nowhere.
class Diagnostics {
 public:
  using Listener = std::function<void(std::string_view message)>;

  static void note(std::string_view message);
  // One listener at a time; the application is the only one.
  static void set_listener(Listener listener);
};

}  // namespace platform
