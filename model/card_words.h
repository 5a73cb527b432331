#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/card_record.h"

// Cards and perk-text images in words, as a screen reader or a tooltip says them. The words are
// English; a screen hands in `translate`, which gets each English word and returns it in the
// player's language (context EFFECT_WORDS_CONTEXT), and leaves it English when absent.
namespace card_words {

using Translate = std::function<std::string(const char* english)>;

// One effect: "plus 1", "push 1"; empty for no effect (-1) and any index outside the list.
std::string effect_words(int effect, const Translate& translate = {});

// A card by its effects, main first, then left and right: "plus 1, push 1, rolling". A main
// effect outside the list reads as a blank card.
std::string card_words(const CardRecord& card, const Translate& translate = {});

// An image of a perk text by its file name: "minus1.png" is "minus 1", "qv_pull.png" is "pull".
// An image that names nothing known reads as its file stem, so a sentence still reads in full.
std::string image_words(std::string_view file_name, const Translate& translate = {});

}  // namespace card_words
