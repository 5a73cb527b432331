/*
 * Wraps non-blocking stream sockets; a failure to open one comes back as an object that is not
 * valid(). One side goes through listen_at() and accept_next(), the other through connect_to(),
 * and both then exchange bytes. send_all() and read_line() try the call first and sleep in
 * wait_for() only when it would block, until a deadline fixed at the start; read_arrived() never
 * sleeps.
 */
#include "platform/local_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace platform {

namespace {

constexpr std::size_t READ_CHUNK = 256;

std::optional<sockaddr_un> address_of(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& name = path.native();
  // The name and its terminating zero must fit.
  if (name.empty() || name.size() >= sizeof(address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  return address;
}

int new_socket() {
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

bool bind_to(int fd, const sockaddr_un& address) {
  return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

bool connect_with(int fd, const sockaddr_un& address) {
  return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

// Whether `fd` became ready for `events` before `deadline`; waits on through signals.
bool wait_for(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // Worked out anew on each pass, so signals do not lengthen the wait. Less than 1 ms left
    // becomes 0, and poll() then only looks once.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    pollfd watched{fd, events, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
    // Also reached on a hang-up or error, which poll() reports unasked; the caller's next send or
    // receive then meets it.
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return false;
  }
}

std::chrono::steady_clock::time_point after(int milliseconds) {
  return std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
}

}  // namespace

LocalSocket::~LocalSocket() {
  close();
}

LocalSocket::LocalSocket(LocalSocket&& other) noexcept : fd_(other.fd_) {
  // The descriptor has one owner: otherwise both destructors would close the same number, by then
  // perhaps another file's.
  other.fd_ = -1;
}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void LocalSocket::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

LocalSocket LocalSocket::listen_at(const std::filesystem::path& path) {
  const std::optional<sockaddr_un> address = address_of(path);
  if (!address) return {};
  ::unlink(path.c_str());
  // bind() refuses a path that exists, which is why the old name went first. On the early returns
  // below the destructor closes the descriptor.
  LocalSocket listening(new_socket());
  if (!listening.valid() || !bind_to(listening.fd_, *address)) return {};
  // Before listening, so that no other user's process is ever let in.
  if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(listening.fd_, SOMAXCONN) != 0)
    return {};
  return listening;
}

LocalSocket LocalSocket::connect_to(const std::filesystem::path& path) {
  const std::optional<sockaddr_un> address = address_of(path);
  if (!address) return {};
  LocalSocket connected(new_socket());
  // A local connection is made at once or not at all (a full queue says EAGAIN).
  if (!connected.valid() || !connect_with(connected.fd_, *address)) return {};
  return connected;
}

LocalSocket LocalSocket::accept_next() const {
  // On Linux an accepted socket does not inherit the listener's non-blocking flag, so it is asked
  // for here. A failed accept gives -1, which is not valid().
  return LocalSocket(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
}

bool LocalSocket::read_arrived(std::string& into) const {
  char chunk[READ_CHUNK];
  for (;;) {
    const ssize_t count = ::recv(fd_, chunk, sizeof(chunk), MSG_DONTWAIT);
    if (count > 0) {
      into.append(chunk, static_cast<std::size_t>(count));
      continue;
    }
    // Bytes that came before the close are already in `into`, so it may have grown even when the
    // answer is false.
    if (count == 0) return false;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK;
  }
}

bool LocalSocket::send_all(std::string_view bytes, int milliseconds) const {
  // One deadline covers the whole call, however many partial sends it takes.
  const auto deadline = after(milliseconds);
  while (!bytes.empty()) {
    // No SIGPIPE when the other end has gone: that would end this process.
    const ssize_t count = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!wait_for(fd_, POLLOUT, deadline)) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> LocalSocket::read_line(int milliseconds) const {
  const auto deadline = after(milliseconds);
  std::string line;
  for (;;) {
    char letter = 0;
    // One byte at a time, so nothing past the line end is consumed and a later read still finds
    // it.
    const ssize_t count = ::recv(fd_, &letter, 1, MSG_DONTWAIT);
    if (count == 1) {
      line += letter;
      if (letter == '\n') return line;
      continue;
    }
    const bool nothing_yet = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    const bool interrupted = count < 0 && errno == EINTR;
    // Anything else: the other end closed the line unfinished, or the socket failed.
    if (!nothing_yet && !interrupted) return std::nullopt;
    // The time is looked at only when no byte is there, so a line that has already arrived is
    // returned even with 0 milliseconds.
    if (nothing_yet && !wait_for(fd_, POLLIN, deadline)) return std::nullopt;
  }
}

}  // namespace platform
