/*
 * Supplies the default card list for a deck name and the card and side images for an effect index.
 * The constructor records only the table names, and fill_in_decks then gives each entry the common
 * cards followed by its own rows. Textures are looked up once against a listing of existing
 * images, so later lookups just index parallel lists. Two separate flags choose the "qv_"
 * variants, one for decks and one for images.
 */
#include "model/deck_data.h"

#include <string>
#include <unordered_set>

#include "model/tables/effects.h"
#include "model/tables/extra_card_tables.h"

namespace {

constexpr std::string_view QV_PREFIX = "qv_";

std::string qv_name(std::string_view name) {
  return std::string(QV_PREFIX) + std::string(name);
}

platform::Texture existing_asset(const std::unordered_set<std::string>& images, std::string name) {
  if (!images.contains(name)) return std::nullopt;
  return name;
}

}  // namespace

const CardList& DeckData::common_deck() {
  static const CardList deck = {
      {0, 0, -1, -1}, {0, 1, -1, -1}, {1, 2, -1, -1}, {1, 3, -1, -1}, {1, 4, -1, -1},
      {5, 5, -1, -1}, {6, 6, -1, -1}, {5, 7, -1, -1}, {1, 8, -1, -1},
  };
  return deck;
}

DeckData::DeckData() {
  for (const ExtraCardTable& table : extra_card_tables())
    deck_dictionary_.push_back({table.name, {}});
}

void DeckData::fill_in_decks() {
  const auto& tables = extra_card_tables();
  for (std::size_t i = 0; i < deck_dictionary_.size(); ++i) {
    // Pairs entry and table by index, which holds because the constructor added the entries in
    // table order. Assigning the common cards first replaces earlier contents, so a repeated call
    // doesn't duplicate rows.
    CardList& cards = deck_dictionary_[i].cards;
    cards = common_deck();
    cards.insert(cards.end(), tables[i].rows.begin(), tables[i].rows.end());
  }
}

const DeckData::DefaultDeck* DeckData::find_deck(std::string_view name) const {
  for (const DefaultDeck& deck : deck_dictionary_) {
    if (deck.name == name) return &deck;
  }
  return nullptr;
}

CardList DeckData::make_default_deck(std::optional<std::string_view> name) const {
  const DefaultDeck* found = nullptr;
  // With the flag set, "abc" tries "qv_abc", then "abc", then "monsters". An entry found but still
  // empty gives the common deck, without trying the next name.
  if (name && use_qv_perks_) found = find_deck(qv_name(*name));
  if (name && found == nullptr) found = find_deck(*name);
  if (found == nullptr) found = find_deck("monsters");
  if (found == nullptr || found->cards.empty()) return common_deck();
  return found->cards;
}

std::vector<std::string_view> DeckData::deck_names() const {
  std::vector<std::string_view> names;
  for (const DefaultDeck& deck : deck_dictionary_) names.push_back(deck.name);
  return names;
}

void DeckData::fill_in_textures() {
  fill_in_textures(platform::Assets::listing());
}

void DeckData::fill_in_textures(const std::unordered_set<std::string>& images) {
  // A later call changes nothing, even with another listing.
  if (!card_textures_.empty()) return;
  for (std::string_view effect : EFFECTS) {
    const std::string stem(effect);
    // Missing images are stored as nullopt, not skipped, keeping all four lists aligned with
    // EFFECTS.
    card_textures_.push_back(existing_asset(images, stem + "_card.png"));
    side_textures_.push_back(existing_asset(images, stem + ".png"));
    qv_card_textures_.push_back(existing_asset(images, qv_name(stem) + "_card.png"));
    qv_side_textures_.push_back(existing_asset(images, qv_name(stem) + ".png"));
  }
}

platform::Texture DeckData::pick(const std::vector<platform::Texture>& base,
                                 const std::vector<platform::Texture>& qv, int index, bool use_qv) {
  if (index < 0 || index >= static_cast<int>(base.size())) return std::nullopt;
  const auto slot = static_cast<std::size_t>(index);
  // Only base is bounds-checked, so qv must be at least as long.
  if (use_qv && qv[slot]) return qv[slot];
  return base[slot];
}

platform::Texture DeckData::get_card_texture(int index) const {
  return pick(card_textures_, qv_card_textures_, index, use_qv_icons_);
}

platform::Texture DeckData::get_side_texture(int index) const {
  return pick(side_textures_, qv_side_textures_, index, use_qv_icons_);
}
