#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/card_record.h"
#include "model/tables/effects.h"
#include "platform/assets.h"

// The card catalogue: common deck, default decks of both editions, card images, and the two
// edition switches. Holds no state of any one deck.
class DeckData {
 public:
  // Bounds of the custom card builder; a step landing on a skip value moves one further.
  static constexpr int MAIN_MIN = effect::MINUS2;
  static constexpr int MAIN_SKIP = effect::ROLLING;
  static constexpr int MAIN_MAX = EFFECT_COUNT - 1;
  static constexpr int LEFT_MIN = effect::NULL_EFFECT;
  static constexpr int LEFT_SKIP = effect::ROLLING;
  static constexpr int LEFT_MAX = effect::REGEN_SELF;
  static constexpr int RIGHT_MIN = effect::ROLLING;
  static constexpr int RIGHT_MAX = effect::LIGHT;

  // Card ids valid in every deck, since every composition starts with the common deck.
  static constexpr int NULL_CURSE = 0;
  static constexpr int DOUBLE_BLESS = 1;
  static constexpr int NULL_CARD = 2;  // "NULL" is taken by the C library
  static constexpr int DOUBLE = 3;

  // Effect index of an active card, whose copies stay in play after being drawn.
  static constexpr int ACTIVE = effect::PLUS2_NEXT;
  static constexpr int COMMON_SIZE = 9;

  static const CardList& common_deck();
  static bool is_active(int effect) { return effect == ACTIVE; }

  DeckData();

  void fill_in_decks();
  // A fresh copy of the default deck of a name (or of a "qv_" name while the QV perks switch
  // is on); the common deck alone for no name or any name without a default deck.
  CardList make_default_deck(std::optional<std::string_view> name) const;

  // From a listing of the image folder (platform::Assets::listing), or from a fresh one.
  void fill_in_textures(const std::unordered_set<std::string>& images);
  void fill_in_textures();
  platform::Texture get_card_texture(int index) const;
  platform::Texture get_side_texture(int index) const;

  void swap_qv_icons(bool do_qv) { use_qv_icons_ = do_qv; }
  void swap_qv_perks(bool do_qv) { use_qv_perks_ = do_qv; }
  bool uses_qv_icons() const { return use_qv_icons_; }
  bool uses_qv_perks() const { return use_qv_perks_; }

  // The 62 keys of the default-deck dictionaries, in order.
  std::vector<std::string_view> deck_names() const;

 private:
  struct DefaultDeck {
    std::string_view name;
    CardList cards;
  };

  const DefaultDeck* find_deck(std::string_view name) const;
  static platform::Texture pick(const std::vector<platform::Texture>& base,
                                const std::vector<platform::Texture>& qv, int index, bool use_qv);

  std::vector<DefaultDeck> deck_dictionary_;
  std::vector<platform::Texture> card_textures_;
  std::vector<platform::Texture> side_textures_;
  std::vector<platform::Texture> qv_card_textures_;
  std::vector<platform::Texture> qv_side_textures_;
  bool use_qv_icons_ = false;
  bool use_qv_perks_ = false;
};
