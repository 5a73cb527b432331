/*
 * Turns the view's state into the "View" section of a settings file and back. Both `load` and
 * `change` read through `from_file`, which settles each value on its own, and `change` then hands
 * the edited state to `save`, which sets every key again. A new field therefore needs a line in
 * `from_file` and one in `save`, or its value does not survive a round trip.
 */
#include "app/view_state.h"

#include <algorithm>

#include "platform/data_dir.h"
#include "platform/file_guard.h"
#include "platform/save_monitor.h"
#include "platform/settings_file.h"

namespace {

constexpr char SECTION[] = "View";

using Value = platform::SettingsFile::Value;

std::optional<ViewState::WindowGeometry> geometry_from(const Value& stored) {
  if (!stored.is_object()) return std::nullopt;
  const auto field = [&stored](const char* key) -> std::optional<int> {
    return stored.contains(key) ? platform::SettingsFile::to_int(stored[key]) : std::nullopt;
  };
  const std::optional<int> x = field("x");
  const std::optional<int> y = field("y");
  const std::optional<int> width = field("width");
  const std::optional<int> height = field("height");
  // All four numbers must be there and the size positive, or the whole geometry is dropped; x and
  // y may be negative, as on a monitor left of the main one.
  if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  // Either arm gives a temporary, which the reference keeps alive until the return. A missing key
  // becomes null and so reads as false.
  const Value& full_screen = stored.contains("full_screen") ? stored["full_screen"] : Value();
  return ViewState::WindowGeometry{*x, *y, *width, *height,
                                   full_screen.is_boolean() && full_screen.get<bool>()};
}

Value geometry_value(const ViewState::WindowGeometry& geometry) {
  Value stored = Value::object();
  stored["x"] = geometry.x;
  stored["y"] = geometry.y;
  stored["width"] = geometry.width;
  stored["height"] = geometry.height;
  stored["full_screen"] = geometry.full_screen;
  return stored;
}

// Defaults for what the file lacks or holds in a form not ours.
ViewState from_file(const platform::SettingsFile& settings) {
  ViewState state;
  state.window = geometry_from(settings.get(SECTION, "window"));
  state.help_seen = settings.get_bool(SECTION, "help_seen", false);
  state.odds_shown = settings.get_bool(SECTION, "odds_shown", false);
  // A number out of range moves to the nearest bound; the default serves only when there is no
  // usable number.
  state.odds_attack =
      std::clamp(settings.get_int(SECTION, "odds_attack", ViewState::DEFAULT_ATTACK),
                 ViewState::MIN_ATTACK, ViewState::MAX_ATTACK);
  state.reduce_motion = settings.get_bool(SECTION, "reduce_motion", false);
  state.high_contrast = settings.get_bool(SECTION, "high_contrast", false);
  return state;
}

}  // namespace

std::optional<std::filesystem::path> ViewState::path() {
  return platform::data_file("brevask_view", ".cfg");
}

ViewState ViewState::load(const std::filesystem::path& file) {
  platform::SettingsFile settings;
  platform::FileGuard::load(settings, file);
  return from_file(settings);
}

bool ViewState::change(const std::function<void(ViewState&)>& change) {
  const auto file = path();
  if (!file) return false;
  platform::SettingsFile settings;
  // Leaves before the callback runs, so nothing is changed or written. After a failed save, by
  // contrast, the callback has already run.
  if (platform::FileGuard::load(settings, *file) == platform::FileGuard::Found::UNTOUCHED) {
    platform::SaveMonitor::report(*file, false);
    return false;
  }
  ViewState state = from_file(settings);
  change(state);
  return state.save(*file);
}

bool ViewState::save(const std::filesystem::path& file) const {
  platform::SettingsFile settings;
  // No geometry is stored as null, which `geometry_from` reads back as none because it is not an
  // object.
  settings.set(SECTION, "window", window ? geometry_value(*window) : Value());
  settings.set(SECTION, "help_seen", help_seen);
  settings.set(SECTION, "odds_shown", odds_shown);
  settings.set(SECTION, "odds_attack", odds_attack);
  settings.set(SECTION, "reduce_motion", reduce_motion);
  settings.set(SECTION, "high_contrast", high_contrast);
  return settings.save(file);
}
