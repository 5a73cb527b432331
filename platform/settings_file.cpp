#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "platform/atomic_files.h"
#include "platform/save_monitor.h"

namespace platform {

namespace {

// save() names its temporary file after the file it replaces, this mark and six characters
// that mkstemp() chooses.
constexpr std::string_view TEMP_MARK = ".tmp-";
constexpr std::size_t TEMP_RANDOM_LENGTH = 6;
constexpr std::string_view SAVED_SUFFIX = ".cfg";

const SettingsFile::Value& null_value() {
  static const SettingsFile::Value value;
  return value;
}

// The parser itself copes with deep nesting, but nothing we write nests deeper than a few
// levels; rejecting early keeps hostile files cheap.
bool nesting_within(const std::string& text, int limit) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

using LoadOutcome = SettingsFile::LoadOutcome;

SettingsFile::SaveObserver* save_observer = nullptr;

// The whole file as text, or why there is none.
LoadOutcome read_small_file(const std::filesystem::path& path, std::string& text) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return LoadOutcome::MISSING;
  if (error || status.type() != std::filesystem::file_type::regular) return LoadOutcome::UNREADABLE;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? LoadOutcome::MISSING : LoadOutcome::UNREADABLE;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return LoadOutcome::UNREADABLE;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > SettingsFile::MAX_FILE_SIZE) {
    ::close(fd);
    return LoadOutcome::BROKEN;
  }
  text.clear();
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      return got == 0 ? LoadOutcome::LOADED : LoadOutcome::UNREADABLE;
    }
    text.append(buffer, static_cast<std::size_t>(got));
    // The file grew after fstat: it is not one of ours.
    if (text.size() > SettingsFile::MAX_FILE_SIZE) {
      ::close(fd);
      return LoadOutcome::BROKEN;
    }
  }
}

std::string compact(const SettingsFile::Value& value) {
  return value.dump(-1, ' ', false, SettingsFile::Value::error_handler_t::replace);
}

// Each section and key on a line of its own and each value compact on its line: readable, and
// never much larger than the most compact form, whereas an indented list of card records is
// about five times its size and would outgrow the limit the file is read with.
std::string file_text(const SettingsFile::Value& root) {
  std::string text = "{";
  const char* section_separator = "\n";
  for (const auto& [section, keys] : root.items()) {
    text += section_separator + std::string("  ") + compact(section) + ": ";
    section_separator = ",\n";
    if (!keys.is_object() || keys.empty()) {
      text += compact(keys);
      continue;
    }
    const char* key_separator = "{\n";
    for (const auto& [key, value] : keys.items()) {
      text += key_separator + std::string("    ") + compact(key) + ": " + compact(value);
      key_separator = ",\n";
    }
    text += "\n  }";
  }
  return text + "\n}\n";
}

}  // namespace

SettingsFile::LoadOutcome SettingsFile::read(const std::filesystem::path& path) {
  root_ = Value::object();
  std::string text;
  const LoadOutcome outcome = read_small_file(path, text);
  if (outcome != LoadOutcome::LOADED) return outcome;
  if (!nesting_within(text, MAX_NESTING)) return LoadOutcome::BROKEN;
  Value parsed = Value::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return LoadOutcome::BROKEN;
  root_ = std::move(parsed);
  return LoadOutcome::LOADED;
}

bool SettingsFile::save(const std::filesystem::path& path) const {
  const std::string text = file_text(root_);
  // A file the reader would refuse as too large would be set aside at the next start: the
  // file on disk is better kept, and the player told that saving failed.
  if (save_observer != nullptr) save_observer->before_save(path);
  const bool saved = text.size() <= MAX_FILE_SIZE && write_atomically(path, text);
  if (saved && save_observer != nullptr) save_observer->saved(path, text);
  SaveMonitor::report(path, saved);
  return saved;
}

void SettingsFile::set_save_observer(SaveObserver* observer) {
  save_observer = observer;
}

bool SettingsFile::is_temporary_file_name(std::string_view file_name) {
  const std::size_t mark = file_name.rfind(TEMP_MARK);
  if (mark == std::string_view::npos) return false;
  const std::string_view saved = file_name.substr(0, mark);
  const std::string_view random = file_name.substr(mark + TEMP_MARK.size());
  const bool saved_is_ours = saved.size() > SAVED_SUFFIX.size() && saved.ends_with(SAVED_SUFFIX);
  const auto is_alphanumeric = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  return saved_is_ours && random.size() == TEMP_RANDOM_LENGTH &&
         std::all_of(random.begin(), random.end(), is_alphanumeric);
}

int SettingsFile::remove_stale_temporary_files(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code entry_error;
    if (!entry.is_regular_file(entry_error)) continue;
    if (!is_temporary_file_name(entry.path().filename().string())) continue;
    if (std::filesystem::remove(entry.path(), entry_error)) ++removed;
  }
  return removed;
}

void SettingsFile::set(std::string_view section, std::string_view key, Value value) {
  Value& entry = root_[std::string(section)];
  if (!entry.is_object()) entry = Value::object();
  entry[std::string(key)] = std::move(value);
}

const SettingsFile::Value& SettingsFile::get(std::string_view section, std::string_view key) const {
  const auto section_it = root_.find(section);
  if (section_it == root_.end() || !section_it->is_object()) return null_value();
  const auto key_it = section_it->find(key);
  return key_it == section_it->end() ? null_value() : *key_it;
}

std::optional<int> SettingsFile::to_int(const Value& value) {
  constexpr auto INT_LIMIT = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= INT_LIMIT) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
      return static_cast<int>(number);
  }
  return std::nullopt;
}

int SettingsFile::get_int(std::string_view section, std::string_view key, int fallback) const {
  return to_int(get(section, key)).value_or(fallback);
}

bool SettingsFile::get_bool(std::string_view section, std::string_view key, bool fallback) const {
  const Value& value = get(section, key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

std::optional<std::string> SettingsFile::get_string(std::string_view section,
                                                    std::string_view key) const {
  const Value& value = get(section, key);
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace platform
