#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/card_record.h"
#include "platform/random.h"

class DeckData;
namespace platform {
class SettingsFile;
}

// One deck: its composition (card kinds and counts), its draw pile (an ordered top stack, a
// random multiset and an ordered bottom queue, drawn in that order) and its discard pile.
// Operations change memory only; callers save right after a change, except for the three
// operations that save by themselves (creating a deck that has no file, resetting it, and a
// changed active-card count).
class Deck {
 public:
  Deck();
  ~Deck();
  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;

  // Keeps the catalogue and creates the deck's own generator, seeded from the clock.
  void set_data(const DeckData* data);
  const DeckData* get_data() const { return deck_data_; }
  // Replaces the generator; tests pass a seeded or scripted one.
  void set_random(std::unique_ptr<platform::Random> rando);

  // Deck file ---------------------------------------------------------------------------------
  // Makes the deck the one stored under `icon_name`. A missing, unreadable or inconsistent file
  // gives the default deck of that name, shuffled and saved; a file that exists but cannot be
  // used is first kept beside it as "<name>.cfg.bad". Absent keys take their defaults (empty
  // lists, no active cards), so a file without "deck" or "remaining" is inconsistent. A stored
  // active count above the active discards is cut to them.
  void load_config(std::string_view icon_name);
  // Reads the deck file of `icon_name` as load_config does, but never writes or moves a file:
  // false when it is missing, unreadable or inconsistent, and the deck is then not to be used.
  bool read_config(std::string_view icon_name);
  // Writes the deck file; nothing for a nameless deck or a name that cannot be a file name.
  // True when the file was written.
  bool save_config() const;
  // Whether the stored discard pile of that deck holds a null or double card.
  bool needs_shuffle_file(std::string_view icon_name) const;
  void load_default();
  void load_empty_deck();
  void set_deck_default(std::string_view in_name);

  // Reading ---------------------------------------------------------------------------------
  const std::optional<std::string>& get_name() const { return name_; }
  int get_remaining_count() const;
  int get_draw_count() const;
  // The record itself, so a caller may change its count; null outside the composition.
  CardRecord* get_card(int index);
  const CardRecord* get_card(int index) const;
  // Discard positions are 1-based: 1 is the oldest card, get_discard_count() the newest.
  CardRecord* get_discard_card(int discard_index);
  const CardRecord* get_discard_card(int discard_index) const;
  int get_discard_count() const { return static_cast<int>(discards_.size()); }
  const std::vector<int>& get_discards() const { return discards_; }
  const std::vector<int>& get_draw_counts() const { return draw_counts_; }
  const std::vector<int>& get_remaining() const { return remaining_; }
  const std::vector<int>& get_tops() const { return tops_; }
  const std::vector<int>& get_bottoms() const { return bottoms_; }
  int get_active_count() const { return active_count_; }
  int get_max_active() const { return max_active_; }
  int get_card_data_count() const { return static_cast<int>(deck_.size()); }

  // Drawing -----------------------------------------------------------------------------------
  // A weighted random card id of the multiset, without taking it; -1 when it is empty.
  int choose_remaining_card();
  // Takes a weighted random card out of the multiset; -1 when it is empty.
  int draw_remaining_card();
  void draw_card();
  void add_card(int card_id);
  void set_active_count(int count);

  // Shuffling and returning ------------------------------------------------------------------
  // Returns the discards at positions 1..index (all of them for index < 1 or >= the pile size)
  // to the draw pile, holding back active cards still in play.
  void shuffle(int index);
  bool has_active(int index) const;
  void undo_discard();
  void put_on_top(int index);
  void put_on_bottom(int index);
  void add_card_top_sixth(int card_id);

  // Compositions ------------------------------------------------------------------------------
  void copy_deck(const Deck& deck_in);
  void add_new_card(const CardRecord& card_data);
  // Takes over the counts and new kinds of an edited copy of this deck's composition, keeping
  // the piles consistent with them.
  void reconcile_decks(const Deck& edited_deck);

  void calc_draw_counts();
  void calc_max_active();

  // Whether the state obeys every invariant of a deck; the reason in `why` when it does not.
  bool check_invariants(std::string* why = nullptr) const;
  // Whether both decks hold the same composition, piles and active-card count, as a save and
  // a later load of the same deck must.
  bool same_state_as(const Deck& other) const;

 private:
  platform::Random& random();
  CardList default_composition(std::optional<std::string_view> deck_name) const;
  void set_composition(const CardList& cards);
  bool is_card_id(int card_id) const;
  bool has_piles_for(int card_id) const;
  bool is_active_card(int card_id) const;
  // Reads the deck file of a name into this deck; false when it is missing, unreadable or
  // inconsistent.
  bool read_file(std::string_view icon_name);
  bool read_stored(const platform::SettingsFile& file);
  int take_next_card();
  int take_discard(int discard_index);
  void count_returned_card(int card_id);
  void add_card_outside_multiset(int card_id);
  void hold_back_active_cards();
  bool composition_is_sound(std::string* why) const;
  bool piles_are_sound(std::string* why) const;

  std::optional<std::string> name_;
  // Records are held by pointer so a record handed out stays valid while kinds are appended.
  std::vector<std::unique_ptr<CardRecord>> deck_;
  std::vector<int> remaining_;
  std::vector<int> tops_;      // the last element is drawn next
  std::vector<int> bottoms_;   // the first element is drawn next
  std::vector<int> discards_;  // oldest first
  std::vector<int> draw_counts_;
  const DeckData* deck_data_ = nullptr;
  int active_count_ = 0;
  int max_active_ = 0;
  std::unique_ptr<platform::Random> rando_;
};
