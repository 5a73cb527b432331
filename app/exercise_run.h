#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

#include "app/history_soak.h"
#include "platform/random.h"

class Brevask;
class PlayWindow;

// The headless soak: the real application with the exercise driver running, time advanced in
// fixed frames, and after every tick a check that the shared deck, the editor's copy and every
// file on disk are sound. Stops at the first violation with a message and a failing exit code.
// The driver's presses never release, so the soak adds a release of its own after each press
// that holds a card, and plays stretches in tap-to-draw and in drag mode by turns, so that
// drawing by drag, returns, slides and drops on the deck are soaked too.
class ExerciseRun {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60.0;
  static constexpr int RECENT_LINES = 20;
  // A held card is let go within this many frames, before the next tick comes.
  static constexpr int MOST_FRAMES_HELD = 90;
  // How many ticks one stretch of a mode lasts, at the least and the most.
  static constexpr int SHORTEST_STRETCH = 100;
  static constexpr int LONGEST_STRETCH = 1000;

  ExerciseRun(Brevask& window, long ticks, std::optional<std::uint64_t> seed);
  int run();

 private:
  std::optional<std::string> find_violation() const;
  std::optional<std::string> check_files() const;
  void remember(const QString& line);
  int fail(long tick, const std::string& why) const;
  void next_stretch_at(long tick);
  void plan_release();
  void release_at_random_point();

  Brevask& window_;
  PlayWindow* play_window_;
  long ticks_;
  std::uint64_t seed_;
  long ticks_seen_ = 0;
  QStringList recent_lines_;
  // The soak's own choices, apart from the driver's, so a seed replays both.
  platform::Random soak_rando_;
  long stretch_end_ = 0;
  // Frames until the held card is let go; negative while none is held.
  int release_in_ = -1;
  HistorySoak history_soak_;
};
