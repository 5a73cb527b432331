#include "ui/control_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWidget>
#include <vector>

#include "ui/arrow_navigation.h"

namespace {

bool is_enter(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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

bool ControlKeys::answers_enter() const {
  return !enter_refused_ && qobject_cast<QAbstractButton*>(control_) != nullptr;
}

bool ControlKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != control_) return false;
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (is_enter(key) && answers_enter()) {
    // Taking the override keeps the screen's own Enter answer from firing instead.
    event->accept();
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
      static_cast<QAbstractButton*>(control_)->click();
    }
    return true;
  }
  if (type == QEvent::KeyPress && key->modifiers() == Qt::NoModifier && arrow_of(key->key())) {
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
