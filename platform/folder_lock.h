#pragma once

#include <filesystem>

namespace platform {

// A lock file that one process at a time holds: made exclusively, and held with flock(), which
// the system lets go when the process ends however it ends. The file names its holder in the
// lines Qt's QLockFile writes (process number, program, host), so an older start that locks
// with QLockFile sees it as held too. Unlike QLockFile it is never flushed to disk: a lock
// means nothing after a crash or power cut, and the flush cost a start from one to ten
// milliseconds.
class FolderLock {
 public:
  enum class Attempt {
    TAKEN,   // this process holds the lock until release() or its end
    EXISTS,  // the file is there: another process holds it, or one that is gone left it
    FAILED,  // no lock file can be made there (a read-only or missing folder)
  };

  explicit FolderLock(std::filesystem::path file);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Attempt try_take();
  bool holds() const { return fd_ >= 0; }
  // Whether some process holds the lock file now (this one included).
  bool is_held_by_anyone() const;
  // Removes a file that no process holds any more, so that the next try can take it.
  void remove_stale() const;
  // Removes the file, then lets go of it, so no later start ever takes a file about to go.
  void release();

 private:
  std::filesystem::path file_;
  int fd_ = -1;
};

}  // namespace platform
