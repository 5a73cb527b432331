#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

// Drives the per-frame updates at the display's rate with the measured elapsed seconds. It runs
// only while some client still wants frames, so the application costs no CPU at rest; a client
// that starts moving calls wake().
class FrameClock : public QObject {
  Q_OBJECT

 public:
  struct Client {
    std::function<void(double elapsed_seconds)> update;
    std::function<bool()> wants_frames;
  };

  explicit FrameClock(QObject* parent = nullptr);

  void add_client(Client client);
  // Starts ticking if it is idle; the first frame after a pause counts one frame period, not
  // the whole pause.
  void wake();
  // One frame with a chosen elapsed time; tests and the headless soak step time this way.
  void advance(double elapsed_seconds);
  bool is_running() const { return timer_.isActive(); }

 private:
  void on_timer();
  bool anyone_wants_frames() const;
  double frame_period() const;

  QTimer timer_;
  QElapsedTimer since_last_frame_;
  std::vector<Client> clients_;
};
