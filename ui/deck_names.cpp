#include "ui/deck_names.h"

#include "model/char_data.h"

QString display_name_of(const QString& deck_name) {
  if (deck_name.isEmpty()) return {};
  return QString::fromStdString(CharData::display_name(deck_name.toStdString()));
}
