#pragma once

#include <QWidget>

#include "platform/random.h"

class QPushButton;

// The exercise driver's toggle: while it runs, every two seconds or a little more it hands its
// generator to whoever lets the visible screen perform one random action. A small overlay that
// stays out of the player's way.
class TestWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr double TICK_TIME = 2.0;

  explicit TestWindow(QWidget* parent = nullptr);

  // Counts a frame's time towards the next tick, only while running.
  void update_frame(double elapsed_seconds);
  bool is_running() const { return running; }
  // Replaces the generator, so that a headless soak can be replayed from its seed.
  void reseed(std::uint64_t seed) { rando = platform::Random(seed); }

 signals:
  void test_tick(platform::Random& rando_in);
  void running_changed(bool now_running);

 private:
  void toggle_running();
  void show_caption(const QString& caption, const QString& colour);

  platform::Random rando;
  bool running = false;
  double tick = 0.0;
  QPushButton* toggle;
};
