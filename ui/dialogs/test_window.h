#pragma once

#include <QWidget>

#include "platform/random.h"

class HoldToggle;

// The exercise driver's toggle: while it runs, every two seconds or a little more it hands its
// generator to whoever lets the visible screen perform one random action. A small overlay that
// stays out of the player's way. Since the driver plays on the player's real decks, starting
// it takes a press held for HOLD_SECONDS, its progress filling the button; a plain press stops
// it at once.
class TestWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr double TICK_TIME = 2.0;
  static constexpr double HOLD_SECONDS = 1.0;
  static constexpr QSize SIZE{56, 20};

  explicit TestWindow(QWidget* parent = nullptr);

  // Counts a frame's time towards the next tick while running, and towards the start while the
  // toggle is held.
  void update_frame(double elapsed_seconds);
  bool is_running() const { return running_; }
  // Whether frames must come: the driver runs or a press is being held.
  bool wants_frames() const { return running_ || holding_; }
  // How far a held press has come towards starting the driver, 0 to 1.
  double hold_progress() const { return holding_ ? held_ / HOLD_SECONDS : 0.0; }
  // Starts the driver without a held press: the headless soak's own start.
  void start();
  // Replaces the generator, so that a headless soak can be replayed from its seed.
  void reseed(std::uint64_t seed) { rando_ = platform::Random(seed); }

 signals:
  void test_tick(platform::Random& rando_in);
  void running_changed(bool now_running);
  // A press began to be held: frames must come to count it.
  void hold_started();

 private:
  void toggle_pressed();
  void toggle_released();
  void set_running(bool now_running);
  void show_caption();

  platform::Random rando_;
  bool running_ = false;
  bool started_once_ = false;
  bool holding_ = false;
  double held_ = 0.0;
  double tick_ = 0.0;
  HoldToggle* toggle_;
};
