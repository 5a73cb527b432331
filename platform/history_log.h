#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The history's own folder: records of one line each, appended to numbered segment files
// ("000001.log", "000002.log", ...). A record is appended with one write and no sync of its own:
// a record cut short by a crash is a last line without its line end, which reading drops. When
// a segment is full the next record starts a new one, and while the folder holds more than
// BUDGET_BYTES the oldest segments are removed, so the folder never holds much more than
// BUDGET_BYTES + SEGMENT_BYTES.
class HistoryLog {
 public:
  static constexpr std::uintmax_t SEGMENT_BYTES = 256 * 1024;
  static constexpr std::uintmax_t BUDGET_BYTES = 4 * 1024 * 1024;

  struct Segment {
    std::uint64_t number = 0;
    std::vector<std::string> lines;
  };

  explicit HistoryLog(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  // Every segment, oldest first, each line without its line end. A last line cut short is
  // dropped from its file, so the next record starts on a line of its own. False when the folder
  // or a segment is there but cannot be read; `segments` then holds what could be.
  bool read(std::vector<Segment>& segments);
  // The last complete line of the newest segment, without reading the others; none when there
  // is none.
  std::optional<std::string> last_line() const;
  // `synced`: on the disk before this returns, for a record that must precede what follows it.
  bool append(const std::string& line, bool synced = false);
  // Moves a segment the reader found broken aside as "<segment>.bad" (then ".bad.1", ...); the
  // name it now has, or none when it could not be moved, in which case it is removed.
  std::optional<std::string> set_aside(std::uint64_t number);
  // Replaces every segment by one holding `lines`: a fresh start or a compaction.
  bool rewrite(const std::vector<std::string>& lines);
  std::uintmax_t bytes_on_disk() const;

 private:
  std::vector<std::uint64_t> segment_numbers() const;
  std::filesystem::path segment_path(std::uint64_t number) const;
  void keep_within_budget();

  std::filesystem::path folder_;
  // The segment appended to and its size, known after the first append: a draw's record then
  // costs one write, without a look at the folder.
  std::optional<std::uint64_t> current_;
  std::uintmax_t current_bytes_ = 0;
};

}  // namespace platform
