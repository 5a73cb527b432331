#pragma once

#include <QObject>

// Ends the application once `screen` has been painted for the first time, and says on standard
// output when that frame was done, as "first frame: MICROSECONDS" since the epoch: start-up is
// timed from the launch to that moment, the first frame a user would see, since the time the
// process takes to end is no part of it.
class FirstFrameQuit : public QObject {
 public:
  explicit FirstFrameQuit(QWidget& screen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool quitting_ = false;
};
