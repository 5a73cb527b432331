#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>

#include "platform/folder_lock.h"
#include "platform/local_socket.h"

// One window per data folder: two windows on one folder would each save their own view of the
// decks over the other's. The first start holds a lock in the folder and listens on a local
// socket in the user's runtime folder; a later start asks it to come to the front instead.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    OURS,               // the folder is ours until the process ends
    RAISED_OTHER,       // the window that has the folder came to the front
    OTHER_UNREACHABLE,  // the folder is in use, but its window did not answer
    UNLOCKABLE,         // no lock can be made there (a read-only folder): nothing is saved anyway
  };

  // How long a later start waits for the running window's answer; a busy machine may take a
  // while to get to it.
  static constexpr int ANSWER_MILLISECONDS = 10000;

  explicit SingleInstance(std::filesystem::path data_folder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the folder's lock, taking over one left by a process that is gone; when another
  // process holds it and `ask_to_raise`, asks that one to come to the front. Reads and writes
  // nothing in the folder but the lock.
  Claim claim(bool ask_to_raise);

  // The socket's path: the runtime folder and a hash of the data folder, since a folder's own
  // path may be too long for a socket or hold characters a name may not.
  static QString server_name(const std::filesystem::path& data_folder);
  static std::filesystem::path lock_file(const std::filesystem::path& data_folder);

 signals:
  // A later start on the same folder asked for the window.
  void raise_requested();

 private:
  void listen();
  void answer_next();
  void hear(platform::LocalSocket caller);
  bool ask_other_to_raise() const;

  std::filesystem::path data_folder_;
  std::unique_ptr<platform::FolderLock> lock_;
  platform::LocalSocket server_;
};
