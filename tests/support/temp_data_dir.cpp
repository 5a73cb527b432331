#include "tests/support/temp_data_dir.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/save_monitor.h"

TempDataDir::TempDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brevask-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temp folder");
  path_ = pattern;
  ::setenv("BREVASK_DATA_DIR", path_.c_str(), 1);
  // Files of another test's folder that failed to save say nothing about this one.
  platform::SaveMonitor::reset();
}

TempDataDir::~TempDataDir() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
  ::unsetenv("BREVASK_DATA_DIR");
}
