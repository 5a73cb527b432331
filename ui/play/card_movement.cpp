/*
 * Turns a distance into a travel time and a constant velocity, then uses up that time frame by
 * frame.
 */
#include "ui/play/card_movement.h"

#include <QLineF>

#include "ui/common/play_constants.h"

void CardMovement::start(const QPointF& from, const QPointF& to) {
  dropping_ = true;
  position_ = from;
  drop_end_pos_ = to;
  drop_progress_ = QLineF(from, to).length() / play::MOVE_SPEED;
  // A movement of length zero has no direction; it ends at the next frame.
  drop_velocity_ = drop_progress_ > 0.0 ? (to - from) / drop_progress_ : QPointF();
}

bool CardMovement::step(double elapsed) {
  if (!dropping_) return false;
  const double left = drop_progress_ - elapsed;
  // Landing on the stored end point drops any overshoot and rounding: with 0.01 seconds left, a
  // step of 0.016 still ends exactly there.
  if (left <= 0.0) {
    position_ = drop_end_pos_;
    drop_progress_ = 0.0;
    dropping_ = false;
    return true;
  }
  position_ += drop_velocity_ * elapsed;
  drop_progress_ = left;
  return false;
}

// The end point and velocity keep their last values.
void CardMovement::stop() {
  dropping_ = false;
  drop_progress_ = 0.0;
}
