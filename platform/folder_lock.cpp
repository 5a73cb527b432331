/*
 * Makes the lock file exclusively, writes the holder's lines into it and keeps the descriptor
 * open; fd_ is what marks the lock as held by this object. try_take() answers EXISTS for a file
 * already there, live or left behind, so remove_stale() has to clear a dead one before another
 * try. Release happens at the latest in the destructor.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

namespace platform {

namespace {

constexpr const char* PROGRAM = "brevask";

std::string host_name() {
  std::array<char, 256> name{};
  // One byte less than the array is offered, so the last stays zero and ends even a name that was
  // cut.
  if (::gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

FolderLock::FolderLock(std::filesystem::path file) : file_(std::move(file)) {}

FolderLock::~FolderLock() {
  release();
}

FolderLock::Attempt FolderLock::try_take() {
  if (holds()) return Attempt::TAKEN;
  const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? Attempt::EXISTS : Attempt::FAILED;
  const std::string holder =
      std::to_string(::getpid()) + '\n' + PROGRAM + '\n' + host_name() + '\n';
  // Where the file system has no flock(), the file's existence alone keeps the lock, as with
  // QLockFile.
  ::flock(fd, LOCK_EX | LOCK_NB);
  // A file left here half-written would make later tries answer EXISTS, so it goes before the
  // failure is returned.
  if (!write_all(fd, holder)) {
    ::unlink(file_.c_str());
    ::close(fd);
    return Attempt::FAILED;
  }
  fd_ = fd;
  return Attempt::TAKEN;
}

bool FolderLock::is_held_by_anyone() const {
  if (holds()) return true;
  const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Asks without waiting: EWOULDBLOCK means another descriptor has the lock. A lock gained by
  // asking goes with the close below.
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

void FolderLock::remove_stale() const {
  if (!is_held_by_anyone()) ::unlink(file_.c_str());
}

void FolderLock::release() {
  if (!holds()) return;
  ::unlink(file_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace platform
