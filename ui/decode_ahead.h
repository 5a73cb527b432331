#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "ui/image_store.h"

class QWidget;

// Decodes images into the image store before a view first shows them, so a card flip only
// paints. It works in small steps from a zero timer, one decode a step, between the event
// loop's other work; it waits for the first paint of the screen it serves, so start-up paints
// before anything is decoded ahead, and it pauses while that screen says it is busy (a card
// under way), so no step lands between two frames of an animation.
class DecodeAhead : public QObject {
  Q_OBJECT

 public:
  // After the first paint the window system is still settling the new window; decoding waits
  // `first_paint_wait_ms` more.
  static constexpr int FIRST_PAINT_WAIT_MS = 100;

  DecodeAhead(ImageStore& store, QWidget& screen, std::function<bool()> busy,
              int first_paint_wait_ms = FIRST_PAINT_WAIT_MS);

  // What to decode from now on; the images asked for before and not yet decoded are no longer
  // wanted (another deck is active, or the cards changed size). Decoding stops once it has
  // filled three quarters of the store's budget, so it never pushes out what it decoded itself;
  // the budget is raised where these images would not fit in that.
  void ask(std::vector<ImageRequest> requests);
  // Decodes the next waiting image that the store does not hold; false when nothing waits.
  bool step();
  int waiting() const { return static_cast<int>(waiting_.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void schedule();
  void run_step();

  ImageStore& store_;
  std::function<bool()> busy_;
  int first_paint_wait_ms_;
  std::deque<ImageRequest> waiting_;
  qsizetype decoded_bytes_ = 0;
  QTimer timer_;
  bool screen_painted_ = false;
};
