#include "platform/settings_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/save_monitor.h"

namespace platform {

namespace {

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

std::optional<std::string> read_small_file(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > SettingsFile::MAX_FILE_SIZE) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

bool write_all(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool write_atomically(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  const auto folder = path.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  std::string temp_name = (path.string() + ".tmp-XXXXXX");
  const int fd = ::mkstemp(temp_name.data());
  if (fd < 0) return false;
  const bool written = write_all(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temp_name.c_str(), path.c_str()) != 0) {
    std::remove(temp_name.c_str());
    return false;
  }
  sync_folder(folder.empty() ? std::filesystem::path(".") : folder);
  return true;
}

}  // namespace

bool SettingsFile::load(const std::filesystem::path& path) {
  root_ = Value::object();
  const auto text = read_small_file(path);
  if (!text || !nesting_within(*text, MAX_NESTING)) return false;
  Value parsed = Value::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return false;
  root_ = std::move(parsed);
  return true;
}

bool SettingsFile::save(const std::filesystem::path& path) const {
  const bool saved = write_atomically(path, root_.dump(2) + "\n");
  SaveMonitor::report(saved);
  return saved;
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
