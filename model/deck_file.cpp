/*
 * Stores a deck as one section of a settings file and rebuilds it from there, checking each part
 * on the way in. Reading has two stages: the card kinds, then the piles made of those kinds. A
 * failure in the first gives BROKEN and in the second COMPOSITION, and load() decides from that
 * what it can save. The read helpers return an empty optional for malformed input, so one bad
 * entry refuses its whole list. Writing uses the same keys and field order, so both directions
 * have to change together.
 */
#include "model/deck_file.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/deck.h"
#include "platform/data_dir.h"
#include "platform/file_guard.h"
#include "platform/settings_file.h"

namespace {

using Value = platform::SettingsFile::Value;

constexpr std::string_view SECTION = "DeckInfo";
constexpr std::string_view SUFFIX = ".cfg";
constexpr int FILE_VERSION = 2;

// No real deck comes near this; the bound keeps every sum over a stored deck inside an int.
constexpr std::int64_t MAX_DECK_CARDS = 100000;

// An absent key reads as an empty list; anything else but a list of ints is a broken file.
std::optional<std::vector<int>> read_int_list(const Value& value) {
  if (value.is_null()) return std::vector<int>{};
  if (!value.is_array()) return std::nullopt;
  std::vector<int> numbers;
  numbers.reserve(value.size());
  for (const Value& entry : value) {
    const auto number = platform::SettingsFile::to_int(entry);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// The four ints are count, main, left and right, in the order records_value() writes them. A null
// entry reads as an empty list and so fails the size check.
std::optional<CardRecord> read_record(const Value& value) {
  const auto fields = read_int_list(value);
  if (!fields || fields->size() != 4) return std::nullopt;
  return CardRecord{(*fields)[0], (*fields)[1], (*fields)[2], (*fields)[3]};
}

std::optional<CardList> read_records(const Value& value) {
  if (value.is_null()) return CardList{};
  if (!value.is_array()) return std::nullopt;
  CardList records;
  records.reserve(value.size());
  for (const Value& entry : value) {
    const auto record = read_record(entry);
    if (!record) return std::nullopt;
    records.push_back(*record);
  }
  return records;
}

bool composition_within_limit(const CardList& records) {
  // Summed in 64 bits: two counts of 2000000000 make 4000000000, which an int cannot hold, and are
  // refused here. Negative counts are refused on sight, or one could hide an excess in another
  // record.
  std::int64_t total = 0;
  for (const CardRecord& record : records) {
    if (record.count < 0) return false;
    total += record.count;
  }
  return total <= MAX_DECK_CARDS;
}

bool within_limit(int count) {
  return count <= MAX_DECK_CARDS;
}

std::optional<Deck::Piles> read_piles(const platform::SettingsFile& file) {
  auto discards = read_int_list(file.get(SECTION, "discards"));
  auto remaining = read_int_list(file.get(SECTION, "remaining"));
  auto tops = read_int_list(file.get(SECTION, "tops"));
  auto bottoms = read_int_list(file.get(SECTION, "bottoms"));
  const Value& actives = file.get(SECTION, "actives");
  // Both branches give an optional: an absent count becomes a valid 0, while a value that is not
  // an int leaves it empty and fails the check below.
  const auto active_count = actives.is_null() ? 0 : platform::SettingsFile::to_int(actives);
  if (!discards || !remaining || !tops || !bottoms || !active_count) return std::nullopt;
  // No deck holds more cards than this, so none has more of them in play.
  if (!within_limit(*active_count)) return std::nullopt;
  if (!std::all_of(remaining->begin(), remaining->end(), within_limit)) return std::nullopt;
  return Deck::Piles{std::move(*discards), std::move(*remaining), std::move(*tops),
                     std::move(*bottoms), *active_count};
}

DeckFile::Read read_stored(const platform::SettingsFile& file, Deck& deck) {
  const auto records = read_records(file.get(SECTION, "deck"));
  if (!records || !composition_within_limit(*records)) return DeckFile::Read::BROKEN;
  if (!deck.take_composition(*records)) return DeckFile::Read::BROKEN;
  auto piles = read_piles(file);
  // The piles are moved from only when they were read, since && stops at an empty optional. A
  // failure here costs the piles alone, because the deck has already taken the composition.
  return piles && deck.take_piles(std::move(*piles)) ? DeckFile::Read::WHOLE
                                                     : DeckFile::Read::COMPOSITION;
}

Value records_value(const Deck& deck) {
  Value list = Value::array();
  // A record's position in the list is its card id, and the stored piles refer to cards by that
  // id, so no record may be skipped or reordered.
  for (int card_id = 0; card_id < deck.get_card_data_count(); ++card_id) {
    const CardRecord& record = *deck.get_card(card_id);
    list.push_back(Value::array({record.count, record.main, record.left, record.right}));
  }
  return list;
}

}  // namespace

std::optional<std::filesystem::path> DeckFile::of_deck(std::string_view deck_name) {
  return platform::data_file(deck_name, SUFFIX);
}

DeckFile::DeckFile(std::filesystem::path path) : path_(std::move(path)) {}

DeckFile::Read DeckFile::read(Deck& deck) const {
  platform::SettingsFile file;
  switch (file.read(path_)) {
    case platform::SettingsFile::LoadOutcome::MISSING:
      return Read::MISSING;
    case platform::SettingsFile::LoadOutcome::UNREADABLE:
      return Read::UNREADABLE;
    case platform::SettingsFile::LoadOutcome::BROKEN:
      return Read::BROKEN;
    case platform::SettingsFile::LoadOutcome::LOADED:
      break;
  }
  return read_stored(file, deck);
}

DeckFile::Loaded DeckFile::load(Deck& deck) const {
  const Read outcome = read(deck);
  // A default Loaded means nothing to save and nothing moved.
  if (outcome == Read::WHOLE) return {};
  Loaded loaded;
  loaded.read = outcome;
  loaded.changed = true;
  // Perhaps only this session lacks the rights: the player's file stays as it is.
  if (outcome == Read::MISSING || outcome == Read::UNREADABLE) {
    deck.reset_to_default();
    loaded.keeps_file = outcome == Read::UNREADABLE;
    return loaded;
  }
  // The composition read from the file is kept when it is sound: only the piles are dealt anew.
  loaded.composition_kept = outcome == Read::COMPOSITION;
  // When the move fails, kept_as stays empty and keeps_file is set, so the caller must not save
  // over the only copy even though `changed` is true.
  loaded.kept_as = set_aside();
  loaded.keeps_file = !loaded.kept_as;
  if (loaded.composition_kept) {
    // read() left the card kinds in place but no usable piles, so the deck has to be dealt before
    // anyone draws from it.
    deck.deal_afresh();
  } else {
    deck.reset_to_default();
  }
  return loaded;
}

// Rather than overwritten, so the player can still recover it.
std::optional<std::filesystem::path> DeckFile::set_aside() const {
  return platform::FileGuard::keep_aside(path_);
}

bool DeckFile::write(const Deck& deck) const {
  platform::SettingsFile file;
  file.set(SECTION, "version", FILE_VERSION);
  file.set(SECTION, "deck", records_value(deck));
  // The piles are stored in the deck's own order, which for tops and bottoms is the order the
  // cards will be drawn in.
  file.set(SECTION, "discards", deck.get_discards());
  file.set(SECTION, "remaining", deck.get_remaining());
  file.set(SECTION, "tops", deck.get_tops());
  file.set(SECTION, "bottoms", deck.get_bottoms());
  file.set(SECTION, "actives", deck.get_active_count());
  return file.save(path_);
}
