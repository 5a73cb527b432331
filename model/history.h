#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/history_record.h"
#include "model/history_step.h"
#include "platform/history_log.h"
#include "platform/settings_file.h"

// The exact history of the table: every change the player makes is one step, holding how each
// file of the table (the deck files, "brevask.cfg", the perk files) changed. Taking a step back
// gives every file it changed its bytes from before, redoing gives them their bytes from after,
// all files at once or none. The steps live in the data folder's "history" folder and outlast
// the run; they are read only when first wanted, so a long history costs the start nothing.
//
// While it listens (listen()), every save of a file of the table is noted with the bytes it
// replaced; record() makes the saves noted since the last record one step, absorb() lets them
// pass as no step (a deck dealt at start-up).
//
// Kept: the newest steps whose records take at most BUDGET_BYTES, and never fewer than
// MIN_KEPT_STEPS; the oldest go first. The folder is bounded the same way (HistoryLog).
class History : private platform::SettingsFile::SaveObserver {
 public:
  static constexpr int MIN_KEPT_STEPS = 200;
  static constexpr std::size_t BUDGET_BYTES = platform::HistoryLog::BUDGET_BYTES;

  enum class Move {
    DONE,
    NOTHING,    // no step to take back or redo
    NOT_SAVED,  // the files could not be written; they stay as they were
    // A file no longer holds what the step left in it: it changed outside. The history then
    // starts afresh from the files as they are.
    OUT_OF_STEP,
  };

  // `data_folder` holds the files of the table; the history takes its "history" folder.
  explicit History(const std::filesystem::path& data_folder);
  ~History() override;
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // Whether `file_name`, a name in the data folder, is a file of the table.
  static bool is_table_file(std::string_view file_name);

  // Notes every save of a file of the table from now on, until the history is destroyed.
  void listen();
  // The saves noted since the last step become a step with these facts; false when no file
  // changed, and then there is no step.
  bool record(const StepFacts& facts);
  void absorb() {
    pending_.clear();
    pending_place_.reset();
  }
  // Asked at the first save of each step where the play screen stands, which the step keeps so
  // that taking it back can show the table as it was.
  void set_place_source(std::function<ShownPlace()> source) { place_source_ = std::move(source); }

  Move take_back(int steps = 1);
  Move redo(int steps = 1);

  // Steps in force, oldest first; the newest has position newest_position().
  int newest_position();
  int oldest_position();
  // The step at a position from oldest_position() to the last that can be redone; null outside.
  const HistoryStep* step_at(int position);
  int redo_count();
  // The steps in force since the scenario started, oldest first.
  std::vector<const HistoryStep*> scenario_steps();
  // A new scenario starts after the newest step in force: its draws start a fresh log.
  void start_scenario();

  // The name a broken log file was given when it was set aside, once: the player is told once.
  std::optional<std::string> take_set_aside_note();
  std::uintmax_t bytes_on_disk() const { return log_.bytes_on_disk(); }

 private:
  struct Pending {
    std::string file_name;
    std::optional<std::string> before;
    std::optional<std::string> after;
  };

  void before_save(const std::filesystem::path& path) override;
  void saved(const std::filesystem::path& path, const std::string& text) override;
  Pending* pending_for(const std::filesystem::path& path);

  void finish_cut_short_move(const HistoryRecord& record);
  void ensure_loaded();
  void replay(const HistoryRecord& record);
  void keep_contiguous_run();
  void forget_steps(int first_position);
  void start_afresh();
  void heal_after_lost_record();
  bool files_hold(int position, bool after);
  void keep_within_budget();
  void add_step(int position, HistoryStep step, std::size_t encoded_size);
  Move move_to(int position);
  void append(const HistoryRecord& record);

  std::filesystem::path data_folder_;
  platform::HistoryLog log_;
  bool listening_ = false;
  std::vector<Pending> pending_;
  std::function<ShownPlace()> place_source_;
  std::optional<ShownPlace> pending_place_;

  bool loaded_ = false;
  // Until loaded: where the history stands, from the log's last line.
  int newest_ = 0;
  int scenario_start_ = 0;
  std::deque<HistoryStep> steps_;
  std::deque<std::size_t> step_sizes_;
  int first_position_ = 1;
  std::size_t kept_bytes_ = 0;
  std::optional<std::string> set_aside_note_;
};
