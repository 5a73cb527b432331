#pragma once

#include <QAccessibleWidget>

class OddsStrip;

// What assistive tools see of the odds strip: its figures, and a press action that opens the
// full table, as Enter, Space or a tap on the strip do.
class OddsStripAccessible : public QAccessibleWidget {
 public:
  explicit OddsStripAccessible(OddsStrip* strip);
  // For the accessible factory.
  static QAccessibleInterface* make(QObject* strip);

  QStringList actionNames() const override;
  QString localizedActionDescription(const QString& action_name) const override;
  void doAction(const QString& action_name) override;

 private:
  OddsStrip* strip() const;
};
