#include "ui/dialogs/test_window.h"

#include <QVBoxLayout>

#include "ui/dialogs/hold_toggle.h"
#include "ui/theme.h"

namespace {

constexpr int CAPTION_POINT_SIZE = 9;

}  // namespace

TestWindow::TestWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TestWindow"));
  setAccessibleName(tr("Exercise driver"));
  setFixedSize(SIZE);
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  toggle_ = new HoldToggle(this);
  toggle_->setObjectName(QStringLiteral("TestToggle"));
  QFont caption_font = toggle_->font();
  caption_font.setPointSize(CAPTION_POINT_SIZE);
  toggle_->setFont(caption_font);
  toggle_->setFocusPolicy(Qt::NoFocus);
  toggle_->setAccessibleName(tr("Exercise driver"));
  toggle_->setAccessibleDescription(tr("Hold for a second to start random actions; tap to stop"));
  fill->addWidget(toggle_);
  connect(toggle_, &QPushButton::pressed, this, &TestWindow::toggle_pressed);
  connect(toggle_, &QPushButton::released, this, &TestWindow::toggle_released);
  theme::follow(this, [this] { show_caption(); });
}

void TestWindow::update_frame(double elapsed_seconds) {
  if (holding_) {
    held_ += elapsed_seconds;
    if (held_ < HOLD_SECONDS) {
      show_caption();
      return;
    }
    holding_ = false;
    set_running(true);
    return;
  }
  if (!running_) return;
  tick_ += elapsed_seconds;
  if (tick_ > TICK_TIME) {
    tick_ = 0.0;
    emit test_tick(rando_);
  }
}

void TestWindow::start() {
  holding_ = false;
  if (!running_) set_running(true);
}

// Stopping must be at hand the moment the driver does something unwanted; starting must not
// happen by a stray touch.
void TestWindow::toggle_pressed() {
  if (running_) {
    set_running(false);
    return;
  }
  holding_ = true;
  held_ = 0.0;
  show_caption();
  emit hold_started();
}

void TestWindow::toggle_released() {
  if (!holding_) return;
  holding_ = false;
  show_caption();
}

void TestWindow::set_running(bool now_running) {
  running_ = now_running;
  started_once_ = true;
  show_caption();
  emit running_changed(running_);
}

// The caption names the state the driver is in, not what the next press does; before the
// first start it has never run, so the caption is neutral. A held press fills the button from
// the left.
void TestWindow::show_caption() {
  //: The exercise driver's toggle before its first press
  QString caption = tr("Test");
  QColor colour = theme::text_colour();
  if (started_once_) {
    //: The exercise driver's state, not an order: "Go" while it runs, "Stop" while it is stopped
    caption = running_ ? tr("Go") : tr("Stop");
    colour = QColor(running_ ? theme::colours().go_text : theme::colours().stop_text);
  }
  toggle_->setText(caption);
  toggle_->set_caption_colour(colour);
  toggle_->set_filled(hold_progress());
}
