#include "app/translation_loader.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "platform/assets.h"
#include "ui/english_plurals.h"

QTranslator* install_translation(QCoreApplication& app) {
  install_english_plurals(app);
  auto* translator = new QTranslator(&app);
  const QString folder = QString::fromStdString(platform::Assets::translations_dir().string());
  if (!translator->load(QLocale(), QStringLiteral("brevask"), QStringLiteral("_"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  // Numbers follow the language of the words around them ("6,3 %" among French words), also
  // where the system's locale names another.
  QLocale::setDefault(QLocale(translator->language()));
  return translator;
}
