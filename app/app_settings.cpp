/*
 * Carries the application settings between an AppSettings value and one section of the settings
 * file. Both loaders go through from_file, which filters deck names one by one, so a bad name
 * costs only itself and the rest still loads. The guarded loader also reports whether the file may
 * be overwritten. Saving writes the fields as they are; names are checked only on reading.
 */
#include "app/app_settings.h"

#include <algorithm>

#include "model/char_data.h"
#include "platform/data_dir.h"
#include "platform/file_guard.h"
#include "platform/settings_file.h"

namespace {

constexpr char SECTION[] = "Decks";

using Value = platform::SettingsFile::Value;

std::vector<std::string> roster_names_from(const Value& stored) {
  std::vector<std::string> names;
  if (!stored.is_array()) return names;
  for (const Value& entry : stored) {
    // The limit counts names kept, not entries read: of 12 entries whose first two are numbers,
    // the other ten can all be kept.
    if (names.size() == AppSettings::MAX_DECKS) break;
    if (!entry.is_string()) continue;
    std::string name = entry.get<std::string>();
    if (CharData::is_roster_name(name) &&
        std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  }
  return names;
}

AppSettings from_file(const platform::SettingsFile& settings) {
  AppSettings loaded;
  loaded.deck_list = roster_names_from(settings.get(SECTION, "deck_list"));
  loaded.active_deck = settings.get_string(SECTION, "active_deck");
  // Membership in deck_list is not checked here; Brevask::update_active_deck falls back to the
  // first deck when the name is not listed.
  if (loaded.active_deck && !CharData::is_roster_name(*loaded.active_deck))
    loaded.active_deck.reset();
  loaded.swap = settings.get_bool(SECTION, "swap", false);
  loaded.tap_to_draw = settings.get_bool(SECTION, "tap_to_draw", false);
  loaded.qv_icons = settings.get_bool(SECTION, "qv_icons", false);
  loaded.qv_perks = settings.get_bool(SECTION, "qv_perks", false);
  return loaded;
}

}  // namespace

std::optional<std::filesystem::path> AppSettings::path() {
  return platform::data_file("brevask", ".cfg");
}

std::optional<AppSettings> AppSettings::load(const std::filesystem::path& file) {
  platform::SettingsFile settings;
  if (!settings.load(file)) return std::nullopt;
  return from_file(settings);
}

std::optional<AppSettings> AppSettings::load_guarded(const std::filesystem::path& file,
                                                     bool& may_save) {
  platform::SettingsFile settings;
  const platform::FileGuard::Found found = platform::FileGuard::load(settings, file);
  // Set before the early return, because the caller needs the answer most when nothing was loaded:
  // defaults may then replace any file except an UNTOUCHED one.
  may_save = found != platform::FileGuard::Found::UNTOUCHED;
  if (found != platform::FileGuard::Found::LOADED) return std::nullopt;
  return from_file(settings);
}

bool AppSettings::save(const std::filesystem::path& file) const {
  platform::SettingsFile settings;
  Value names = Value::array();
  for (const std::string& name : deck_list) names.push_back(name);
  settings.set(SECTION, "version", 2);
  settings.set(SECTION, "deck_list", std::move(names));
  settings.set(SECTION, "active_deck", active_deck ? Value(*active_deck) : Value());
  settings.set(SECTION, "swap", swap);
  settings.set(SECTION, "tap_to_draw", tap_to_draw);
  settings.set(SECTION, "qv_icons", qv_icons);
  settings.set(SECTION, "qv_perks", qv_perks);
  return settings.save(file);
}
