#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// Points the data folder at a fresh temporary folder for one test and removes it afterwards, so
// no test ever touches the real home folder.
class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(const std::string& name) const { return path_ / name; }
  bool has(const std::string& name) const { return std::filesystem::exists(file(name)); }

 private:
  std::filesystem::path path_;
};

// A fixture whose every test runs in its own data folder.
class DataDirTest : public ::testing::Test {
 protected:
  TempDataDir data_dir_;
};
