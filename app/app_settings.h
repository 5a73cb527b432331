#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The application settings file "brevask.cfg": the chosen decks, the active deck and the four
// preferences. Plain C++ so that the hostile-file tests and the fuzzer can load it without Qt.
struct AppSettings {
  static constexpr std::size_t MAX_DECKS = 10;

  std::vector<std::string> deck_list;
  std::optional<std::string> active_deck;
  bool swap = false;
  bool tap_to_draw = false;
  bool qv_icons = false;
  bool qv_perks = false;

  static std::optional<std::filesystem::path> path();

  // Nothing for a missing or unreadable file. Stored names become deck file names, so only
  // roster names are kept, without duplicates and no more than MAX_DECKS; an active deck that
  // is not a roster name reads as none.
  static std::optional<AppSettings> load(const std::filesystem::path& file);
  // As load, at start-up: a broken file is kept aside first (see platform::FileGuard), and
  // `may_save` tells whether a save may replace the file; it may not replace one it could not
  // read, which still holds the player's choices.
  static std::optional<AppSettings> load_guarded(const std::filesystem::path& file, bool& may_save);
  bool save(const std::filesystem::path& file) const;
};
