#pragma once

#include <QString>

#include "model/card_record.h"

// The catalogue's words for cards and perk images, in the player's language: accessible names,
// tooltips and the text alternatives of perk sentences all read them from here.
namespace spoken_words {

QString card(const CardRecord& card_data);
// One effect or side icon; empty for none.
QString effect(int effect_index);
QString image(const QString& file_name);

}  // namespace spoken_words
