#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "model/deck_odds.h"

// What the window looked like and what the player has already seen, kept in
// "brevask_view.cfg" beside the game's files. None of it is game state: losing the file only
// resets the view. Plain C++ so it loads without Qt.
struct ViewState {
  static constexpr int DEFAULT_ATTACK = DeckOdds::DEFAULT_ATTACK;
  static constexpr int MIN_ATTACK = DeckOdds::MIN_ATTACK;
  static constexpr int MAX_ATTACK = DeckOdds::MAX_ATTACK;

  struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool full_screen = false;
  };

  std::optional<WindowGeometry> window;
  bool help_seen = false;
  bool odds_shown = false;
  int odds_attack = DEFAULT_ATTACK;
  // Cards land at once instead of flying and flipping, for players whom motion troubles.
  bool reduce_motion = false;
  // White and yellow on black, every text at 7:1 or more, for players who need it.
  bool high_contrast = false;

  static std::optional<std::filesystem::path> path();

  // Defaults for a missing, unreadable or broken file; each value is judged on its own, so one
  // bad value never costs the others. A broken file is kept aside (see platform::FileGuard).
  static ViewState load(const std::filesystem::path& file);
  bool save(const std::filesystem::path& file) const;
  // Reads the file in the data folder, applies `change` and writes it back, so each part of the
  // view keeps what the others put there. False when there is no data folder or the save fails,
  // and for a file that could not be read: it is never replaced.
  static bool change(const std::function<void(ViewState&)>& change);
};
