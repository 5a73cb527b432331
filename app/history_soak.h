#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/random.h"

class Brevask;

// The headless soak's steps of its own on the history: now and then it takes back a random
// number of steps and either redoes them, or goes on playing so that the driver's next change
// drops them, as in any editor. Every file of the table must then hold exactly what it held when
// the history last stood at that step; after a change, nothing may be left to redo.
class HistorySoak {
 public:
  // One tick in this many takes steps back, half of those redoing them.
  static constexpr int TICKS_PER_TAKE_BACK = 10;
  static constexpr int MOST_STEPS_BACK = 8;

  using Files = std::map<std::string, std::string>;
  using Note = std::function<void(const QString&)>;

  // Its choices come from a generator of its own, so the rest of the soak plays as it would
  // without it.
  HistorySoak(Brevask& window, std::uint64_t seed, Note note);

  // After every tick; `may_act` while the table is shown and nothing is held. A violation, or
  // nothing.
  std::optional<std::string> after_tick(bool may_act);
  int take_backs() const { return take_backs_; }
  int redos() const { return redos_; }

 private:
  static Files table_files();
  std::optional<std::string> check_redo_dropped(int newest);
  std::optional<std::string> take_back_some();
  std::optional<std::string> expect_files_of(int position, const char* after_what) const;
  bool move(bool back, int steps);

  Brevask& window_;
  platform::Random rando_;
  Note note_;
  // The files of the table when the history last stood at each of its newest positions.
  std::map<int, Files> files_at_;
  // Set after steps were taken back and not redone: the position they went back to.
  std::optional<int> went_back_to_;
  int take_backs_ = 0;
  int redos_ = 0;
};
