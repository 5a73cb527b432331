#include "ui/focus_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QWindow>

#include "ui/screen_scale.h"
#include "ui/theme.h"

FocusRing::FocusRing(QWidget* window) : QWidget(window), window_(window) {
  setObjectName(QStringLiteral("FocusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* focused) { follow(focused); });
  window_->installEventFilter(this);
  watch_window();
}

QWidget* FocusRing::target() const {
  return isHidden() ? nullptr : target_.data();
}

bool FocusRing::was_around_before_key(const QWidget* control) {
  const auto* ring =
      control->window()->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly);
  return ring == nullptr || ring->target_before_key_ == control;
}

// The window's own input: a key press means the keyboard is in use, a press of the pointer or
// a touch that it is not. Only watched, never taken.
void FocusRing::watch_window() {
  if (QWindow* handle = window_->windowHandle()) {
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
  }
}

void FocusRing::set_keyboard_in_use(bool in_use) {
  if (keyboard_in_use_ == in_use) return;
  keyboard_in_use_ = in_use;
  place();
}

void FocusRing::follow(QWidget* focused) {
  for (const QPointer<QWidget>& widget : watched_) {
    if (widget) widget->removeEventFilter(this);
  }
  watched_.clear();
  target_ =
      focused != nullptr && focused->window() == window_ && focused != window_ ? focused : nullptr;
  // The control moves with every container around it, a scrolling list included.
  for (QWidget* widget = target_; widget != nullptr && widget != window_;
       widget = widget->parentWidget()) {
    widget->installEventFilter(this);
    watched_.append(widget);
  }
  place();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (watched == window_->windowHandle()) {
        target_before_key_ = target();
        set_keyboard_in_use(true);
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
      if (watched == window_->windowHandle()) set_keyboard_in_use(false);
      break;
    case QEvent::Show:
      if (watched == window_) watch_window();
      place();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
      if (watched != window_) place();
      break;
    default:
      break;
  }
  return false;
}

QRect FocusRing::clip_of(const QWidget* control) const {
  QRect clip = window_->rect();
  for (const QWidget* outer = control->parentWidget(); outer && outer != window_;
       outer = outer->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(outer)) {
      clip &= QRect(outer->mapTo(window_, QPoint(0, 0)), outer->size());
    }
  }
  return clip;
}

void FocusRing::place() {
  if (!keyboard_in_use_ || !target_ || !target_->isVisible()) {
    hide();
    return;
  }
  // From the control's edge outward: a gap, then the ring, both at the scale of its screen.
  const ScreenScale scale = ScreenScale::of(target_);
  width_ = scale.length(theme::FOCUS_RING_WIDTH);
  radius_ = scale.length(theme::FOCUS_RING_RADIUS);
  const int outset = scale.length(theme::FOCUS_RING_GAP) + width_;
  const QRect around = QRect(target_->mapTo(window_, QPoint(0, 0)), target_->size())
                           .adjusted(-outset, -outset, outset, outset);
  const QRect shown = around & clip_of(target_);
  if (shown.isEmpty()) {
    hide();
    return;
  }
  setGeometry(shown);
  // The ring is drawn in the coordinates of its whole rectangle, of which only the part inside
  // the control's scrolling list is shown.
  ring_ = QRect(around.topLeft() - shown.topLeft(), around.size());
  raise();
  show();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double half = width_ / 2.0;
  const QRectF ring = QRectF(ring_).adjusted(half, half, -half, -half);
  const double radius = radius_;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(theme::focus_colour(), width_));
  painter.drawRoundedRect(ring, radius, radius);
  // A dark line inside the ring keeps it clear on the light cards as well as on the table.
  const double inner = half + 0.5;
  painter.setPen(QPen(theme::table_colour().darker(160), 1.0));
  painter.drawRoundedRect(ring.adjusted(inner, inner, -inner, -inner), radius - inner,
                          radius - inner);
}
