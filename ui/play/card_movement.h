#pragma once

#include <QPointF>

// The straight movement of the dragged card's corner toward an end point at MOVE_SPEED: it
// knows the time left and the velocity, and is stepped with each frame's elapsed seconds.
class CardMovement {
 public:
  void start(const QPointF& from, const QPointF& to);
  // Advances by `elapsed` seconds; true when the movement ended in this step, the corner then
  // resting on the end point.
  bool step(double elapsed);
  // Stops where it is.
  void stop();

  bool is_moving() const { return dropping_; }
  const QPointF& position() const { return position_; }
  const QPointF& end_pos() const { return drop_end_pos_; }
  double time_left() const { return drop_progress_; }
  const QPointF& velocity() const { return drop_velocity_; }

 private:
  bool dropping_ = false;
  double drop_progress_ = 0.0;
  QPointF drop_end_pos_;
  QPointF drop_velocity_;
  QPointF position_;
};
