/*
 * Takes random steps back through the table's history between ticks and compares the files on disk
 * with a snapshot from when the history last stood at the same step. after_tick() first settles
 * the check left by an earlier take-back, then records the files, and only then may call
 * take_back_some(), so that the step it starts from has a snapshot for a redo to match. A check
 * answers with a message for the first violation it finds.
 */
#include "app/history_soak.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/brevask.h"
#include "model/history.h"
#include "platform/atomic_files.h"
#include "platform/data_dir.h"
#include "ui/play/play_window.h"

HistorySoak::HistorySoak(Brevask& window, std::uint64_t seed, Note note)
    : window_(window), rando_(seed), note_(std::move(note)) {}

// The stored preferences come back with the files, tap-to-draw among them; the soak's own mode
// of the moment, never saved, stays.
bool HistorySoak::move(bool back, int steps) {
  const bool tap_to_draw = window_.findChild<PlayWindow*>()->is_tap_to_draw();
  const bool moved = back ? window_.take_back(steps) : window_.redo(steps);
  window_.use_tap_to_draw(tap_to_draw);
  return moved;
}

HistorySoak::Files HistorySoak::table_files() {
  Files files;
  const auto folder = platform::data_dir();
  if (!folder) return files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!History::is_table_file(name)) continue;
    std::optional<std::string> bytes;
    platform::read_file_bytes(entry.path(), bytes);
    // An unreadable file counts as empty but keeps its name, so it still differs from a snapshot
    // that lacks the file.
    files[name] = bytes.value_or(std::string());
  }
  return files;
}

std::optional<std::string> HistorySoak::after_tick(bool may_act) {
  History* history = window_.table_history();
  if (history == nullptr) return std::nullopt;
  const int newest = history->newest_position();
  if (auto why = check_redo_dropped(newest)) return why;
  files_at_[newest] = table_files();
  // Only the positions a take-back may still reach are kept.
  files_at_.erase(files_at_.begin(), files_at_.lower_bound(newest - MOST_STEPS_BACK));
  // With 20 as the newest, steps 12 to 20 stay. Snapshots past 20 belong to steps taken back,
  // whose numbers new steps may get.
  files_at_.erase(files_at_.upper_bound(newest), files_at_.end());
  if (!may_act || rando_.uniform(1, TICKS_PER_TAKE_BACK) != 1) return std::nullopt;
  return take_back_some();
}

std::optional<std::string> HistorySoak::check_redo_dropped(int newest) {
  // While the newest step has not moved since the take-back there is nothing to judge yet, so the
  // mark stays set for a later tick.
  if (!went_back_to_ || newest == *went_back_to_) return std::nullopt;
  const int back_to = *std::exchange(went_back_to_, std::nullopt);
  if (newest < back_to)
    return "after taking back to step " + std::to_string(back_to) + " the newest is step " +
           std::to_string(newest);
  if (window_.table_history()->redo_count() != 0)
    return "a new step after a take-back left steps to redo";
  return std::nullopt;
}

std::optional<std::string> HistorySoak::expect_files_of(int position,
                                                        const char* after_what) const {
  const auto known = files_at_.find(position);
  // A step that was not the newest when a tick was recorded has no snapshot, so nothing can be
  // said of it.
  if (known == files_at_.end()) return std::nullopt;
  if (table_files() != known->second)
    return std::string("after ") + after_what + " the files differ from those of step " +
           std::to_string(position);
  return std::nullopt;
}

std::optional<std::string> HistorySoak::take_back_some() {
  History& history = *window_.table_history();
  const int from = history.newest_position();
  // Going back from 20 with 15 as the oldest step allows 6 steps: the last of them undoes step 15
  // itself and ends at 14.
  const int reachable = std::min(from - history.oldest_position() + 1, MOST_STEPS_BACK);
  if (reachable < 1) return std::nullopt;
  const int steps = rando_.uniform(1, reachable);
  const bool redo = rando_.uniform(0, 1) == 1;
  note_(QStringLiteral("soak: take back %1 steps%2").arg(steps).arg(redo ? " and redo" : ""));
  if (!move(true, steps)) return "taking back " + std::to_string(steps) + " steps failed";
  ++take_backs_;
  if (auto why = expect_files_of(from - steps, "a take-back")) return why;
  if (!redo) {
    went_back_to_ = from - steps;
    return std::nullopt;
  }
  if (!move(false, steps)) return "redoing " + std::to_string(steps) + " steps failed";
  ++redos_;
  return expect_files_of(from, "a redo");
}
