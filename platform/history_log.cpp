/*
 * Keeps the records in numbered segment files, the highest number being the newest. The first
 * append() looks through the folder for that segment, remembers it and its size in current_ and
 * current_bytes_, and later appends go by these alone. set_aside() and rewrite() change which
 * segments exist, so they forget current_ and the next append() looks again. Reading goes to the
 * files each time and does not use that state.
 */
#include "platform/history_log.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

#include "platform/atomic_files.h"

namespace platform {

namespace {

constexpr std::string_view SEGMENT_SUFFIX = ".log";
constexpr int SEGMENT_DIGITS = 6;
// Beyond this many kept copies of broken segments, a broken segment is removed instead.
constexpr int MOST_KEPT_COPIES = 20;

// "000042.log" is segment 42; any other name is not a segment.
std::optional<std::uint64_t> segment_number(const std::string& name) {
  // With the length fixed at six digits the number stays at or below 999999 and cannot overflow.
  if (name.size() != SEGMENT_DIGITS + SEGMENT_SUFFIX.size() || !name.ends_with(SEGMENT_SUFFIX))
    return std::nullopt;
  std::uint64_t number = 0;
  for (int i = 0; i < SEGMENT_DIGITS; ++i) {
    const char c = name[static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return number;
}

// Text after the last line end is not returned: "a\n\nb" gives "a" and an empty line, and "b" is
// dropped.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool append_to(const std::filesystem::path& path, const std::string& text, bool synced) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* data = text.data();
  std::size_t left = text.size();
  bool written = true;
  while (left > 0) {
    // write() may take only part of the bytes; data and left move on by what it took, and a signal
    // just repeats the call.
    const ssize_t count = ::write(fd, data, left);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      written = false;
      break;
    }
    data += count;
    left -= static_cast<std::size_t>(count);
  }
  if (written && synced) written = ::fdatasync(fd) == 0;
  return ::close(fd) == 0 && written;
}

// Cuts a record that a crash left without its line end off the file, so that the next record
// starts a line of its own; the bytes of the whole records. A file that cannot be cut counts
// as full, so the next record opens a segment of its own instead of joining the cut one.
std::uintmax_t complete_bytes(const std::filesystem::path& path) {
  std::optional<std::string> bytes;
  if (!read_file_bytes(path, bytes) || !bytes) return 0;
  // Without a line end rfind() gives npos, and adding 1 wraps to 0, so the whole file is cut. For
  // "ab\ncd" it gives 2, so 3 bytes stay.
  const std::size_t complete = bytes->rfind('\n') + 1;
  if (complete != bytes->size() && ::truncate(path.c_str(), static_cast<off_t>(complete)) != 0)
    return HistoryLog::SEGMENT_BYTES;
  return complete;
}

}  // namespace

std::vector<std::uint64_t> HistoryLog::segment_numbers() const {
  std::vector<std::uint64_t> numbers;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (const auto number = segment_number(entry.path().filename().string()))
      numbers.push_back(*number);
  }
  // A directory is listed in no set order, while callers take back() as the newest segment and the
  // front as the oldest.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::filesystem::path HistoryLog::segment_path(std::uint64_t number) const {
  // 42 has two digits, so four zeros go in front: "000042.log", the width segment_number() needs
  // to know the file again.
  std::string name = std::to_string(number);
  name.insert(0,
              static_cast<std::size_t>(std::max(0, SEGMENT_DIGITS - static_cast<int>(name.size()))),
              '0');
  return folder_ / (name + std::string(SEGMENT_SUFFIX));
}

bool HistoryLog::read(std::vector<Segment>& segments) {
  segments.clear();
  std::error_code error;
  const auto status = std::filesystem::status(folder_, error);
  // A folder not made yet is an empty history, not a failure; append() makes it.
  if (status.type() == std::filesystem::file_type::not_found) return true;
  if (error || status.type() != std::filesystem::file_type::directory) return false;
  bool all_read = true;
  const std::vector<std::uint64_t> numbers = segment_numbers();
  for (std::uint64_t number : numbers) {
    std::optional<std::string> bytes;
    if (!read_file_bytes(segment_path(number), bytes) || !bytes) {
      all_read = false;
      continue;
    }
    // Only the newest segment is still appended to, so only it can end in a cut-short record.
    const std::size_t complete = bytes->rfind('\n') + 1;
    // Called for the cut it makes in the file; the lines returned come from the bytes read above.
    if (number == numbers.back()) complete_bytes(segment_path(number));
    segments.push_back({number, split_lines(bytes->substr(0, complete))});
  }
  return all_read;
}

std::optional<std::string> HistoryLog::last_line() const {
  const std::vector<std::uint64_t> numbers = segment_numbers();
  if (numbers.empty()) return std::nullopt;
  std::optional<std::string> bytes;
  if (!read_file_bytes(segment_path(numbers.back()), bytes) || !bytes) return std::nullopt;
  const std::size_t end = bytes->rfind('\n');
  if (end == std::string::npos) return std::nullopt;
  // With end at 0, end - 1 would wrap and the search would find the same line end again: "\ncut"
  // would give "cut" instead of the empty first line.
  const std::size_t start = end == 0 ? std::string::npos : bytes->rfind('\n', end - 1);
  const std::size_t first = start == std::string::npos ? 0 : start + 1;
  return bytes->substr(first, end - first);
}

bool HistoryLog::append(const std::string& line, bool synced) {
  std::error_code error;
  if (!current_) {
    std::filesystem::create_directories(folder_, error);
    const std::vector<std::uint64_t> numbers = segment_numbers();
    current_ = numbers.empty() ? 1 : numbers.back();
    current_bytes_ = complete_bytes(segment_path(*current_));
  }
  // Checked before the write, so a segment may pass SEGMENT_BYTES by the record that fills it.
  const bool full = current_bytes_ >= SEGMENT_BYTES;
  if (full) {
    ++*current_;
    current_bytes_ = 0;
  }
  const bool fresh = current_bytes_ == 0;
  if (!append_to(segment_path(*current_), line + "\n", synced)) {
    // Part of the line may be in the file; forgetting the segment makes the next append() run
    // complete_bytes(), which cuts that part off.
    current_.reset();
    return false;
  }
  current_bytes_ += line.size() + 1;
  // A synced record in a segment just begun needs the segment's name on the disk as well.
  if (synced && fresh) sync_folder(folder_);
  if (full) keep_within_budget();
  return true;
}

void HistoryLog::keep_within_budget() {
  std::vector<std::uint64_t> numbers = segment_numbers();
  std::uintmax_t total = bytes_on_disk();
  // The newest segment is never a candidate (i + 1 < size), so the one being appended to stays
  // even if the total is still over the budget.
  for (std::size_t i = 0; i + 1 < numbers.size() && total > BUDGET_BYTES; ++i) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(segment_path(numbers[i]), error);
    if (std::filesystem::remove(segment_path(numbers[i]), error)) total -= size;
  }
}

std::optional<std::string> HistoryLog::set_aside(std::uint64_t number) {
  current_.reset();
  const auto path = segment_path(number);
  std::error_code error;
  // Takes the first free name, whose new ending hides the file from segment_number(). A failed
  // rename, or no free name, falls through to the removal.
  for (int copy = 0; copy < MOST_KEPT_COPIES; ++copy) {
    auto bad = path;
    bad += copy == 0 ? std::string(".bad") : ".bad." + std::to_string(copy);
    if (std::filesystem::exists(bad, error)) continue;
    std::filesystem::rename(path, bad, error);
    if (!error) return bad.filename().string();
    break;
  }
  std::filesystem::remove(path, error);
  return std::nullopt;
}

bool HistoryLog::rewrite(const std::vector<std::string>& lines) {
  current_.reset();
  const std::vector<std::uint64_t> numbers = segment_numbers();
  const std::uint64_t number = numbers.empty() ? 1 : numbers.back() + 1;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  // Numbered after the old segments and written before they go, so a failed write returns with
  // them untouched. With no lines nothing is written and the old ones are just removed.
  if (!lines.empty() && !write_atomically(segment_path(number), text)) return false;
  for (std::uint64_t old : numbers) {
    std::error_code error;
    std::filesystem::remove(segment_path(old), error);
  }
  return true;
}

// Counts each regular file, copies set aside included, so those use up the budget that segments
// are removed to meet.
std::uintmax_t HistoryLog::bytes_on_disk() const {
  std::uintmax_t total = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    std::error_code size_error;
    if (entry.is_regular_file(size_error)) total += entry.file_size(size_error);
  }
  return total;
}

}  // namespace platform
