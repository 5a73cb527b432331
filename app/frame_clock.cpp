/*
 * Ticks a precise timer at about the display's refresh rate and passes the measured seconds to the
 * clients in the order they were added. wake() starts the timer, and on_timer() stops it after a
 * round of updates once no client wants frames.
 */
#include "app/frame_clock.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

constexpr double FALLBACK_RATE_HZ = 60.0;
// A frame that arrives very late (a suspended laptop, a debugger) must not make a card jump
// across the table in one step.
constexpr double LONGEST_FRAME_SECONDS = 0.25;

}  // namespace

FrameClock::FrameClock(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameClock::on_timer);
}

void FrameClock::add_client(Client client) {
  clients_.push_back(std::move(client));
}

double FrameClock::frame_period() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate =
      screen != nullptr && screen->refreshRate() >= 30.0 ? screen->refreshRate() : FALLBACK_RATE_HZ;
  return 1.0 / rate;
}

void FrameClock::wake() {
  if (timer_.isActive()) return;
  since_last_frame_.start();
  // At 60 Hz the period of 16.67 ms is cut to 16; the floor of 1 keeps the timer from firing
  // without pause at rates above 1000 Hz.
  timer_.start(std::max(1, static_cast<int>(frame_period() * 1000.0)));
}

void FrameClock::advance(double elapsed_seconds) {
  // An update must not add a client, since growing the vector would invalidate this loop.
  for (const Client& client : clients_) client.update(elapsed_seconds);
}

void FrameClock::on_timer() {
  const double elapsed =
      std::min(LONGEST_FRAME_SECONDS, static_cast<double>(since_last_frame_.nsecsElapsed()) / 1e9);
  since_last_frame_.start();
  advance(elapsed);
  if (!anyone_wants_frames()) timer_.stop();
}

bool FrameClock::anyone_wants_frames() const {
  return std::any_of(clients_.begin(), clients_.end(),
                     [](const Client& client) { return client.wants_frames(); });
}
