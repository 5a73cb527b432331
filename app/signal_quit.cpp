#include "app/signal_quit.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>

namespace {

constexpr std::array<int, 3> SIGNALS = {SIGTERM, SIGINT, SIGHUP};

// The two ends of the socket: the handler writes to the second, the event loop reads the first.
int wake_ends[2] = {-1, -1};

extern "C" void wake_event_loop(int) {
  const char byte = 1;
  // Nothing to do when the socket is full: the loop is woken already.
  [[maybe_unused]] const ssize_t written = ::write(wake_ends[1], &byte, 1);
}

}  // namespace

SignalQuit::SignalQuit(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wake_ends) != 0) return;
  ::fcntl(wake_ends[1], F_SETFL, O_NONBLOCK);
  notifier_ = new QSocketNotifier(wake_ends[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SignalQuit::signalled);
  struct sigaction action {};
  action.sa_handler = wake_event_loop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal_number : SIGNALS) ::sigaction(signal_number, &action, nullptr);
}

SignalQuit::~SignalQuit() {
  if (notifier_ == nullptr) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal_number : SIGNALS) ::sigaction(signal_number, &action, nullptr);
  ::close(wake_ends[0]);
  ::close(wake_ends[1]);
  wake_ends[0] = wake_ends[1] = -1;
}

void SignalQuit::signalled() {
  notifier_->setEnabled(false);
  char bytes[16];
  [[maybe_unused]] const ssize_t read = ::read(wake_ends[0], bytes, sizeof bytes);
  // The window system may still hold news of the window's last move or size.
  QCoreApplication::processEvents();
  close_();
  QCoreApplication::quit();
}
