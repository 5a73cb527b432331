#include "platform/atomic_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <set>

namespace platform {

namespace {

// The temporary file of a save is named after the file it replaces, this mark and six
// characters that mkstemp() chooses.
constexpr const char* TEMP_PATTERN = ".tmp-XXXXXX";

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

// A temporary file beside the file it is to replace, written but still open.
struct Temporary {
  std::string name;
  int fd = -1;
};

// A temporary file beside `path` holding `text`, not yet synced; none when it could not be
// written.
std::optional<Temporary> write_unsynced(const std::filesystem::path& path,
                                        const std::string& text) {
  std::error_code error;
  const auto folder = path.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  Temporary temporary{path.string() + TEMP_PATTERN, -1};
  temporary.fd = ::mkstemp(temporary.name.data());
  if (temporary.fd < 0) return std::nullopt;
  if (!write_all(temporary.fd, text)) {
    ::close(temporary.fd);
    std::remove(temporary.name.c_str());
    return std::nullopt;
  }
  return temporary;
}

// Syncs and closes the file; on failure it is removed.
bool sync_and_close(Temporary& temporary) {
  const bool synced = ::fsync(temporary.fd) == 0;
  const bool closed = ::close(temporary.fd) == 0;
  temporary.fd = -1;
  if (synced && closed) return true;
  std::remove(temporary.name.c_str());
  return false;
}

// A synced temporary file beside `path` holding `text`; none when it could not be written.
std::optional<std::string> write_temporary(const std::filesystem::path& path,
                                           const std::string& text) {
  auto temporary = write_unsynced(path, text);
  if (!temporary || !sync_and_close(*temporary)) return std::nullopt;
  return temporary->name;
}

void remove_all(std::vector<Temporary>& temporaries) {
  for (Temporary& temporary : temporaries) {
    if (temporary.fd >= 0) ::close(temporary.fd);
    temporary.fd = -1;
    if (!temporary.name.empty()) std::remove(temporary.name.c_str());
  }
}

// Every file is handed to the disk before the first sync waits, so one commit of the file
// system's journal mostly serves them all, instead of one commit after another for each file.
// A file is synced exactly as alone; only the waiting is shared, also with whatever
// `before_renames` syncs.
bool sync_all(std::vector<Temporary>& temporaries, const std::vector<FileContent>& wanted,
              const BeforeRenames& before_renames) {
  for (const Temporary& temporary : temporaries) {
    if (temporary.fd >= 0) ::sync_file_range(temporary.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  }
  if (before_renames) {
    std::vector<Replacement> replacements;
    replacements.reserve(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i)
      replacements.push_back({wanted[i].path, temporaries[i].name});
    if (!before_renames(replacements)) return false;
  }
  for (Temporary& temporary : temporaries) {
    if (temporary.fd >= 0 && !sync_and_close(temporary)) {
      temporary.name.clear();
      return false;
    }
  }
  return true;
}

// Puts back the files replace_files() had already changed when a later one failed.
void restore(const std::vector<FileContent>& old_contents, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const FileContent& old = old_contents[i];
    if (old.bytes) {
      write_atomically(old.path, *old.bytes);
    } else {
      std::error_code error;
      std::filesystem::remove(old.path, error);
    }
  }
}

}  // namespace

void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool write_atomically(const std::filesystem::path& path, const std::string& text) {
  const auto temp_name = write_temporary(path, text);
  if (!temp_name) return false;
  if (std::rename(temp_name->c_str(), path.c_str()) != 0) {
    std::remove(temp_name->c_str());
    return false;
  }
  sync_folder(path.parent_path());
  return true;
}

bool read_file_bytes(const std::filesystem::path& path, std::optional<std::string>& bytes) {
  bytes.reset();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      if (got < 0) return false;
      bytes = std::move(text);
      return true;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

bool replace_files(const std::vector<FileContent>& wanted, std::vector<FileContent> now,
                   const BeforeRenames& before_renames) {
  if (now.size() != wanted.size()) {
    now.clear();
    for (const FileContent& file : wanted) {
      FileContent old{file.path, std::nullopt};
      if (!read_file_bytes(file.path, old.bytes)) return false;
      now.push_back(std::move(old));
    }
  }
  std::vector<Temporary> temporaries;
  temporaries.reserve(wanted.size());
  for (const FileContent& file : wanted) {
    if (!file.bytes) {
      temporaries.emplace_back();
      continue;
    }
    auto temporary = write_unsynced(file.path, *file.bytes);
    if (!temporary) {
      remove_all(temporaries);
      return false;
    }
    temporaries.push_back(*temporary);
  }
  if (!sync_all(temporaries, wanted, before_renames)) {
    remove_all(temporaries);
    return false;
  }
  std::set<std::filesystem::path> folders;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const FileContent& file = wanted[i];
    std::error_code error;
    const bool done = file.bytes ? std::rename(temporaries[i].name.c_str(), file.path.c_str()) == 0
                                 : (std::filesystem::remove(file.path, error), !error);
    if (!done) {
      std::vector<Temporary> left(temporaries.begin() + static_cast<long>(i), temporaries.end());
      remove_all(left);
      restore(now, i);
      return false;
    }
    folders.insert(file.path.parent_path());
  }
  // With a record of the renamings on the disk, a rename not yet on it when the power goes is
  // finished from that record at the next start, so the folder is left to the file system's
  // own commit: one wait for the disk per replacing instead of two.
  if (!before_renames) {
    for (const auto& folder : folders) sync_folder(folder);
  }
  return true;
}

bool finish_replacing(const std::vector<Replacement>& replacements) {
  bool finished = true;
  std::set<std::filesystem::path> folders;
  for (const Replacement& file : replacements) {
    std::error_code error;
    if (file.temporary.empty()) {
      std::filesystem::remove(file.path, error);
    } else if (std::filesystem::exists(file.temporary, error)) {
      std::filesystem::rename(file.temporary, file.path, error);
    }
    if (error) finished = false;
    folders.insert(file.path.parent_path());
  }
  for (const auto& folder : folders) sync_folder(folder);
  return finished;
}

}  // namespace platform
