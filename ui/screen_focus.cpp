#include "ui/screen_focus.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "ui/control_keys.h"

namespace {

constexpr char FIRST_CONTROL[] = "first_control";

// In Tab order, which also holds the controls a screen makes later, such as list rows.
QWidget* first_focusable_in(QWidget* area) {
  for (QWidget* widget = area->nextInFocusChain(); widget != area;
       widget = widget->nextInFocusChain()) {
    if (area->isAncestorOf(widget) && ControlKeys::takes_focus(widget)) return widget;
  }
  return nullptr;
}

}  // namespace

ScreenFocus::ScreenFocus(const QList<QWidget*>& screens, QObject* parent)
    : QObject(parent), screens_(screens) {
  for (QWidget* screen : screens_) screen->installEventFilter(this);
}

void ScreenFocus::set_first_control(QWidget* screen, QWidget* control) {
  screen->setProperty(FIRST_CONTROL, QVariant::fromValue(static_cast<QObject*>(control)));
}

QWidget* ScreenFocus::first_control(QWidget* screen) {
  auto* marked = qobject_cast<QWidget*>(screen->property(FIRST_CONTROL).value<QObject*>());
  if (marked != nullptr && screen->isAncestorOf(marked)) {
    if (ControlKeys::takes_focus(marked)) return marked;
    if (QWidget* inside = first_focusable_in(marked)) return inside;
  }
  return first_focusable_in(screen);
}

bool ScreenFocus::eventFilter(QObject* watched, QEvent* event) {
  auto* screen = qobject_cast<QWidget*>(watched);
  if (screen != nullptr && screens_.contains(screen)) {
    if (event->type() == QEvent::Hide) leave(screen);
    if (event->type() == QEvent::Show) enter(screen);
  }
  return false;
}

// Called before the focus leaves the hidden screen, so its control is still known.
void ScreenFocus::leave(QWidget* screen) {
  left_.erase(std::remove_if(left_.begin(), left_.end(),
                             [screen](const auto& entry) { return entry.first == screen; }),
              left_.end());
  left_.append(std::make_pair(screen, QPointer<QWidget>(screen->focusWidget())));
}

void ScreenFocus::enter(QWidget* screen) {
  QWidget* control = nullptr;
  const auto found = std::find_if(left_.begin(), left_.end(),
                                  [screen](const auto& entry) { return entry.first == screen; });
  if (found != left_.end()) {
    QWidget* kept = found->second.data();
    if (kept != nullptr && screen->isAncestorOf(kept) && ControlKeys::takes_focus(kept))
      control = kept;
    // The screens this one opened are closed now: what they had is of no further use.
    left_.erase(found, left_.end());
  }
  if (control == nullptr) control = first_control(screen);
  if (control != nullptr) control->setFocus(Qt::OtherFocusReason);
}
