#include "model/history.h"

#include <algorithm>
#include <map>

#include "model/char_data.h"
#include "platform/atomic_files.h"
#include "platform/save_monitor.h"

namespace {

constexpr std::string_view SETTINGS_FILE = "brevask.cfg";
constexpr std::string_view CFG = ".cfg";
constexpr std::string_view PERKS = "_perks";
constexpr std::string_view QV = "qv_";

}  // namespace

History::History(const std::filesystem::path& data_folder)
    // A folder named with a trailing separator is the same folder as its files' parent.
    : data_folder_((data_folder / "file").parent_path()), log_(data_folder_ / "history") {
  if (const auto last = log_.last_line()) {
    if (const auto record = HistoryRecord::decode(*last)) {
      newest_ = record->position;
      if (record->type == HistoryRecord::Type::MOVING) finish_cut_short_move(*record);
    }
  }
  first_position_ = newest_ + 1;
}

// A kill or a crash came between the renames of a move: every file is given what the move was
// writing, so the table is one of the two it was between, never a mix. Should that fail, the
// files are left as they are and the first look at the history sorts them out (it finds them
// out of step and starts afresh).
void History::finish_cut_short_move(const HistoryRecord& record) {
  std::vector<platform::Replacement> replacements;
  for (const HistoryRecord::Renaming& renaming : record.renamings) {
    replacements.push_back(
        {data_folder_ / renaming.file_name,
         renaming.temporary.empty() ? std::filesystem::path() : data_folder_ / renaming.temporary});
  }
  if (platform::finish_replacing(replacements))
    append({HistoryRecord::Type::MOVE, newest_, std::nullopt});
}

History::~History() {
  if (listening_) platform::SettingsFile::set_save_observer(nullptr);
}

bool History::is_table_file(std::string_view file_name) {
  if (file_name == SETTINGS_FILE) return true;
  if (!file_name.ends_with(CFG)) return false;
  std::string_view stem = file_name.substr(0, file_name.size() - CFG.size());
  if (stem.ends_with(PERKS)) {
    stem.remove_suffix(PERKS.size());
    if (stem.starts_with(QV)) stem.remove_prefix(QV.size());
  }
  return CharData::is_roster_name(stem);
}

void History::listen() {
  listening_ = true;
  platform::SettingsFile::set_save_observer(this);
}

History::Pending* History::pending_for(const std::filesystem::path& path) {
  if (path.parent_path() != data_folder_) return nullptr;
  const std::string name = path.filename().string();
  if (!is_table_file(name)) return nullptr;
  const auto found = std::find_if(pending_.begin(), pending_.end(), [&name](const Pending& entry) {
    return entry.file_name == name;
  });
  if (found != pending_.end()) return &*found;
  Pending entry{name, std::nullopt, std::nullopt};
  // Bytes we may not read cannot be given back, so the change is left out of the step; a later
  // move over this file then finds it out of step and refuses, rather than guessing.
  if (!platform::read_file_bytes(path, entry.before)) return nullptr;
  entry.after = entry.before;
  pending_.push_back(std::move(entry));
  return &pending_.back();
}

void History::before_save(const std::filesystem::path& path) {
  if (pending_.empty() && place_source_) pending_place_ = place_source_();
  pending_for(path);
}

void History::saved(const std::filesystem::path& path, const std::string& text) {
  if (Pending* entry = pending_for(path)) entry->after = text;
}

bool History::record(const StepFacts& facts) {
  HistoryStep step{facts, {}, std::exchange(pending_place_, std::nullopt)};
  for (const Pending& entry : pending_) {
    if (entry.before == entry.after) continue;
    step.files.push_back(FileDelta::between(entry.file_name, entry.before, entry.after));
  }
  pending_.clear();
  if (step.files.empty()) return false;
  const int position = newest_ + 1;
  const HistoryRecord record{HistoryRecord::Type::STEP, position, step};
  const std::string line = record.encode();
  log_.append(line);
  newest_ = position;
  if (loaded_) {
    add_step(position, std::move(step), line.size());
    keep_within_budget();
  }
  return true;
}

void History::add_step(int position, HistoryStep step, std::size_t encoded_size) {
  const int end = first_position_ + static_cast<int>(steps_.size());
  if (steps_.empty() || position < first_position_ || position > end) forget_steps(position);
  // A new step drops the steps that were taken back from there on, as in any editor.
  while (first_position_ + static_cast<int>(steps_.size()) > position) {
    kept_bytes_ -= step_sizes_.back();
    steps_.pop_back();
    step_sizes_.pop_back();
  }
  steps_.push_back(std::move(step));
  step_sizes_.push_back(encoded_size);
  kept_bytes_ += encoded_size;
}

void History::keep_within_budget() {
  while (kept_bytes_ > BUDGET_BYTES && static_cast<int>(steps_.size()) > MIN_KEPT_STEPS &&
         first_position_ <= newest_) {
    kept_bytes_ -= step_sizes_.front();
    steps_.pop_front();
    step_sizes_.pop_front();
    ++first_position_;
  }
}

void History::ensure_loaded() {
  if (loaded_) return;
  loaded_ = true;
  newest_ = 0;
  forget_steps(1);
  std::vector<platform::HistoryLog::Segment> segments;
  log_.read(segments);
  for (const auto& segment : segments) {
    std::vector<HistoryRecord> records;
    bool broken = false;
    for (const std::string& line : segment.lines) {
      auto record = HistoryRecord::decode(line);
      if (!record) {
        broken = true;
        break;
      }
      records.push_back(std::move(*record));
    }
    if (broken) {
      const auto kept = log_.set_aside(segment.number);
      if (!set_aside_note_) set_aside_note_ = kept.value_or(std::string());
      continue;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].type == HistoryRecord::Type::STEP) {
        const int position = records[i].position;
        add_step(position, std::move(*records[i].step), segment.lines[i].size());
      }
      replay(records[i]);
    }
  }
  keep_contiguous_run();
  heal_after_lost_record();
  keep_within_budget();
}

void History::replay(const HistoryRecord& record) {
  // Where it stands is known only once the move is done, by the MOVE record after it.
  if (record.type == HistoryRecord::Type::MOVING) return;
  newest_ = record.position;
  if (record.type == HistoryRecord::Type::SCENARIO) scenario_start_ = record.position;
}

// The newest step in force must be one of the steps kept, or just before the first of them.
void History::keep_contiguous_run() {
  const int end = first_position_ + static_cast<int>(steps_.size());
  if (newest_ >= first_position_ - 1 && newest_ < end) return;
  forget_steps(newest_ + 1);
}

void History::forget_steps(int first_position) {
  steps_.clear();
  step_sizes_.clear();
  kept_bytes_ = 0;
  first_position_ = first_position;
}

// No step can be given back from the files as they are: the history goes on from them, and the
// old steps do not come back at the next start either.
void History::start_afresh() {
  forget_steps(newest_ + 1);
  log_.rewrite({HistoryRecord{HistoryRecord::Type::MOVE, newest_, std::nullopt}.encode()});
}

bool History::files_hold(int position, bool after) {
  const HistoryStep* step = step_at(position);
  if (step == nullptr) return false;
  for (const FileDelta& file : step->files) {
    std::optional<std::string> now;
    if (!platform::read_file_bytes(data_folder_ / file.file_name, now)) return false;
    const auto& expected = after ? file.after : file.before;
    if (now.has_value() != expected.has_value()) return false;
    if (now && text_delta::fingerprint(*now) != *expected) return false;
  }
  return true;
}

// A take-back or redo writes the files before its record, so a crash between the two leaves
// the files one step away from the log. Anything else means the files changed outside, and no
// step can be given back from them.
void History::heal_after_lost_record() {
  if (steps_.empty() || newest_ < first_position_ || files_hold(newest_, true)) return;
  if (files_hold(newest_, false)) {
    --newest_;
    append({HistoryRecord::Type::MOVE, newest_, std::nullopt});
    return;
  }
  if (files_hold(newest_ + 1, true)) {
    ++newest_;
    append({HistoryRecord::Type::MOVE, newest_, std::nullopt});
    return;
  }
  start_afresh();
}

void History::append(const HistoryRecord& record) {
  log_.append(record.encode());
}

History::Move History::take_back(int steps) {
  ensure_loaded();
  if (steps < 1 || newest_ - steps < first_position_ - 1) return Move::NOTHING;
  return move_to(newest_ - steps);
}

History::Move History::redo(int steps) {
  ensure_loaded();
  if (steps < 1 || newest_ + steps > first_position_ + static_cast<int>(steps_.size()) - 1)
    return Move::NOTHING;
  return move_to(newest_ + steps);
}

// Works out the bytes of every file at `position` from the bytes they hold now, step by step,
// and writes them all at once. A file that changed outside can never be moved over again, so the
// history goes on from the files as they are, and the next press is not refused the same way.
History::Move History::move_to(int position) {
  // What each file holds now, and what it is to hold at `position`.
  std::map<std::string, std::optional<std::string>> now;
  std::map<std::string, std::optional<std::string>> contents;
  const auto current = [&](const std::string& name) -> std::optional<std::string>* {
    auto found = contents.find(name);
    if (found != contents.end()) return &found->second;
    std::optional<std::string> bytes;
    if (!platform::read_file_bytes(data_folder_ / name, bytes)) return nullptr;
    now.emplace(name, bytes);
    return &contents.emplace(name, std::move(bytes)).first->second;
  };
  const bool back = position < newest_;
  for (int at = newest_; at != position; back ? --at : ++at) {
    const HistoryStep& step = *step_at(back ? at : at + 1);
    for (const FileDelta& file : step.files) {
      std::optional<std::string>* bytes = current(file.file_name);
      if (bytes == nullptr) {
        start_afresh();
        return Move::OUT_OF_STEP;
      }
      std::optional<std::string> other;
      const bool fits = back ? file.before_from(*bytes, other) : file.after_from(*bytes, other);
      if (!fits) {
        start_afresh();
        return Move::OUT_OF_STEP;
      }
      *bytes = std::move(other);
    }
  }
  std::vector<platform::FileContent> wanted;
  std::vector<platform::FileContent> found;
  wanted.reserve(contents.size());
  found.reserve(contents.size());
  for (auto& [name, bytes] : contents) {
    wanted.push_back({data_folder_ / name, std::move(bytes)});
    found.push_back({data_folder_ / name, std::move(now[name])});
  }
  // What is about to be renamed is on the disk first, so that a move cut short between its
  // renames is finished at the next start. A history that cannot say so moves nothing.
  bool told = false;
  const auto tell_renamings = [&](const std::vector<platform::Replacement>& replacements) {
    HistoryRecord record{HistoryRecord::Type::MOVING, position, std::nullopt};
    for (const platform::Replacement& file : replacements) {
      record.renamings.push_back(
          {file.path.filename().string(),
           file.temporary.empty() ? std::string() : file.temporary.filename().string()});
    }
    told = log_.append(record.encode(), /*synced=*/true);
    return told;
  };
  const bool written = platform::replace_files(wanted, std::move(found), tell_renamings);
  for (const platform::FileContent& file : wanted)
    platform::SaveMonitor::report(file.path, written);
  if (!written) {
    // Nothing was renamed, or what was is back as it was: the next start must not finish it.
    if (told) append({HistoryRecord::Type::MOVE, newest_, std::nullopt});
    return Move::NOT_SAVED;
  }
  newest_ = position;
  append({HistoryRecord::Type::MOVE, newest_, std::nullopt});
  return Move::DONE;
}

int History::newest_position() {
  ensure_loaded();
  return newest_;
}

int History::oldest_position() {
  ensure_loaded();
  return first_position_;
}

const HistoryStep* History::step_at(int position) {
  ensure_loaded();
  const int index = position - first_position_;
  if (index < 0 || index >= static_cast<int>(steps_.size())) return nullptr;
  return &steps_[static_cast<std::size_t>(index)];
}

int History::redo_count() {
  ensure_loaded();
  return first_position_ + static_cast<int>(steps_.size()) - 1 - newest_;
}

std::vector<const HistoryStep*> History::scenario_steps() {
  ensure_loaded();
  std::vector<const HistoryStep*> steps;
  for (int position = std::max(scenario_start_ + 1, first_position_); position <= newest_;
       ++position)
    steps.push_back(step_at(position));
  return steps;
}

void History::start_scenario() {
  ensure_loaded();
  scenario_start_ = newest_;
  append({HistoryRecord::Type::SCENARIO, newest_, std::nullopt});
}

std::optional<std::string> History::take_set_aside_note() {
  ensure_loaded();
  return std::exchange(set_aside_note_, std::nullopt);
}
