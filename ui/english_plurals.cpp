/*
 * Installs one translator owned by the application, found again by its object name; a failed load
 * or install deletes it, so a later call tries afresh.
 */
#include "ui/english_plurals.h"

#include <QCoreApplication>
#include <QTranslator>

void install_english_plurals(QCoreApplication& app) {
  const QString name = QStringLiteral("EnglishPlurals");
  if (app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* translator = new QTranslator(&app);
  translator->setObjectName(name);
  if (!translator->load(QStringLiteral(":/translations/brevask_en.qm")) ||
      !QCoreApplication::installTranslator(translator))
    delete translator;
}
