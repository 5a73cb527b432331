#pragma once

#include <optional>
#include <string>

#include "model/history_step.h"

// One line of the history's log. Every record carries the position of the newest step in force
// after it, so the last line alone tells where the history stands.
struct HistoryRecord {
  enum class Type {
    STEP,      // a new step at `position`; steps from there on that were taken back are gone
    MOVE,      // steps taken back or redone until `position` was the newest in force
    SCENARIO,  // a scenario started after the step at `position`
  };
  Type type = Type::STEP;
  int position = 0;
  std::optional<HistoryStep> step;

  std::string encode() const;
  // None for a line that is not a record: a broken log.
  static std::optional<HistoryRecord> decode(const std::string& line);
};
