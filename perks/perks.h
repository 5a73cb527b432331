#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/tables/perk_tables.h"

class Deck;
class DeckData;
class PerksData;

// The perks ticked for the character of the active deck in the edition in use, their perk file,
// and the composition rebuilt from them in a deck of its own (the perks deck, never saved).
class Perks {
 public:
  Perks();
  ~Perks();

  void set_data(const PerksData* in_data);
  void set_deck_data(const DeckData* in_data);
  void set_qv_icons(bool do_qv) { use_qv_icons_ = do_qv; }
  void swap_qv_perks(bool do_qv) { use_qv_perks_ = do_qv; }
  const PerksData* get_data() const { return perks_data_; }

  void init_perks(std::optional<std::string_view> in_name);
  void load_config();
  bool save_config() const;
  void reset_deck();
  void set_checks(std::vector<int> perks_in, std::vector<int> equip_in);
  // The tick lists themselves; the perk list writes into them in place.
  std::vector<int>& get_perks_checks() { return perks_checks_; }
  std::vector<int>& get_equip_checks() { return equip_checks_; }
  Deck& get_perks_deck();
  const std::optional<std::string>& get_char_name() const { return char_name_; }
  const std::vector<PerkEntry>& get_char_perks_data() const;
  std::string get_perks_text(int card_code) const;
  void set_card_counts();
  void reset_perks();

 private:
  const PerksData* perks_data_ = nullptr;
  const DeckData* deck_data_ = nullptr;
  std::optional<std::string> char_name_;
  std::unique_ptr<Deck> perks_deck_;
  bool use_qv_icons_ = false;
  bool use_qv_perks_ = false;
  std::vector<int> perks_checks_;
  std::vector<int> equip_checks_;
};
