/*
 * Connects Qt's accessibility actions to the pile's own list. Each lookup by name tries the pile
 * first and falls back to QAccessibleWidget, so a pile action that shares a standard name takes
 * precedence. Nothing is cached here, so actions set on the pile later appear at the next query.
 */
#include "ui/play/pile_accessible.h"

#include "ui/play/pile_area.h"

PileAccessible::PileAccessible(PileArea* pile) : QAccessibleWidget(pile, QAccessible::Button) {}

PileArea* PileAccessible::pile() const {
  // The cast holds because the constructor accepts nothing but a PileArea.
  return static_cast<PileArea*>(widget());
}

// The pile's own actions come after those every widget offers, such as taking the focus.
QStringList PileAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  for (const PileArea::Action& action : pile()->actions()) names.append(action.name);
  return names;
}

QString PileAccessible::localizedActionName(const QString& action_name) const {
  return pile()->find_action(action_name) ? action_name
                                          : QAccessibleWidget::localizedActionName(action_name);
}

QString PileAccessible::localizedActionDescription(const QString& action_name) const {
  const PileArea::Action* action = pile()->find_action(action_name);
  return action ? action->description : QAccessibleWidget::localizedActionDescription(action_name);
}

void PileAccessible::doAction(const QString& action_name) {
  if (const PileArea::Action* action = pile()->find_action(action_name)) {
    action->run();
  } else {
    QAccessibleWidget::doAction(action_name);
  }
}
