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
  toggle = new HoldToggle(this);
  toggle->setObjectName(QStringLiteral("TestToggle"));
  QFont caption_font = toggle->font();
  caption_font.setPointSize(CAPTION_POINT_SIZE);
  toggle->setFont(caption_font);
  toggle->setFocusPolicy(Qt::NoFocus);
  toggle->setAccessibleName(tr("Exercise driver"));
  toggle->setAccessibleDescription(tr("Hold for a second to start random actions; tap to stop"));
  fill->addWidget(toggle);
  connect(toggle, &QPushButton::pressed, this, &TestWindow::toggle_pressed);
  connect(toggle, &QPushButton::released, this, &TestWindow::toggle_released);
  theme::follow(this, [this] { show_caption(); });
}

void TestWindow::update_frame(double elapsed_seconds) {
  if (holding) {
    held += elapsed_seconds;
    if (held < HOLD_SECONDS) {
      show_caption();
      return;
    }
    holding = false;
    set_running(true);
    return;
  }
  if (!running) return;
  tick += elapsed_seconds;
  if (tick > TICK_TIME) {
    tick = 0.0;
    emit test_tick(rando);
  }
}

void TestWindow::start() {
  holding = false;
  if (!running) set_running(true);
}

// Stopping must be at hand the moment the driver does something unwanted; starting must not
// happen by a stray touch.
void TestWindow::toggle_pressed() {
  if (running) {
    set_running(false);
    return;
  }
  holding = true;
  held = 0.0;
  show_caption();
  emit hold_started();
}

void TestWindow::toggle_released() {
  if (!holding) return;
  holding = false;
  show_caption();
}

void TestWindow::set_running(bool now_running) {
  running = now_running;
  started_once = true;
  show_caption();
  emit running_changed(running);
}

// The caption names the state the driver is in, not what the next press does; before the
// first start it has never run, so the caption is neutral. A held press fills the button from
// the left.
void TestWindow::show_caption() {
  //: The exercise driver's toggle before its first press
  QString caption = tr("Test");
  QColor colour = theme::text_colour();
  if (started_once) {
    //: The exercise driver's state, not an order: "Go" while it runs, "Stop" while it is stopped
    caption = running ? tr("Go") : tr("Stop");
    colour = QColor(running ? theme::colours().go_text : theme::colours().stop_text);
  }
  toggle->setText(caption);
  toggle->set_caption_colour(colour);
  toggle->set_filled(hold_progress());
}
