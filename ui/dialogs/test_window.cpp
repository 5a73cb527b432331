#include "ui/dialogs/test_window.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/theme.h"

namespace {

constexpr QSize TOGGLE_SIZE{64, 32};
constexpr int CAPTION_POINT_SIZE = 10;
const char* const GO_COLOUR = "#4cc868";
const char* const STOP_COLOUR = "#e25a4f";

}  // namespace

TestWindow::TestWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TestWindow"));
  setAccessibleName(tr("Exercise driver"));
  setFixedSize(TOGGLE_SIZE);
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  toggle = new QPushButton(this);
  toggle->setObjectName(QStringLiteral("TestToggle"));
  toggle->setFocusPolicy(Qt::NoFocus);
  fill->addWidget(toggle);
  connect(toggle, &QPushButton::clicked, this, &TestWindow::toggle_running);
  // Before the first press the driver has never run: a neutral caption, neither state.
  show_caption(tr("Test"), theme::text_colour().name());
}

void TestWindow::update_frame(double elapsed_seconds) {
  if (!running) return;
  tick += elapsed_seconds;
  if (tick > TICK_TIME) {
    tick = 0.0;
    emit test_tick(rando);
  }
}

// The caption names the state the driver is in, not what the next press does.
void TestWindow::toggle_running() {
  running = !running;
  if (running) {
    show_caption(tr("Go"), QString::fromLatin1(GO_COLOUR));
  } else {
    show_caption(tr("Stop"), QString::fromLatin1(STOP_COLOUR));
  }
  emit running_changed(running);
}

void TestWindow::show_caption(const QString& caption, const QString& colour) {
  toggle->setText(caption);
  toggle->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; font-size: %2pt; min-height: 0px; padding: 2px; "
                     "border-radius: 6px; }")
          .arg(colour)
          .arg(CAPTION_POINT_SIZE));
}
