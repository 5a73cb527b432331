#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

// What each effect is called aloud, by effect index, in English. Screens translate each entry
// in the context EFFECT_WORDS_CONTEXT.
inline constexpr const char* EFFECT_WORDS_CONTEXT = "CardWords";
const std::array<const char*, 91>& effect_word_table();

// Words of the perk-text icons that are no effect of their own: the base icons that effects
// share (pull, heal...) and the equipment slots. Pairs of file stem and words.
const std::vector<std::pair<std::string_view, const char*>>& icon_word_table();
