/*
 * Finds perk entries by perk name and texts by perk code in constant tables. The constructor
 * indexes the character tables once, and lookups then return references or views into them without
 * copying. An unknown name or code gives an empty result, so callers need no error path.
 */
#include "perks/perks_data.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::string_view QV_PREFIX = "qv_";

// The equipment slot labels: what follows one of them is a sentence of its own.
constexpr std::array<int, 4> NO_AND_CODES = {1002, 1003, 1004, 1005};

}  // namespace

PerksData::PerksData() {
  // The map holds views of the names and pointers to the entries, so the tables must outlive this
  // object.
  for (const PerkTable& table : perk_tables()) perks_dictionary_[table.name] = &table.entries;
}

bool PerksData::has_qv(std::string_view char_name) const {
  return perks_dictionary_.contains(std::string(QV_PREFIX) + std::string(char_name));
}

const std::vector<PerkEntry>& PerksData::get_char_perks_data(
    std::optional<std::string_view> char_name) const {
  // Static, so that the reference returned for a missing table stays valid after the call.
  static const std::vector<PerkEntry> none;
  if (!char_name) return none;
  const auto found = perks_dictionary_.find(*char_name);
  return found == perks_dictionary_.end() ? none : *found->second;
}

const std::vector<PerkEntry>& PerksData::get_equip_perks_data() const {
  return equip_perk_table();
}

int PerksData::get_equip_size() const {
  return static_cast<int>(equip_perk_table().size());
}

bool PerksData::no_after_and(int card_code) const {
  return std::find(NO_AND_CODES.begin(), NO_AND_CODES.end(), card_code) != NO_AND_CODES.end();
}

// Code 1002 is row 2 of the extra texts, and -5 is row 5 of the effects. An effect without a text
// for the second edition falls back to its first one.
std::string_view PerksData::get_perks_text(int card_code, bool do_qv) const {
  const auto& extra = extra_text_table();
  const auto& effects = perk_text_table();
  if (card_code >= PERKS_EXTRA) {
    const std::size_t row = static_cast<std::size_t>(card_code - PERKS_EXTRA);
    return row < extra.size() ? extra[row] : std::string_view{};
  }
  // Compared before negating, so that the most negative int cannot overflow.
  if (card_code <= -static_cast<int>(effects.size())) return {};
  const std::size_t row = static_cast<std::size_t>(card_code < 0 ? -card_code : card_code);
  if (row >= effects.size()) return {};
  const PerkText& text = effects[row];
  return do_qv && text.qv ? *text.qv : text.first;
}
