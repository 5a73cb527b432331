/*
 * Points BREVASK_DATA_DIR at a fresh folder for the object's lifetime, so construct it before
 * anything that reads the variable.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A data folder of the benchmark's own under /tmp, removed afterwards.
class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = "/tmp/brevask-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    ::setenv("BREVASK_DATA_DIR", path_.c_str(), 1);
  }
  ~TempDataFolder() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    ::unsetenv("BREVASK_DATA_DIR");
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
