#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/tables/perk_tables.h"

// The perk tables of every character in both editions, the equipment perks and the texts that
// describe perk codes. Constant for the whole run.
class PerksData {
 public:
  static constexpr int PERKS_EXTRA = 1000;

  PerksData();

  bool has_qv(std::string_view char_name) const;
  // The entries under a perk name; empty for none, "monsters" or an unknown name.
  const std::vector<PerkEntry>& get_char_perks_data(
      std::optional<std::string_view> char_name) const;
  const std::vector<PerkEntry>& get_equip_perks_data() const;
  int get_equip_size() const;
  // Equipment labels start the next part of a sentence afresh instead of joining it with "and".
  bool no_after_and(int card_code) const;
  // The text of an effect index (negative codes by their absolute value) or a text-only code;
  // empty for anything else.
  std::string_view get_perks_text(int card_code, bool do_qv) const;

 private:
  std::map<std::string_view, const std::vector<PerkEntry>*, std::less<>> perks_dictionary_;
};
