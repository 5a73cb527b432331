/*
 * Puts cards and images into words by looking effects up in word tables. card_words and
 * image_words both go through effect_words, which turns an effect index into its English text and
 * hands that to `translate`. An image that names no effect is looked up among the icons, and
 * failing that keeps its file stem.
 */
#include "model/card_words.h"

#include <algorithm>

#include "model/tables/effect_words.h"
#include "model/tables/effects.h"

// A marker for lupdate, as in the word tables; the screens translate the text.
#define QT_TRANSLATE_NOOP(scope, text) text

namespace card_words {

namespace {

//: Joins the effects of one card: "plus 1, push 1"
constexpr const char* JOIN = QT_TRANSLATE_NOOP("CardWords", ", ");
constexpr const char* BLANK_CARD = QT_TRANSLATE_NOOP("CardWords", "blank card");

std::string say(const char* english, const Translate& translate) {
  return translate ? translate(english) : std::string(english);
}

std::string_view without_prefix(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix ? text.substr(prefix.size()) : text;
}

std::string_view without_suffix(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix
             ? text.substr(0, text.size() - suffix.size())
             : text;
}

}  // namespace

std::string effect_words(int effect, const Translate& translate) {
  // The bounds are checked before the table is indexed; card_words relies on the empty result for
  // a side without an icon.
  if (effect < 0 || effect >= EFFECT_COUNT) return {};
  return say(effect_word_table()[static_cast<std::size_t>(effect)], translate);
}

std::string card_words(const CardRecord& card, const Translate& translate) {
  std::string words = effect_words(card.main, translate);
  if (words.empty()) words = say(BLANK_CARD, translate);
  for (const int side : {card.left, card.right}) {
    const std::string side_words = effect_words(side, translate);
    // A side of -1 gives no words, so its joiner is left out too and no stray comma is spoken.
    if (!side_words.empty()) words += say(JOIN, translate) + side_words;
  }
  return words;
}

// The QV edition redrew some icons under a "qv_" name; they say the same.
std::string image_words(std::string_view file_name, const Translate& translate) {
  const std::string_view stem = without_prefix(without_suffix(file_name, ".png"), "qv_");
  // A name's position in EFFECTS is its effect index, so that list and the effect word table must
  // keep the same order.
  const auto effect = std::find(EFFECTS.begin(), EFFECTS.end(), stem);
  if (effect != EFFECTS.end()) {
    return effect_words(static_cast<int>(effect - EFFECTS.begin()), translate);
  }
  const auto& icons = icon_word_table();
  const auto icon = std::find_if(icons.begin(), icons.end(),
                                 [stem](const auto& row) { return row.first == stem; });
  return icon != icons.end() ? say(icon->second, translate) : std::string(stem);
}

}  // namespace card_words
