#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <system_error>

namespace {

const QByteArray RAISE_REQUEST = QByteArrayLiteral("raise\n");
const QByteArray RAISE_ANSWER = QByteArrayLiteral("raised\n");
constexpr int HASH_LETTERS = 32;
// The window that holds the lock may be between taking it and listening.
constexpr int CONNECT_MILLISECONDS = 2000;
constexpr int CONNECT_RETRY_MILLISECONDS = 50;
// How long a lock that no process holds may be one being made.
constexpr int SETTLE_MILLISECONDS = 1000;

// Whether a live process holds the lock: Qt's lock also holds the file with flock(), which
// the system lets go when the process ends however it ends. (The process number in the file
// is not enough: numbers are reused, within minutes on a busy machine.)
bool is_held(const std::filesystem::path& lock) {
  const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

std::filesystem::path folder_as_one_name(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
  return error ? std::filesystem::absolute(folder, error) : canonical;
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
  lock_ = std::make_unique<QLockFile>(QString::fromStdString(lock_file(data_folder_).string()));
  // A window stays open for hours: only a lock whose process is gone is stale, never an old one.
  lock_->setStaleLockTime(0);
  const QDeadlineTimer settling(SETTLE_MILLISECONDS);
  for (;;) {
    if (lock_->tryLock(0)) {
      listen();
      return Claim::OURS;
    }
    if (lock_->error() != QLockFile::LockFailedError) return Claim::UNLOCKABLE;
    if (is_held(lock_file(data_folder_))) break;
    // Nobody holds the lock: its process is gone, and Qt took another process that now has
    // its number for it, or it was killed before it wrote the lock whole. A lock only just
    // made may be waiting for its maker's hold.
    if (settling.hasExpired()) {
      lock_->removeStaleLockFile();
    } else {
      QThread::msleep(CONNECT_RETRY_MILLISECONDS);
    }
  }
  if (!ask_to_raise) return Claim::OTHER_UNREACHABLE;
  return ask_other_to_raise() ? Claim::RAISED_OTHER : Claim::OTHER_UNREACHABLE;
}

void SingleInstance::listen() {
  const QString name = server_name(data_folder_);
  // Holding the lock, any socket of this name was left by a process that is gone.
  QLocalServer::removeServer(name);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) return;
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer_next);
}

void SingleInstance::answer_next() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      if (socket->readLine() != RAISE_REQUEST) {
        socket->disconnectFromServer();
        return;
      }
      emit raise_requested();
      socket->write(RAISE_ANSWER);
      socket->flush();
      socket->disconnectFromServer();
    });
  }
}

bool SingleInstance::ask_other_to_raise() const {
  QLocalSocket socket;
  const QDeadlineTimer connecting(CONNECT_MILLISECONDS);
  for (;;) {
    socket.connectToServer(server_name(data_folder_));
    if (socket.waitForConnected(CONNECT_MILLISECONDS)) break;
    if (connecting.hasExpired()) return false;
    QThread::msleep(CONNECT_RETRY_MILLISECONDS);
  }
  socket.write(RAISE_REQUEST);
  if (!socket.waitForBytesWritten(ANSWER_MILLISECONDS)) return false;
  const QDeadlineTimer answering(ANSWER_MILLISECONDS);
  while (!socket.canReadLine()) {
    if (answering.hasExpired() || !socket.waitForReadyRead(answering.remainingTime())) return false;
  }
  return socket.readLine() == RAISE_ANSWER;
}
