/*
 * Keeps a tick count for each perk entry and each equipment entry, stores them in a file per perk
 * name, and turns them into card counts. The data setters come first, since init_perks sizes the
 * ticks, resets the deck and loads from what they supply. From there composition_for adds the
 * ticks to a default composition, and set_card_counts copies the result into the perks deck.
 * Loading decides through keeps_file_ whether save_config may write at all.
 */
#include "perks/perks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string>

#include "model/deck.h"
#include "model/deck_data.h"
#include "perks/perks_data.h"
#include "platform/data_dir.h"
#include "platform/file_guard.h"
#include "platform/save_monitor.h"
#include "platform/settings_file.h"

namespace {

constexpr std::string_view QV_PREFIX = "qv_";
constexpr std::string_view PERK_FILE_SUFFIX = "_perks.cfg";
constexpr std::string_view VERSION_SECTION = "Decks";
constexpr std::string_view PERKS_SECTION = "Perks";
constexpr int PERK_FILE_VERSION = 1;

// The printed counts of the common deck's nine card kinds, which every rebuild starts from.
constexpr std::array<int, DeckData::COMMON_SIZE> DEFAULT_DECK_COUNTS = {0, 0, 1, 1, 1, 5, 6, 5, 1};

// A stored tick list is taken only whole: the right length and every element an integer. A
// negative element reads as no tick, so one bad entry does not cost the player the others.
std::optional<std::vector<int>> read_ticks(const platform::SettingsFile::Value& stored,
                                           std::size_t size) {
  if (!stored.is_array() || stored.size() != size) return std::nullopt;
  std::vector<int> ticks;
  ticks.reserve(size);
  for (const auto& element : stored) {
    const auto tick = platform::SettingsFile::to_int(element);
    if (!tick) return std::nullopt;
    // A stored {2, -1, 0} reads as {2, 0, 0}.
    ticks.push_back(std::max(*tick, 0));
  }
  return ticks;
}

void set_all_zero(std::vector<int>& ticks) {
  std::fill(ticks.begin(), ticks.end(), 0);
}

// Stored tick counts are taken as they are, however large, so the sum saturates instead of
// overflowing.
int add_saturated(int count, long long change) {
  // The sum is formed in long long, so INT_MAX plus 1 is clamped back to INT_MAX.
  return static_cast<int>(std::clamp<long long>(count + change, INT_MIN, INT_MAX));
}

}  // namespace

Perks::Perks() : perks_deck_(std::make_unique<Deck>()) {}

// Deck is only declared in the header, and the unique_ptr needs the complete type to delete it, so
// the destructor is defined here.
Perks::~Perks() = default;

// Clears the equipment ticks as well as sizing them; that size is the length load_config then
// demands of the stored list. Without data the list is empty.
void Perks::set_data(const PerksData* in_data) {
  perks_data_ = in_data;
  equip_checks_.assign(perks_data_ != nullptr ? perks_data_->get_equip_size() : 0, 0);
}

void Perks::set_deck_data(const DeckData* in_data) {
  deck_data_ = in_data;
  perks_deck_->set_data(deck_data_);
}

// Without a name only the character is dropped: the ticks and the perks deck stay as they were,
// and save_config writes nothing. With one, char_name_ is set first because the table, the deck
// and the file are all looked up by it, and the tick list is resized before load_config, which
// accepts a stored list only at that length.
void Perks::init_perks(std::optional<std::string_view> in_name) {
  if (!in_name) {
    char_name_.reset();
    return;
  }
  char_name_ = perk_name(*in_name);
  perks_checks_.resize(get_char_perks_data().size());
  reset_deck();
  load_config();
}

// The prefix becomes part of char_name_, so a character with a table of its own in that edition
// also gets a separate perk file. Only init_perks calls this, so swap_qv_perks takes effect at the
// next init_perks.
std::string Perks::perk_name(std::string_view deck_name) const {
  const bool use_qv_table =
      use_qv_perks_ && perks_data_ != nullptr && perks_data_->has_qv(deck_name);
  return use_qv_table ? std::string(QV_PREFIX) + std::string(deck_name) : std::string(deck_name);
}

std::optional<std::filesystem::path> Perks::perk_file() const {
  if (!char_name_) return std::nullopt;
  return platform::data_file(*char_name_, PERK_FILE_SUFFIX);
}

void Perks::load_config() {
  const auto path = perk_file();
  platform::SettingsFile file;
  const auto found =
      path ? platform::FileGuard::load(file, *path) : platform::FileGuard::Found::FRESH;
  // A file that could not be read still holds the player's ticks.
  keeps_file_ = found == platform::FileGuard::Found::UNTOUCHED;
  // Unless a file was loaded the ticks are zeroed, so those of the previous character do not carry
  // over.
  if (found != platform::FileGuard::Found::LOADED) {
    set_all_zero(perks_checks_);
    set_all_zero(equip_checks_);
    return;
  }
  take_stored_ticks(file, "perks_checks", perks_checks_);
  take_stored_ticks(file, "equip_checks", equip_checks_);
}

// Each list is judged alone, so an unusable equipment list does not clear the perk ticks. The
// current length of `ticks` is the length required of the stored list.
void Perks::take_stored_ticks(const platform::SettingsFile& file, std::string_view key,
                              std::vector<int>& ticks) {
  auto stored = read_ticks(file.get(PERKS_SECTION, key), ticks.size());
  if (stored) {
    ticks = std::move(*stored);
  } else {
    set_all_zero(ticks);
  }
}

bool Perks::save_config() const {
  const auto path = perk_file();
  if (!path) return false;
  // load_config zeroed the ticks in memory when it set this flag, so writing them would replace
  // the ones still in the file.
  if (keeps_file_) {
    platform::SaveMonitor::report(*path, false);
    return false;
  }
  platform::SettingsFile file;
  file.set(VERSION_SECTION, "version", PERK_FILE_VERSION);
  file.set(PERKS_SECTION, "perks_checks", perks_checks_);
  file.set(PERKS_SECTION, "equip_checks", equip_checks_);
  return file.save(*path);
}

void Perks::reset_deck() {
  if (char_name_) {
    perks_deck_->set_deck_default(*char_name_);
  } else {
    perks_deck_->load_empty_deck();
  }
}

// Lengths are not checked here; apply_ticks stops at the shorter of the table and the list.
void Perks::set_checks(std::vector<int> perks_in, std::vector<int> equip_in) {
  perks_checks_ = std::move(perks_in);
  equip_checks_ = std::move(equip_in);
}

Deck& Perks::get_perks_deck() {
  return *perks_deck_;
}

const Deck& Perks::get_perks_deck() const {
  return *perks_deck_;
}

const std::vector<PerkEntry>& Perks::get_char_perks_data() const {
  static const std::vector<PerkEntry> none;
  if (perks_data_ == nullptr) return none;
  return perks_data_->get_char_perks_data(char_name_);
}

const std::vector<PerkEntry>& Perks::get_equip_perks_data() const {
  static const std::vector<PerkEntry> none;
  return perks_data_ != nullptr ? perks_data_->get_equip_perks_data() : none;
}

// Codes from PERKS_EXTRA up are texts of their own. Below that the code names a card of the perks
// deck, its sign ignored, and the card's effects are joined, with -1 at left or right marking an
// absent one. The null check here also covers effect_text, which uses perks_data_ unchecked.
std::string Perks::get_perks_text(int card_code, const TableText& table_text) const {
  if (perks_data_ == nullptr) return {};
  if (card_code >= PerksData::PERKS_EXTRA) return effect_text(card_code, table_text);
  const CardRecord* record = perks_deck_->get_card(card_id_of(card_code));
  if (record == nullptr) return {};
  std::string text;
  if (record->left != -1) text.append(effect_text(record->left, table_text)).append(" ");
  text.append(effect_text(record->main, table_text));
  if (record->right != -1) text.append(" ").append(effect_text(record->right, table_text));
  return text;
}

std::string Perks::effect_text(int code, const TableText& table_text) const {
  const std::string_view text = perks_data_->get_perks_text(code, use_qv_icons_);
  // An empty entry stands for no text, in every language.
  if (!table_text || text.empty()) return std::string(text);
  return table_text(text);
}

int Perks::card_id_of(int card_code) {
  // The most negative int has no positive counterpart; it names no card either way.
  return card_code == INT_MIN ? -1 : std::abs(card_code);
}

// The deck returns to its default first; then only the counts are overwritten, for as many kinds
// as the deck and the composition both have. Counts below zero are copied as they are.
void Perks::set_card_counts() {
  reset_deck();
  const CardList cards = composition_for(perks_checks_, equip_checks_);
  const int kinds = std::min(perks_deck_->get_card_data_count(), static_cast<int>(cards.size()));
  for (int card_id = 0; card_id < kinds; ++card_id)
    perks_deck_->get_card(card_id)->count = cards[static_cast<std::size_t>(card_id)].count;
}

CardList Perks::composition_for(const std::vector<int>& perks_in,
                                const std::vector<int>& equip_in) const {
  const std::optional<std::string_view> name =
      char_name_ ? std::optional<std::string_view>(*char_name_) : std::nullopt;
  CardList cards =
      deck_data_ != nullptr ? deck_data_->make_default_deck(name) : DeckData::common_deck();
  const std::size_t common = std::min<std::size_t>(DeckData::COMMON_SIZE, cards.size());
  // The common kinds start from the printed counts, 20 cards in all, while the kinds after them
  // keep the counts make_default_deck gave.
  for (std::size_t card_id = 0; card_id < common; ++card_id)
    cards[card_id].count = DEFAULT_DECK_COUNTS[card_id];
  apply_ticks(get_char_perks_data(), perks_in, cards);
  apply_ticks(get_equip_perks_data(), equip_in, cards);
  return cards;
}

// Position 0 of an entry is not applied as a code. If the codes after it are -5 and 6, two ticks
// take card 5 from its printed 5 copies to 3 and card 6 from 6 to 8.
void Perks::apply_ticks(const std::vector<PerkEntry>& entries, const std::vector<int>& ticks,
                        CardList& cards) {
  const std::size_t ticked = std::min(entries.size(), ticks.size());
  for (std::size_t i = 0; i < ticked; ++i) {
    for (std::size_t position = 1; position < entries[i].size(); ++position)
      apply_code(entries[i][position], ticks[i], cards);
  }
}

// A count may fall below zero and stays so, which lets RebuildPreview and the odds panel recognise
// ticks that remove too many cards.
void Perks::apply_code(int card_code, int tick_count, CardList& cards) {
  const int card_id = card_id_of(card_code);
  // 0 is no code at all, and text-only codes of either sign change no card.
  if (card_id <= 0 || card_id >= PerksData::PERKS_EXTRA) return;
  if (card_id >= static_cast<int>(cards.size())) return;
  const long long sign = card_code > 0 ? 1 : -1;
  CardRecord& record = cards[static_cast<std::size_t>(card_id)];
  record.count = add_saturated(record.count, sign * tick_count);
}

// The perks deck keeps its counts until set_card_counts is called.
void Perks::reset_perks() {
  set_all_zero(perks_checks_);
  set_all_zero(equip_checks_);
  save_config();
}
