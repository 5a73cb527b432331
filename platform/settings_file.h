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

  // Why a file did or did not load. A file we may not read is not a broken one: it may hold
  // the player's state, so it must never be replaced.
  enum class LoadOutcome { LOADED, MISSING, UNREADABLE, BROKEN };

  // LOADED, MISSING for no file of that name, UNREADABLE for one we may not open or that is not
  // a regular file, BROKEN for an oversized, too deeply nested, non-JSON or non-object file. The
  // content is empty unless the file loaded.
  LoadOutcome read(const std::filesystem::path& path);
  // Whether read() loaded the file.
  bool load(const std::filesystem::path& path) { return read(path) == LoadOutcome::LOADED; }

  // Writes to a temporary file beside `path`, syncs it and renames it over `path`, so that a
  // crash leaves either the old or the new file. Creates the folder when needed.
  bool save(const std::filesystem::path& path) const;

  // Told of every save of a settings file: before the file is replaced, while it still holds
  // its old bytes, and after it was, with the bytes it now holds.
  class SaveObserver {
   public:
    virtual ~SaveObserver() = default;
    virtual void before_save(const std::filesystem::path& path) = 0;
    virtual void saved(const std::filesystem::path& path, const std::string& text) = 0;
  };
  // One observer at a time; null for none.
  static void set_save_observer(SaveObserver* observer);

  // Removes the temporary files that saves interrupted by a crash left in `folder`; only files
  // of the name save() gives them ("<name>.cfg.tmp-" and six letters or digits). The number
  // removed.
  static int remove_stale_temporary_files(const std::filesystem::path& folder);
  static bool is_temporary_file_name(std::string_view file_name);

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
