#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Ends the run through the window's normal close when the session ends it (SIGTERM at logout,
// SIGHUP when its terminal goes, SIGINT for Ctrl+C), so that what the close keeps is kept. The
// signal handler only writes a byte to a socket the event loop watches: nothing else is safe
// inside a handler.
class SignalQuit : public QObject {
  Q_OBJECT

 public:
  explicit SignalQuit(std::function<void()> close, QObject* parent = nullptr);
  ~SignalQuit() override;

 private:
  void signalled();

  std::function<void()> close_;
  QSocketNotifier* notifier_ = nullptr;
};
