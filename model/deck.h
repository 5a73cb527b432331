#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/card_record.h"
#include "model/deck_file.h"
#include "model/deck_knowledge.h"
#include "platform/random.h"

class DeckData;

// One deck: its composition (card kinds and counts), its draw pile (an ordered top stack, a
// random multiset and an ordered bottom queue, drawn in that order) and its discard pile.
// Operations change memory only; callers save right after a change, except for the three
// operations that save by themselves (creating a deck that has no file, load_default, and a
// changed active-card count). Its file is read and written by DeckFile.
class Deck {
 public:
  // A deck file that load_config could not use and moved aside instead of replacing it.
  struct KeptCopy {
    std::string deck_name;
    // The file name the old file now has, in the data folder.
    std::string file_name;
    // Whether the deck kept the file's card kinds, all returned to the draw pile, rather than
    // starting afresh from its default deck.
    bool composition_kept = false;
  };
  using KeptCopyListener = std::function<void(const KeptCopy&)>;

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
  // Makes the deck the one stored under `icon_name`. A missing file gives the default deck of
  // that name, shuffled and saved. A file that exists but cannot be used is first kept beside
  // it under a name of its own ("<name>.cfg.bad", then "<name>.cfg.bad.1", ...); when its card
  // kinds are sound and only its piles are not, the deck keeps those kinds with every card in
  // the draw pile, otherwise it takes its default deck; either is saved. A file that may not be
  // read, or that could not be moved aside, is never replaced: the deck plays its default in
  // memory and saves nothing until another load. Absent keys take their defaults (empty lists,
  // no active cards), so a file without "deck" or "remaining" is inconsistent. The stored
  // active count is kept as it is, also above the active discards (see shuffle()).
  void load_config(std::string_view icon_name);
  // Reads the deck file of `icon_name` as load_config does, but never writes or moves a file:
  // false when it is missing, unreadable or inconsistent, and the deck is then not to be used.
  // What the player knows of its draw pile comes with it.
  bool read_config(std::string_view icon_name);
  // What load_config would do with the deck file of `icon_name`, found without loading it.
  enum class FileUse {
    MISSING,           // the default deck is dealt and saved
    WHOLE,             // the file is used as it is
    COMPOSITION_KEPT,  // the file is kept aside and its card kinds dealt afresh
    DEFAULT_DEALT,     // the file is kept aside and the default deck dealt
    LEFT_ALONE,        // the file may not be read: it stays, and the default is played unsaved
  };
  FileUse file_use(std::string_view icon_name) const;
  // Writes the deck file; nothing for a nameless deck, a name that cannot be a file name or a
  // file that load_config found it must not replace. True when the file was written.
  bool save_config() const;
  // Told whenever load_config moves a file aside; the application tells the player.
  void set_kept_copy_listener(KeptCopyListener listener) {
    kept_copy_listener_ = std::move(listener);
  }
  // Whether the stored discard pile of that deck holds a null or double card.
  bool needs_shuffle_file(std::string_view icon_name) const;
  // Deals the default deck of the deck's name afresh and saves it.
  void load_default();
  // The same in memory only.
  void reset_to_default();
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
  // What the player knows of the draw pile, kept in a file of its own (known/<name>.cfg).
  const DeckKnowledge& knowledge() const { return knowledge_; }

  // Drawing -----------------------------------------------------------------------------------
  // A weighted random card id of the multiset, without taking it; -1 when it is empty.
  int choose_remaining_card();
  // Takes a weighted random card out of the multiset; -1 when it is empty.
  int draw_remaining_card();
  void draw_card();
  void add_card(int card_id);
  // Saves when the count changes.
  void set_active_count(int count);
  // The same change in memory only, for a caller that saves every change itself; true when the
  // count changed, and only then is there anything to save.
  bool change_active_count(int count);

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

  // Stored state, as DeckFile reads it -------------------------------------------------------
  // The piles and active-card count of a deck file.
  struct Piles {
    std::vector<int> discards = {};
    std::vector<int> remaining = {};
    std::vector<int> tops = {};
    std::vector<int> bottoms = {};
    int active_count = 0;
  };
  // Takes stored card kinds; false when they break an invariant of a composition.
  bool take_composition(const CardList& cards);
  // Takes stored piles for the composition held; false when they do not fit it.
  bool take_piles(Piles piles);
  // Every card back in the draw pile and none in play, keeping the composition.
  void deal_afresh();

  void calc_draw_counts();
  void calc_max_active();

  // Whether the state obeys every invariant of a deck; the reason in `why` when it does not.
  // Debug and sanitizer builds check it after every operation that changes the piles, and
  // stop the program when it fails; a composition being edited (copy_deck, add_new_card,
  // set_deck_default) has no piles and is not checked.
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
  void verify_after(const char* operation) const;
  void note_loaded(const std::filesystem::path& path, const DeckFile::Loaded& loaded) const;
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
  // Set while the file of this deck's name must not be written over (see load_config).
  bool keeps_file_ = false;
  std::unique_ptr<platform::Random> rando_;
  KeptCopyListener kept_copy_listener_;
  DeckKnowledge knowledge_;
};
