/*
 * Turns cards, effects and image names into translated text by passing card_words a translator and
 * converting its result to QString.
 */
#include "ui/spoken_words.h"

#include <QCoreApplication>

#include "model/card_words.h"
#include "model/tables/effect_words.h"

namespace spoken_words {

namespace {

// Looked up at each call, so the translators installed at that moment decide; English without a
// translation comes back unchanged.
std::string translated(const char* english) {
  return QCoreApplication::translate(EFFECT_WORDS_CONTEXT, english).toStdString();
}

}  // namespace

QString card(const CardRecord& card_data) {
  return QString::fromStdString(card_words::card_words(card_data, translated));
}

QString effect(int effect_index) {
  return QString::fromStdString(card_words::effect_words(effect_index, translated));
}

QString image(const QString& file_name) {
  return QString::fromStdString(card_words::image_words(file_name.toStdString(), translated));
}

}  // namespace spoken_words
