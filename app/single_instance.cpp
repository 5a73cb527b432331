#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view RAISE_REQUEST = "raise\n";
constexpr std::string_view RAISE_ANSWER = "raised\n";
// A caller that says more than this without a line end is not a later start of ours.
constexpr std::size_t LONGEST_REQUEST = 64;
constexpr int HASH_LETTERS = 32;
// The window that holds the lock may be between taking it and listening.
constexpr int CONNECT_MILLISECONDS = 2000;
constexpr int CONNECT_RETRY_MILLISECONDS = 50;
// How long a lock that no process holds may be one being made.
constexpr int SETTLE_MILLISECONDS = 1000;

std::filesystem::path folder_as_one_name(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
  return error ? std::filesystem::absolute(folder, error) : canonical;
}

std::filesystem::path socket_path(const std::filesystem::path& data_folder) {
  return QFile::encodeName(SingleInstance::server_name(data_folder)).toStdString();
}

}  // namespace

SingleInstance::SingleInstance(std::filesystem::path data_folder, QObject* parent)
    : QObject(parent), data_folder_(std::move(data_folder)) {}

SingleInstance::~SingleInstance() = default;

std::filesystem::path SingleInstance::lock_file(const std::filesystem::path& data_folder) {
  return data_folder / "brevask.lock";
}

QString SingleInstance::server_name(const std::filesystem::path& data_folder) {
  const QByteArray folder = QByteArray::fromStdString(folder_as_one_name(data_folder).string());
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(HASH_LETTERS));
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return QDir(runtime.isEmpty() ? QDir::tempPath() : runtime)
      .filePath(QStringLiteral("brevask-") + hash);
}

SingleInstance::Claim SingleInstance::claim(bool ask_to_raise) {
  std::error_code error;
  std::filesystem::create_directories(data_folder_, error);
  lock_ = std::make_unique<platform::FolderLock>(lock_file(data_folder_));
  // A window stays open for hours: only a lock whose process is gone is stale, never an old one.
  // (The process number in the file is not enough: numbers are reused, within minutes on a
  // busy machine.)
  const QDeadlineTimer settling(SETTLE_MILLISECONDS);
  for (;;) {
    const platform::FolderLock::Attempt attempt = lock_->try_take();
    if (attempt == platform::FolderLock::Attempt::TAKEN) {
      listen();
      return Claim::OURS;
    }
    if (attempt == platform::FolderLock::Attempt::FAILED) return Claim::UNLOCKABLE;
    if (lock_->is_held_by_anyone()) break;
    // Nobody holds the lock: its process is gone, or it was killed before it wrote the lock
    // whole. A lock only just made may be waiting for its maker's hold.
    if (settling.hasExpired()) {
      lock_->remove_stale();
    } else {
      QThread::msleep(CONNECT_RETRY_MILLISECONDS);
    }
  }
  if (!ask_to_raise) return Claim::OTHER_UNREACHABLE;
  return ask_other_to_raise() ? Claim::RAISED_OTHER : Claim::OTHER_UNREACHABLE;
}

void SingleInstance::listen() {
  // Holding the lock, any socket of this name was left by a process that is gone.
  server_ = platform::LocalSocket::listen_at(socket_path(data_folder_));
  if (!server_.valid()) return;
  auto* arrivals = new QSocketNotifier(server_.descriptor(), QSocketNotifier::Read, this);
  connect(arrivals, &QSocketNotifier::activated, this, &SingleInstance::answer_next);
}

void SingleInstance::answer_next() {
  for (platform::LocalSocket caller = server_.accept_next(); caller.valid();
       caller = server_.accept_next())
    hear(std::move(caller));
}

// The caller's words may come in pieces; the socket lives as long as its notifier's slot.
void SingleInstance::hear(platform::LocalSocket caller) {
  const auto socket = std::make_shared<platform::LocalSocket>(std::move(caller));
  const auto heard = std::make_shared<std::string>();
  auto* notifier = new QSocketNotifier(socket->descriptor(), QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this, socket, heard, notifier] {
    const bool open = socket->read_arrived(*heard);
    const std::size_t end = heard->find('\n');
    if (end == std::string::npos && open && heard->size() < LONGEST_REQUEST) return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    if (end == std::string::npos || std::string_view(*heard).substr(0, end + 1) != RAISE_REQUEST)
      return;
    emit raise_requested();
    socket->send_all(RAISE_ANSWER, ANSWER_MILLISECONDS);
  });
}

bool SingleInstance::ask_other_to_raise() const {
  const std::filesystem::path path = socket_path(data_folder_);
  platform::LocalSocket socket;
  const QDeadlineTimer connecting(CONNECT_MILLISECONDS);
  for (;;) {
    socket = platform::LocalSocket::connect_to(path);
    if (socket.valid()) break;
    if (connecting.hasExpired()) return false;
    QThread::msleep(CONNECT_RETRY_MILLISECONDS);
  }
  if (!socket.send_all(RAISE_REQUEST, ANSWER_MILLISECONDS)) return false;
  return socket.read_line(ANSWER_MILLISECONDS) == RAISE_ANSWER;
}
