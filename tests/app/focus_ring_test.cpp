// The keyboard focus ring over the real application.

#include <QImage>

#include "tests/app/keyboard_fixture.h"
#include "ui/dialogs/test_window.h"
#include "ui/focus_ring.h"
#include "ui/theme.h"

namespace {

class FocusRingTest : public KeyboardFixture {
 protected:
  FocusRing* ring() const { return window_->findChild<FocusRing*>(); }

  QRect rect_in_window(const QWidget* widget) const {
    return QRect(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
  }
};

TEST_F(FocusRingTest, ShowsAroundTheFocusedControlOnceAKeyIsUsedAndHidesAtATap) {
  launch_at_table();
  EXPECT_EQ(ring()->target(), nullptr) << "no ring before the keyboard is used";
  type(Qt::Key_Tab);
  ASSERT_EQ(ring()->target(), focused());
  const int outset = theme::FOCUS_RING_GAP + theme::FOCUS_RING_WIDTH;
  EXPECT_EQ(ring()->geometry(),
            rect_in_window(focused()).adjusted(-outset, -outset, outset, outset));

  type(Qt::Key_Tab);
  EXPECT_EQ(ring()->target(), focused()) << "the ring follows the focus";
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, QPoint(2, window_->height() - 2));
  EXPECT_EQ(ring()->target(), nullptr);
}

// On a screen twice the design size the ring stands twice as far out, so it reads from as far.
TEST_F(FocusRingTest, GrowsWithTheScreen) {
  launch_at_table();
  window_->resize(2560, 1600 + TestWindow::SIZE.height());
  QApplication::processEvents();
  type(Qt::Key_Tab);
  ASSERT_EQ(ring()->target(), focused());
  const int outset = 2 * (theme::FOCUS_RING_GAP + theme::FOCUS_RING_WIDTH);
  EXPECT_EQ(ring()->geometry(),
            rect_in_window(focused()).adjusted(-outset, -outset, outset, outset));
}

// The ring is drawn in its own colour on the table, at least two pixels wide.
TEST_F(FocusRingTest, RingIsPaintedOnTheTable) {
  launch_at_table();
  type(Qt::Key_Tab);
  ASSERT_NE(ring()->target(), nullptr);
  const QImage shot = window_->grab().toImage();
  const QRect around = ring()->geometry();
  const int middle = around.center().x();
  for (int depth = 0; depth < 2; ++depth) {
    const QColor pixel = shot.pixelColor(middle, around.top() + depth);
    EXPECT_EQ(pixel.rgb(), theme::focus_colour().rgb()) << "depth " << depth;
  }
  EXPECT_GE(theme::FOCUS_RING_WIDTH, 2);
}

}  // namespace
