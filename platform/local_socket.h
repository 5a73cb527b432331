#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One end of a Unix-domain stream socket between two processes of one user, owning its file
// descriptor. Plain system calls rather than a toolkit's network library: loading one costs a
// start-up more than everything it would do here.
class LocalSocket {
 public:
  LocalSocket() = default;
  ~LocalSocket();
  LocalSocket(LocalSocket&& other) noexcept;
  LocalSocket& operator=(LocalSocket&& other) noexcept;
  LocalSocket(const LocalSocket&) = delete;
  LocalSocket& operator=(const LocalSocket&) = delete;

  // Listens at `path`, replacing a socket left there; only this user may connect. Accepting
  // never waits. Not valid when the path is too long or cannot be bound.
  static LocalSocket listen_at(const std::filesystem::path& path);
  // Not valid when nothing listens at `path`.
  static LocalSocket connect_to(const std::filesystem::path& path);

  bool valid() const { return fd_ >= 0; }
  // For a notifier that watches it; the socket keeps it.
  int descriptor() const { return fd_; }

  // The next connection waiting on a listening socket; not valid when none is. Reading it never
  // waits.
  LocalSocket accept_next() const;
  // Appends what has arrived without waiting; false once the other end has closed or failed.
  bool read_arrived(std::string& into) const;
  // Sends all of `bytes`, waiting at most `milliseconds` for room; false on failure or time out.
  bool send_all(std::string_view bytes, int milliseconds) const;
  // Reads up to and with the first line end, waiting at most `milliseconds`; nothing when the
  // other end closed first or the time ran out.
  std::optional<std::string> read_line(int milliseconds) const;

 private:
  explicit LocalSocket(int fd) : fd_(fd) {}
  void close();

  int fd_ = -1;
};

}  // namespace platform
