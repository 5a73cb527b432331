#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

class Brevask;

// The headless soak: the real application with the exercise driver running, time advanced in
// fixed frames, and after every tick a check that the shared deck, the editor's copy and every
// file on disk are sound. Stops at the first violation with a message and a failing exit code.
class ExerciseRun {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60.0;
  static constexpr int RECENT_LINES = 20;

  ExerciseRun(Brevask& window, long ticks, std::optional<std::uint64_t> seed);
  int run();

 private:
  std::optional<std::string> find_violation() const;
  std::optional<std::string> check_files() const;
  void remember(const QString& line);
  int fail(long tick, const std::string& why) const;

  Brevask& window_;
  long ticks_;
  std::uint64_t seed_;
  long ticks_seen_ = 0;
  QStringList recent_lines_;
};
