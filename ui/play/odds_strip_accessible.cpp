/*
 * Adds pressing to what assistive tools can do with the strip. The action methods answer for that
 * name themselves and leave the others to QAccessibleWidget, and the press ends in
 * ask_for_table().
 */
#include "ui/play/odds_strip_accessible.h"

#include "ui/play/odds_strip.h"

OddsStripAccessible::OddsStripAccessible(OddsStrip* strip) : QAccessibleWidget(strip) {}

QAccessibleInterface* OddsStripAccessible::make(QObject* strip) {
  // The cast is unchecked, so make() may be registered for OddsStrip alone.
  return new OddsStripAccessible(static_cast<OddsStrip*>(strip));
}

OddsStrip* OddsStripAccessible::strip() const {
  return static_cast<OddsStrip*>(widget());
}

// Pressing comes first, so a tool's default action opens the table.
QStringList OddsStripAccessible::actionNames() const {
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

QString OddsStripAccessible::localizedActionDescription(const QString& action_name) const {
  // QAccessibleWidget is no QObject and has no tr(), so the strip's is used.
  if (action_name == pressAction()) return OddsStrip::tr("Opens the full table of outcomes");
  return QAccessibleWidget::localizedActionDescription(action_name);
}

void OddsStripAccessible::doAction(const QString& action_name) {
  if (action_name == pressAction()) {
    strip()->ask_for_table();
  } else {
    QAccessibleWidget::doAction(action_name);
  }
}
