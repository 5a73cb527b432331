#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/history_step.h"

// One line of the history's log. Every record carries the position of the newest step in force
// after it, so the last line alone tells where the history stands.
struct HistoryRecord {
  enum class Type {
    STEP,      // a new step at `position`; steps from there on that were taken back are gone
    MOVE,      // steps taken back or redone until `position` was the newest in force
    SCENARIO,  // a scenario started after the step at `position`
    // A move to `position` about to rename its files; a MOVE record follows once it is done.
    // Found last at the next start, the move was cut short and is finished from `renamings`.
    MOVING,
  };
  // A file of the table, named in the data folder, and the temporary file beside it that holds
  // its new bytes; no temporary for a file the move removes.
  struct Renaming {
    std::string file_name;
    std::string temporary;

    bool operator==(const Renaming&) const = default;
  };
  Type type = Type::STEP;
  int position = 0;
  std::optional<HistoryStep> step;
  std::vector<Renaming> renamings = {};

  std::string encode() const;
  // None for a line that is not a record: a broken log.
  static std::optional<HistoryRecord> decode(const std::string& line);
};
