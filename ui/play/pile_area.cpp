/*
 * Keeps a pile's named actions, registers the accessible object that exposes them, and accepts
 * focus events without a repaint.
 */
#include "ui/play/pile_area.h"

#include <QFocusEvent>

#include "ui/accessible_factory.h"
#include "ui/play/pile_accessible.h"

namespace {

QAccessibleInterface* make_pile(QObject* object) {
  return new PileAccessible(static_cast<PileArea*>(object));
}

}  // namespace

PileArea::PileArea(const QString& object_name, QWidget* parent) : QWidget(parent) {
  install_accessible_factory("PileArea", make_pile);
  setObjectName(object_name);
}

const PileArea::Action* PileArea::find_action(const QString& name) const {
  for (const Action& action : actions_) {
    // The pointer leads into actions_, so it holds only until set_actions replaces the list.
    if (action.name == name) return &action;
  }
  return nullptr;
}

void PileArea::focusInEvent(QFocusEvent* event) {
  event->accept();
}

void PileArea::focusOutEvent(QFocusEvent* event) {
  event->accept();
}
