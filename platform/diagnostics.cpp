/*
 * Passes messages straight to one replaceable listener, held in a function-local static so it
 * exists before its first use.
 */
#include "platform/diagnostics.h"

#include <utility>

namespace platform {

namespace {

Diagnostics::Listener& listener() {
  static Diagnostics::Listener routed;
  return routed;
}

}  // namespace

void Diagnostics::note(std::string_view message) {
  if (listener()) listener()(message);
}

void Diagnostics::set_listener(Listener routed) {
  listener() = std::move(routed);
}

}  // namespace platform
