#include "ui/dialogs/test_window.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/theme.h"

namespace {

constexpr int CAPTION_POINT_SIZE = 9;
const char* const GO_COLOUR = "#4cc868";
const char* const STOP_COLOUR = "#e25a4f";
const char* const HOLD_FILL = "#2f7d46";

}  // namespace

TestWindow::TestWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TestWindow"));
  setAccessibleName(tr("Exercise driver"));
  setFixedSize(SIZE);
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  toggle = new QPushButton(this);
  toggle->setObjectName(QStringLiteral("TestToggle"));
  toggle->setFocusPolicy(Qt::NoFocus);
  toggle->setAccessibleName(tr("Exercise driver"));
  toggle->setAccessibleDescription(tr("Hold for a second to start random actions; tap to stop"));
  fill->addWidget(toggle);
  connect(toggle, &QPushButton::pressed, this, &TestWindow::toggle_pressed);
  connect(toggle, &QPushButton::released, this, &TestWindow::toggle_released);
  show_caption();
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
  QString caption = tr("Test");
  QString colour = theme::text_colour().name();
  if (started_once) {
    caption = running ? tr("Go") : tr("Stop");
    colour = QString::fromLatin1(running ? GO_COLOUR : STOP_COLOUR);
  }
  toggle->setText(caption);
  const double filled = std::clamp(hold_progress(), 0.0, 1.0);
  const QString background = filled > 0.0
                                 ? QStringLiteral(
                                       "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, "
                                       "stop: 0 %1, stop: %2 %1, stop: %3 transparent);")
                                       .arg(QString::fromLatin1(HOLD_FILL))
                                       .arg(filled)
                                       .arg(std::min(filled + 0.001, 1.0))
                                 : QString();
  toggle->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; font-size: %2pt; min-height: 0px; padding: 0px; "
                     "border-radius: 6px; %3 }")
          .arg(colour)
          .arg(CAPTION_POINT_SIZE)
          .arg(background));
}
