#include "platform/save_monitor.h"

#include <utility>

#include "platform/diagnostics.h"

namespace platform {

namespace {

struct MonitorState {
  bool saving_works = true;
  SaveMonitor::Listener listener;
};

MonitorState& state() {
  static MonitorState monitor;
  return monitor;
}

}  // namespace

void SaveMonitor::report(bool saved) {
  MonitorState& monitor = state();
  if (monitor.saving_works == saved) return;
  monitor.saving_works = saved;
  Diagnostics::note(saved ? "saving works again"
                          : "saving stopped: changes no longer reach the data folder");
  if (monitor.listener) monitor.listener(saved);
}

bool SaveMonitor::saving_works() {
  return state().saving_works;
}

void SaveMonitor::set_listener(Listener listener) {
  state().listener = std::move(listener);
}

}  // namespace platform
