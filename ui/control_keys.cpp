#include "ui/control_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QWidget>
#include <vector>

#include "ui/arrow_navigation.h"
#include "ui/focus_ring.h"

namespace {

bool is_enter(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool is_space(const QKeyEvent* key) {
  return key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier;
}

// A screen answers Enter with a window shortcut of its own (its default command).
bool has_enter_command(const QWidget* control) {
  for (const QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget()) {
    for (const QShortcut* shortcut :
         outer->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (shortcut->isEnabled() && shortcut->keys().contains(QKeySequence(Qt::Key_Return)))
        return true;
    }
  }
  return false;
}

std::optional<arrow_navigation::Direction> arrow_of(int key) {
  switch (key) {
    case Qt::Key_Left:
      return arrow_navigation::Direction::LEFT;
    case Qt::Key_Right:
      return arrow_navigation::Direction::RIGHT;
    case Qt::Key_Up:
      return arrow_navigation::Direction::UP;
    case Qt::Key_Down:
      return arrow_navigation::Direction::DOWN;
    default:
      return std::nullopt;
  }
}

QRect rect_in_window(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// A control reached by an arrow inside a scrolling list is scrolled into view, as Tab does.
void bring_into_view(QWidget* control) {
  for (QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(outer)) area->ensureWidgetVisible(control);
  }
}

}  // namespace

ControlKeys::ControlKeys(QWidget* control) : QObject(control), control_(control) {
  control->installEventFilter(this);
}

void ControlKeys::attach(QWidget* control) {
  control->setFocusPolicy(Qt::StrongFocus);
  if (control->findChild<ControlKeys*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
    new ControlKeys(control);
  }
}

void ControlKeys::refuse_enter(QWidget* control) {
  if (auto* keys = control->findChild<ControlKeys*>(QString(), Qt::FindDirectChildrenOnly)) {
    keys->enter_refused_ = true;
  }
}

bool ControlKeys::takes_focus(const QWidget* widget) {
  return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// Enter is the screen's default command where it has one (Done, Yes, OK), wherever the focus
// is; elsewhere it presses the control, as Space does.
bool ControlKeys::answers_enter() const {
  return !enter_refused_ && !has_enter_command(control_);
}

bool ControlKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control_ || event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // A key presses only the control the player saw the ring around; the first key after a tap
  // or a click shows the ring, and where it is.
  auto* button = qobject_cast<QAbstractButton*>(control_);
  if (button != nullptr && (is_enter(key) || is_space(key))) {
    const bool seen = FocusRing::was_around_before_key(control_);
    if (is_space(key)) return !seen;
    if (!answers_enter()) return false;
    if (seen && !key->isAutoRepeat()) button->click();
    return true;
  }
  if (key->modifiers() == Qt::NoModifier && arrow_of(key->key())) {
    move_focus(key->key());
    return true;
  }
  return false;
}

// The candidates are the window's shown controls: only the shown screen's are shown.
void ControlKeys::move_focus(int key) {
  std::vector<QWidget*> controls;
  std::vector<QRect> rects;
  for (QWidget* widget : control_->window()->findChildren<QWidget*>()) {
    if (widget == control_ || !takes_focus(widget)) continue;
    controls.push_back(widget);
    rects.push_back(rect_in_window(widget));
  }
  const auto next = arrow_navigation::neighbour(rect_in_window(control_), rects, *arrow_of(key));
  if (!next) return;
  QWidget* target = controls[*next];
  target->setFocus(Qt::TabFocusReason);
  bring_into_view(target);
}
