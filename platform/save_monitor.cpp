#include "platform/save_monitor.h"

#include <set>
#include <utility>

#include "platform/diagnostics.h"

namespace platform {

namespace {

struct MonitorState {
  // By name: there is one data folder, and a folder mended while the program runs counts as
  // the same folder.
  std::set<std::filesystem::path> failing;
  SaveMonitor::Listener listener;
};

MonitorState& state() {
  static MonitorState monitor;
  return monitor;
}

}  // namespace

void SaveMonitor::report(const std::filesystem::path& file, bool saved) {
  MonitorState& monitor = state();
  const bool worked = monitor.failing.empty();
  if (saved) {
    monitor.failing.erase(file.filename());
  } else {
    monitor.failing.insert(file.filename());
  }
  if (worked == monitor.failing.empty()) return;
  Diagnostics::note(worked ? "saving stopped: changes no longer reach the data folder"
                           : "saving works again");
  if (monitor.listener) monitor.listener(!worked);
}

bool SaveMonitor::saving_works() {
  return state().failing.empty();
}

void SaveMonitor::set_listener(Listener listener) {
  state().listener = std::move(listener);
}

void SaveMonitor::reset() {
  state().failing.clear();
}

}  // namespace platform
