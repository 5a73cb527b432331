/*
 * Finds widgets in the running application, sends them synthetic mouse clicks and runs the event
 * loop from the calling thread. press and press_deck_bar settle after the click, so the next
 * lookup sees the new state; tap_deck_pile does not, which leaves the frames after it to the
 * caller.
 */
#include "bench/app_measure/app_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <fstream>
#include <string>

#include "app/brevask.h"
#include "ui/common/deck_button.h"
#include "ui/decode_ahead.h"
#include "ui/play/play_window.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Handlers may post further events; later passes give those a turn.
constexpr int EVENT_LOOP_PASSES = 4;
// Decoding ahead starts a moment after the first paint and then takes a step per pass.
constexpr int MOST_DECODE_WAITS = 5000;

}  // namespace

AppDriver::AppDriver(Brevask& app) : app_(app) {}

PlayWindow& AppDriver::play() const {
  return *app_.findChild<PlayWindow*>(QStringLiteral("PlayWindow"));
}

void AppDriver::settle() const {
  for (int i = 0; i < EVENT_LOOP_PASSES; ++i) QApplication::processEvents();
}

void AppDriver::run_frames(double seconds) const {
  // Rounds up to whole frames: 0.04 seconds takes three.
  for (double passed = 0.0; passed < seconds; passed += FRAME) {
    app_.advance_frame(FRAME);
    QApplication::processEvents();
  }
}

void AppDriver::finish_decoding_ahead() const {
  for (int i = 0; i < MOST_DECODE_WAITS && play().decode_ahead().waiting() > 0; ++i) {
    // Waiting this way keeps the event loop running, so the decoding can advance between checks.
    QTest::qWait(1);
  }
}

bool AppDriver::press(const char* screen, const char* button) const {
  const QWidget* owner = app_.findChild<QWidget*>(QString::fromLatin1(screen));
  if (!owner || owner->isHidden()) return false;
  auto* found = owner->findChild<QAbstractButton*>(QString::fromLatin1(button));
  if (!found || !found->isVisible()) return false;
  QTest::mouseClick(found, Qt::LeftButton);
  settle();
  return true;
}

bool AppDriver::press_deck_bar(const QString& name) const {
  for (DeckButton* button : play().findChildren<DeckButton*>()) {
    if (button->isVisible() && button->get_deck() == name) {
      QTest::mouseClick(button, Qt::LeftButton);
      settle();
      return true;
    }
  }
  return false;
}

void AppDriver::tap_deck_pile() const {
  const QWidget* pile = play().findChild<QWidget*>(QStringLiteral("DeckPile"));
  // The click goes to whatever child covers the pile's centre, as a real one would, in that
  // child's own coordinates.
  const QPoint point = pile->mapTo(&play(), pile->rect().center());
  QWidget* under = play().childAt(point);
  QWidget* target = under ? under : &play();
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&play(), point));
}

QString AppDriver::visible_screen() const {
  const QWidget* shown = app_.visible_screen();
  return shown ? shown->objectName() : QString();
}

// Relies on each press settling, so that the next screen is already open.
void AppDriver::flip_preference(const char* toggle) const {
  press("PlayWindow", "MenuButton");
  press("TopMenu", "Preferences");
  press("PrefsWindow", toggle);
  press("PrefsWindow", "DoneButton");
}

long peak_resident_kib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The line reads like VmHWM: 51200 kB. Dropping the six-character label is enough, as stol
    // skips leading blanks and stops at the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}
