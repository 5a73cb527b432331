#pragma once

#include <QAccessibleWidget>

class PileArea;

// What assistive tools see of a pile: a button named by the play screen ("Draw pile, 17
// cards") whose actions are the pile's own.
class PileAccessible : public QAccessibleWidget {
 public:
  explicit PileAccessible(PileArea* pile);

  QStringList actionNames() const override;
  QString localizedActionName(const QString& action_name) const override;
  QString localizedActionDescription(const QString& action_name) const override;
  void doAction(const QString& action_name) override;

 private:
  PileArea* pile() const;
};
