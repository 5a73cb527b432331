#include "ui/play/pile_accessible.h"

#include "ui/play/pile_area.h"

PileAccessible::PileAccessible(PileArea* pile) : QAccessibleWidget(pile, QAccessible::Button) {}

PileArea* PileAccessible::pile() const {
  return static_cast<PileArea*>(widget());
}

QStringList PileAccessible::actionNames() const {
  QStringList names;
  for (const PileArea::Action& action : pile()->actions()) names.append(action.name);
  return names;
}

QString PileAccessible::localizedActionName(const QString& action_name) const {
  return action_name;
}

QString PileAccessible::localizedActionDescription(const QString& action_name) const {
  for (const PileArea::Action& action : pile()->actions()) {
    if (action.name == action_name) return action.description;
  }
  return QString();
}

void PileAccessible::doAction(const QString& action_name) {
  pile()->run_action(action_name);
}
