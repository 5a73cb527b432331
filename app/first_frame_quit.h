#pragma once

#include <QObject>

// Ends the application once `screen` has been painted for the first time, so start-up can be
// timed as a whole process, from launch to the first frame a user would see.
class FirstFrameQuit : public QObject {
 public:
  explicit FirstFrameQuit(QWidget& screen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool quitting_ = false;
};
