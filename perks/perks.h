#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/card_record.h"
#include "model/tables/perk_tables.h"

class Deck;
class DeckData;
class PerksData;
namespace platform {
class SettingsFile;
}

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
  // True when the perk file was written; nothing is written without a character or for a name
  // that cannot be a file name.
  bool save_config() const;
  void reset_deck();
  void set_checks(std::vector<int> perks_in, std::vector<int> equip_in);
  // The tick lists themselves; the perk list writes into them in place.
  std::vector<int>& get_perks_checks() { return perks_checks_; }
  std::vector<int>& get_equip_checks() { return equip_checks_; }
  Deck& get_perks_deck();
  const Deck& get_perks_deck() const;
  const std::optional<std::string>& get_char_name() const { return char_name_; }
  // The table of the current character; empty without a character or for "monsters".
  const std::vector<PerkEntry>& get_char_perks_data() const;
  const std::vector<PerkEntry>& get_equip_perks_data() const;
  // Turns one entry of the perk text tables into the text shown; the screens pass their
  // translation, since the model has none.
  using TableText = std::function<std::string(std::string_view)>;
  // The markup of one perk code: a rule or label, or the effects of one card joined by spaces,
  // each table entry passed through `table_text` when one is given.
  std::string get_perks_text(int card_code, const TableText& table_text = {}) const;
  void set_card_counts();
  // The composition these ticks would build for the current character, changing nothing: the
  // perk list shows its odds while boxes are ticked.
  CardList composition_for(const std::vector<int>& perks_in,
                           const std::vector<int>& equip_in) const;
  void reset_perks();

 private:
  std::string perk_name(std::string_view deck_name) const;
  std::optional<std::filesystem::path> perk_file() const;
  static void take_stored_ticks(const platform::SettingsFile& file, std::string_view key,
                                std::vector<int>& ticks);
  std::string effect_text(int code, const TableText& table_text) const;
  static int card_id_of(int card_code);
  static void apply_ticks(const std::vector<PerkEntry>& entries, const std::vector<int>& ticks,
                          CardList& cards);
  static void apply_code(int card_code, int tick_count, CardList& cards);

  const PerksData* perks_data_ = nullptr;
  const DeckData* deck_data_ = nullptr;
  std::optional<std::string> char_name_;
  std::unique_ptr<Deck> perks_deck_;
  bool use_qv_icons_ = false;
  bool use_qv_perks_ = false;
  std::vector<int> perks_checks_;
  std::vector<int> equip_checks_;
  // The perk file could not be read: it is never replaced in this session.
  bool keeps_file_ = false;
};
