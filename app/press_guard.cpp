#include "app/press_guard.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputEvent>
#include <QKeyEvent>
#include <QStyleHints>

namespace {

qint64 steady_milliseconds() {
  static QElapsedTimer since_start = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return since_start.elapsed();
}

bool is_press(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::TouchBegin;
}

// The keys that press a button: the focused one, or a screen's confirm and cancel.
bool presses_a_button(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
         key == Qt::Key_Space || key == Qt::Key_Select;
}

bool answers_a_screen(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

}  // namespace

PressGuard::PressGuard(ShownScreen shown_screen, QObject* parent)
    : QObject(parent),
      shown_screen_(std::move(shown_screen)),
      clock_(steady_milliseconds),
      screen_shown_at_(clock_()) {}

void PressGuard::set_clock(Clock clock) {
  clock_ = std::move(clock);
  screen_shown_at_ = clock_();
}

bool PressGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show && watched == shown_screen_()) {
    screen_shown_at_ = clock_();
    return false;
  }
  // The window hands each pointer event on to the widget under it; the widget's is judged.
  if (is_press(type)) return watched->isWidgetType() && drop_press(event);
  if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!drop_key(key)) return false;
    // An accepted override keeps the key from any shortcut; the key press that follows is
    // dropped here too.
    if (type == QEvent::ShortcutOverride) key->accept();
    return true;
  }
  return false;
}

// As Qt's own double-click rule: within the interval and, on each axis, within the distance
// of the first press. A press elsewhere is aimed at what it lands on, however soon it comes.
bool PressGuard::pair_is_quick(quint64 press_time, QPointF place, bool by_touch) const {
  if (!has_first_ || press_time < first_time_) return false;
  const QStyleHints* hints = QGuiApplication::styleHints();
  const auto interval = static_cast<quint64>(hints->mouseDoubleClickInterval());
  const qreal distance =
      by_touch ? hints->touchDoubleTapDistance() : hints->mouseDoubleClickDistance();
  return press_time - first_time_ <= interval && qAbs(place.x() - first_place_.x()) <= distance &&
         qAbs(place.y() - first_place_.y()) <= distance;
}

bool PressGuard::drop_press(const QEvent* event) {
  const auto* pointer = static_cast<const QPointerEvent*>(event);
  const quint64 time = pointer->timestamp();
  const QList<QEventPoint>& points = pointer->points();
  const QPointF place = points.isEmpty() ? QPointF() : points.first().globalPosition();
  // Qt has found the pair quick already; its double click stands for the second press and
  // bears the first one's time.
  if (event->type() == QEvent::MouseButtonDblClick) return judge(time, place, true);
  // The same press handed on to a parent, or a touch and the press made from it.
  if (has_current_ && time == current_time_) return current_dropped_;
  return judge(time, place, pair_is_quick(time, place, event->type() == QEvent::TouchBegin));
}

bool PressGuard::judge(quint64 time, QPointF place, bool quick) {
  QWidget* screen = shown_screen_();
  has_current_ = true;
  current_time_ = time;
  current_dropped_ = quick && has_first_ && screen != first_screen_;
  if (!current_dropped_) {
    has_first_ = true;
    first_time_ = time;
    first_place_ = place;
    first_screen_ = screen;
  }
  return current_dropped_;
}

bool PressGuard::drop_key(QKeyEvent* key) const {
  if (key->isAutoRepeat() && presses_a_button(key->key())) return true;
  return answers_a_screen(key->key()) && clock_() - screen_shown_at_ < KEY_SETTLE_MILLISECONDS;
}
