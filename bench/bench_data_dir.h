#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// The perk model reads and writes its files; a benchmark keeps them in a folder of its own.
class BenchDataDir {
 public:
  BenchDataDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brevask-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    ::setenv("BREVASK_DATA_DIR", path_.c_str(), 1);
  }
  ~BenchDataDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  BenchDataDir(const BenchDataDir&) = delete;
  BenchDataDir& operator=(const BenchDataDir&) = delete;

 private:
  std::filesystem::path path_;
};
