#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// A sectioned settings file: a JSON object of sections, each an object of keys. Keys keep the
// order in which they were set, so files read the way their writers list them.
class SettingsFile {
 public:
  using Value = nlohmann::ordered_json;

  // Larger files are never ours; refusing them keeps a hostile file from costing memory.
  static constexpr std::uintmax_t MAX_FILE_SIZE = 1024 * 1024;
  static constexpr int MAX_NESTING = 32;

  // False for a missing, unreadable, oversized, too deeply nested, non-JSON or non-object file;
  // the content is then empty.
  bool load(const std::filesystem::path& path);

  // Writes to a temporary file beside `path`, syncs it and renames it over `path`, so that a
  // crash leaves either the old or the new file. Creates the folder when needed.
  bool save(const std::filesystem::path& path) const;

  void set(std::string_view section, std::string_view key, Value value);

  // The stored value, or null when the section or key is absent.
  const Value& get(std::string_view section, std::string_view key) const;

  int get_int(std::string_view section, std::string_view key, int fallback) const;
  bool get_bool(std::string_view section, std::string_view key, bool fallback) const;
  std::optional<std::string> get_string(std::string_view section, std::string_view key) const;

  const Value& root() const { return root_; }

  // An integer value that fits an int; floats, booleans and out-of-range numbers give nothing.
  static std::optional<int> to_int(const Value& value);

 private:
  Value root_ = Value::object();
};

}  // namespace platform
