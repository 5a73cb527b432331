#include "app/first_frame_quit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class CountingWidget : public QWidget {
 public:
  using QWidget::QWidget;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

// Ends the loop if the watcher never does, so a fault fails the test instead of hanging it.
constexpr int GIVE_UP_MS = 10000;

TEST(FirstFrameQuit, EndsTheLoopOnceTheScreenAndItsChildrenHavePainted) {
  CountingWidget screen;
  auto* child = new CountingWidget(&screen);
  child->setGeometry(10, 10, 50, 50);
  screen.resize(200, 100);
  new FirstFrameQuit(screen);
  bool gave_up = false;
  QTimer give_up;
  give_up.setSingleShot(true);
  QObject::connect(&give_up, &QTimer::timeout, [&] {
    gave_up = true;
    QCoreApplication::quit();
  });
  give_up.start(GIVE_UP_MS);
  screen.show();
  QApplication::exec();
  EXPECT_FALSE(gave_up);
  EXPECT_EQ(screen.paints, 1);
  EXPECT_EQ(child->paints, 1);
}

}  // namespace
