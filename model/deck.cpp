/*
 * Keeps a deck as a list of card kinds and the piles their copies lie in, and moves copies as
 * cards are drawn, returned, shuffled and edited. A card id indexes deck_ and the parallel
 * remaining_ and draw_counts_. The draw pile runs from the back of tops_ through the unordered
 * multiset remaining_ to the queue bottoms_; discards_ has its newest card at the back.
 * draw_counts_ and max_active_ are derived from the piles, so code that moves a card must update
 * them too.
 */
#include "model/deck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/deck_data.h"
#include "model/deck_file.h"
#include "model/tables/effects.h"
#include "platform/diagnostics.h"
#include "platform/save_monitor.h"

namespace {

// The sixth card to come is preceded by five others.
constexpr int CARDS_BEFORE_SIXTH = 5;

// Ours, in a folder of its own beside the deck files: what the player was not shown.
std::optional<std::filesystem::path> knowledge_file(std::string_view name) {
  const auto deck_path = DeckFile::of_deck(name);
  if (!deck_path) return std::nullopt;
  return deck_path->parent_path() / DeckKnowledge::FOLDER / deck_path->filename();
}

bool is_effect(int effect) {
  return effect >= 0 && effect < EFFECT_COUNT;
}
bool is_side_icon(int effect) {
  return effect == -1 || is_effect(effect);
}

bool fail(std::string* why, std::string reason) {
  if (why != nullptr) *why = std::move(reason);
  return false;
}

bool fail_at(std::string* why, std::size_t card_id, std::string_view reason) {
  return fail(why, "card id " + std::to_string(card_id) + " " + std::string(reason));
}

}  // namespace

Deck::Deck() = default;
Deck::~Deck() = default;

// Keeps the pointer, not a copy, so the data must outlive the deck. The generator is replaced as
// well, so one handed to set_random before this call is lost.
void Deck::set_data(const DeckData* data) {
  deck_data_ = data;
  rando_ = std::make_unique<platform::Random>();
}

void Deck::set_random(std::unique_ptr<platform::Random> rando) {
  rando_ = std::move(rando);
}

platform::Random& Deck::random() {
  if (!rando_) rando_ = std::make_unique<platform::Random>();
  return *rando_;
}

CardList Deck::default_composition(std::optional<std::string_view> deck_name) const {
  return deck_data_ != nullptr ? deck_data_->make_default_deck(deck_name) : DeckData::common_deck();
}

// Replaces the records and nothing else: the piles still describe the old composition until
// shuffle or take_piles sets them anew.
void Deck::set_composition(const CardList& cards) {
  deck_.clear();
  deck_.reserve(cards.size());
  for (const CardRecord& record : cards) deck_.push_back(std::make_unique<CardRecord>(record));
}

bool Deck::is_card_id(int card_id) const {
  return card_id >= 0 && card_id < static_cast<int>(deck_.size());
}

// A composition copied or set from a default has no piles until it is shuffled.
bool Deck::has_piles_for(int card_id) const {
  return is_card_id(card_id) && card_id < static_cast<int>(remaining_.size()) &&
         card_id < static_cast<int>(draw_counts_.size());
}

bool Deck::is_active_card(int card_id) const {
  return is_card_id(card_id) && DeckData::is_active(deck_[card_id]->main);
}

// Deck file -----------------------------------------------------------------------------------

void Deck::load_config(std::string_view icon_name) {
  name_ = std::string(icon_name);
  keeps_file_ = false;
  const auto path = DeckFile::of_deck(icon_name);
  if (!path) {
    load_default();
    return;
  }
  const DeckFile::Loaded loaded = DeckFile(*path).load(*this);
  // Has to be set before the save below: save_config refuses to write while it is true, which
  // protects a file that could be neither used nor moved aside.
  keeps_file_ = loaded.keeps_file;
  note_loaded(*path, loaded);
  if (loaded.read == DeckFile::Read::WHOLE) {
    if (const auto known = knowledge_file(icon_name)) knowledge_.load(*known, *this);
  }
  if (loaded.changed) save_config();
  if (loaded.kept_as && kept_copy_listener_) {
    kept_copy_listener_({*name_, loaded.kept_as->filename().string(), loaded.composition_kept});
  }
  verify_after("load_config");
}

void Deck::note_loaded(const std::filesystem::path& path, const DeckFile::Loaded& loaded) const {
  if (loaded.kept_as) {
    platform::Diagnostics::note(
        "deck file " + path.string() + " could not be used, kept as " +
        loaded.kept_as->filename().string() + "; the deck " +
        (loaded.composition_kept ? "keeps its card kinds" : "starts from its default"));
  } else if (loaded.keeps_file) {
    platform::Diagnostics::note("deck file " + path.string() +
                                (loaded.read == DeckFile::Read::UNREADABLE
                                     ? " cannot be read"
                                     : " could not be used nor moved aside") +
                                "; it is left as it is and not written over");
  }
}

bool Deck::read_config(std::string_view icon_name) {
  name_ = std::string(icon_name);
  // A deck that could not be read is not to be used, so it is not held to the invariants.
  if (!read_file(icon_name)) return false;
  if (const auto known = knowledge_file(icon_name)) knowledge_.load(*known, *this);
  verify_after("read_config");
  return true;
}

Deck::FileUse Deck::file_use(std::string_view icon_name) const {
  const auto path = DeckFile::of_deck(icon_name);
  if (!path) return FileUse::MISSING;
  Deck scratch;
  scratch.deck_data_ = deck_data_;
  switch (DeckFile(*path).read(scratch)) {
    case DeckFile::Read::MISSING:
      return FileUse::MISSING;
    case DeckFile::Read::UNREADABLE:
      return FileUse::LEFT_ALONE;
    case DeckFile::Read::BROKEN:
      return FileUse::DEFAULT_DEALT;
    case DeckFile::Read::COMPOSITION:
      return FileUse::COMPOSITION_KEPT;
    case DeckFile::Read::WHOLE:
      break;
  }
  return FileUse::WHOLE;
}

bool Deck::read_file(std::string_view icon_name) {
  const auto path = DeckFile::of_deck(icon_name);
  return path && DeckFile(*path).read(*this) == DeckFile::Read::WHOLE;
}

bool Deck::take_composition(const CardList& cards) {
  set_composition(cards);
  return composition_is_sound(nullptr);
}

// Needs the composition in place first, since counting active cards looks up each id's record.
// Both derived counts skip ids outside the composition, so damaged piles get as far as
// piles_are_sound, which turns them down.
bool Deck::take_piles(Piles piles) {
  discards_ = std::move(piles.discards);
  remaining_ = std::move(piles.remaining);
  tops_ = std::move(piles.tops);
  bottoms_ = std::move(piles.bottoms);
  knowledge_.know_all();
  active_count_ = piles.active_count;
  calc_draw_counts();
  calc_max_active();
  return piles_are_sound(nullptr);
}

bool Deck::save_config() const {
  if (!name_) return false;
  const auto path = DeckFile::of_deck(*name_);
  if (!path) return false;
  // A file that must be left alone counts as a failed save, and the monitor is told, so the
  // refusal does not pass silently.
  if (keeps_file_) {
    platform::SaveMonitor::report(*path, false);
    return false;
  }
  const bool saved = DeckFile(*path).write(*this);
  if (const auto known = knowledge_file(*name_)) knowledge_.save(*known);
  return saved;
}

// Answers as load_config would: a file that would be replaced by a fresh default deck needs no
// shuffle.
bool Deck::needs_shuffle_file(std::string_view icon_name) const {
  Deck stored;
  if (!stored.read_file(icon_name)) return false;
  const auto& discards = stored.discards_;
  return std::any_of(discards.begin(), discards.end(), [](int card_id) {
    return card_id == DeckData::NULL_CARD || card_id == DeckData::DOUBLE;
  });
}

void Deck::load_default() {
  reset_to_default();
  save_config();
}

void Deck::reset_to_default() {
  active_count_ = 0;
  set_composition(default_composition(name_));
  shuffle(0);
  verify_after("reset_to_default");
}

void Deck::deal_afresh() {
  // Deals the present composition, not the default one. Curses and blesses drawn earlier have
  // already left their records' counts, so they do not come back. With no active cards in play,
  // the shuffle holds none back.
  active_count_ = 0;
  shuffle(0);
  verify_after("deal_afresh");
}

void Deck::load_empty_deck() {
  // Without a name, save_config returns false before it touches a file.
  name_.reset();
  keeps_file_ = false;
  set_composition(default_composition(std::nullopt));
  shuffle(0);
  verify_after("load_empty_deck");
}

void Deck::set_deck_default(std::string_view in_name) {
  name_ = std::string(in_name);
  set_composition(default_composition(in_name));
}

// Reading -------------------------------------------------------------------------------------

int Deck::get_remaining_count() const {
  int total = 0;
  for (int count : remaining_) total += count;
  return total;
}

int Deck::get_draw_count() const {
  return get_remaining_count() + static_cast<int>(tops_.size() + bottoms_.size());
}

CardRecord* Deck::get_card(int index) {
  return is_card_id(index) ? deck_[index].get() : nullptr;
}

const CardRecord* Deck::get_card(int index) const {
  return is_card_id(index) ? deck_[index].get() : nullptr;
}

// Discards are counted from 1 at the front of discards_, so with three discards index 3 is the
// newest. An index outside the pile gives null.
CardRecord* Deck::get_discard_card(int discard_index) {
  if (discard_index < 1 || discard_index > get_discard_count()) return nullptr;
  return get_card(discards_[discard_index - 1]);
}

const CardRecord* Deck::get_discard_card(int discard_index) const {
  if (discard_index < 1 || discard_index > get_discard_count()) return nullptr;
  return get_card(discards_[discard_index - 1]);
}

// Drawing -------------------------------------------------------------------------------------

int Deck::choose_remaining_card() {
  // Each copy in the multiset weighs the same: r walks down the counts until it falls inside one.
  // With counts {2, 0, 3} and r = 4, the first kind leaves r = 2, the empty kind is passed over
  // and card id 2 is chosen.
  const int total = get_remaining_count();
  if (total <= 0) return -1;
  int r = random().uniform(1, total);
  for (std::size_t card_id = 0; card_id < remaining_.size(); ++card_id) {
    if (r <= remaining_[card_id]) return static_cast<int>(card_id);
    r -= remaining_[card_id];
  }
  return -1;
}

// Leaves draw_counts_ alone: draw_card lowers that itself, while add_card_top_sixth moves the copy
// to tops_, where it still counts.
int Deck::draw_remaining_card() {
  const int card_id = choose_remaining_card();
  if (card_id >= 0) --remaining_[card_id];
  return card_id;
}

// The next card is at the back of tops_ but at the front of bottoms_, which is reached when the
// multiset has run out. An empty draw pile gives -1, which draw_card ignores.
int Deck::take_next_card() {
  if (!tops_.empty()) {
    const int card_id = tops_.back();
    tops_.pop_back();
    return card_id;
  }
  if (const int card_id = draw_remaining_card(); card_id >= 0) return card_id;
  if (!bottoms_.empty()) {
    const int card_id = bottoms_.front();
    bottoms_.erase(bottoms_.begin());
    return card_id;
  }
  return -1;
}

void Deck::draw_card() {
  const int card_id = take_next_card();
  if (!has_piles_for(card_id)) return;
  knowledge_.drew(card_id, *this);
  --draw_counts_[card_id];
  discards_.push_back(card_id);
  // A drawn curse or bless leaves the composition until it is returned to the draw pile.
  if (card_id <= DeckData::DOUBLE_BLESS) --deck_[card_id]->count;
  if (is_active_card(card_id)) {
    ++max_active_;
    ++active_count_;
  }
  verify_after("draw_card");
}

// The record's count, the multiset and the draw count rise together; leaving one out breaks the
// balance piles_are_sound checks. The new copy has no fixed place in the draw pile.
void Deck::add_card(int card_id) {
  if (!has_piles_for(card_id)) return;
  ++deck_[card_id]->count;
  ++remaining_[card_id];
  ++draw_counts_[card_id];
  verify_after("add_card");
}

// The caller must have checked has_piles_for, and must itself put the id into tops_ or bottoms_
// before the invariants are next verified.
void Deck::add_card_outside_multiset(int card_id) {
  ++deck_[card_id]->count;
  ++draw_counts_[card_id];
}

void Deck::set_active_count(int count) {
  if (change_active_count(count)) save_config();
}

bool Deck::change_active_count(int count) {
  // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
  // allow. With two active discards a request for 5 becomes 2.
  const int clamped = std::clamp(count, 0, std::max(max_active_, 0));
  if (clamped == active_count_) return false;
  active_count_ = clamped;
  verify_after("set_active_count");
  return true;
}

// Shuffling and returning ---------------------------------------------------------------------

void Deck::shuffle(int index) {
  knowledge_.know_all();
  tops_.clear();
  bottoms_.clear();
  remaining_.resize(deck_.size());
  for (std::size_t card_id = 0; card_id < deck_.size(); ++card_id) {
    // The count covers the draw pile and, except for curses and blesses, the discards too, so
    // filling from it gathers those copies again. A drawn curse or bless is no longer counted, so
    // it drops out of the deck once its discard is cleared.
    remaining_[card_id] = deck_[card_id]->count;
  }
  // An index from 1 to one less than the discard count returns that many of the oldest discards:
  // with five discards, 2 returns two and keeps three. Any other index returns them all.
  if (index < 1 || index >= get_discard_count()) {
    discards_.clear();
  } else {
    discards_.erase(discards_.begin(), discards_.begin() + index);
    // Kept curses and blesses left the composition when drawn, so they hold no copy to take.
    for (int card_id : discards_) {
      if (card_id > DeckData::DOUBLE_BLESS && is_card_id(card_id)) --remaining_[card_id];
    }
  }
  // The order matters: holding cards back compares active_count_ with the fresh max_active_ and
  // picks cards by the fresh draw counts.
  calc_draw_counts();
  calc_max_active();
  hold_back_active_cards();
  verify_after("shuffle");
}

// Active cards still in play stay on the table through a shuffle; the lowest card ids go first.
void Deck::hold_back_active_cards() {
  // active_count_ outlives the shuffle while max_active_ has just been recounted, so the
  // difference is how many cards in play lost their place among the discards. With 2 in play and 1
  // active discard kept, one card is held back; a zero or negative difference does nothing.
  const int held_back = active_count_ - max_active_;
  for (int repetition = 0; repetition < held_back; ++repetition) {
    int found = -1;
    for (std::size_t card_id = 0; card_id < deck_.size() && found < 0; ++card_id) {
      if (draw_counts_[card_id] > 0 && is_active_card(static_cast<int>(card_id))) {
        found = static_cast<int>(card_id);
      }
    }
    if (found < 0) return;
    --draw_counts_[found];
    --remaining_[found];
    discards_.insert(discards_.begin(), found);
    ++max_active_;
  }
}

// Tells whether returning the first `index` discards would take up a card still in play; an index
// below 1 stands for all of them. The newest active discards are taken to be the ones in play: if
// 3 are active and 2 of them would return, 1 stays, so an active_count_ of 2 gives true and 1
// gives false.
bool Deck::has_active(int index) const {
  if (index < 1) return active_count_ > 0;
  const int returned = std::min(index, get_discard_count());
  const auto returned_actives =
      std::count_if(discards_.begin(), discards_.begin() + returned,
                    [this](int card_id) { return is_active_card(card_id); });
  return active_count_ > max_active_ - static_cast<int>(returned_actives);
}

// The index counts from 1 and must be in range, which the callers check. max_active_ still
// includes the card until count_returned_card runs.
int Deck::take_discard(int discard_index) {
  const int card_id = discards_[discard_index - 1];
  discards_.erase(discards_.begin() + (discard_index - 1));
  return card_id;
}

// Reverses the counting done by draw_card; putting the id into tops_, bottoms_ or the multiset is
// the caller's part. A curse or bless gets back the copy its record lost when drawn.
void Deck::count_returned_card(int card_id) {
  if (!has_piles_for(card_id)) return;
  ++draw_counts_[card_id];
  if (card_id <= DeckData::DOUBLE_BLESS) ++deck_[card_id]->count;
  if (is_active_card(card_id)) {
    --max_active_;
    if (active_count_ > 0) --active_count_;
  }
}

void Deck::undo_discard() {
  if (discards_.empty()) return;
  const int card_id = take_discard(get_discard_count());
  knowledge_.will_return_at_random(card_id, *this);
  const int tops = static_cast<int>(tops_.size());
  const int bottoms = static_cast<int>(bottoms_.size());
  // The returning card is not yet part of the draw pile, so n cards offer places 0 to n. With one
  // top, one bottom and three in the multiset, place 0 goes into tops_, 1 into bottoms_ and 2 to 5
  // into the multiset, where no exact place is kept.
  const int place = random().uniform(0, get_draw_count());
  if (place < tops) {
    tops_.insert(tops_.begin() + place, card_id);
  } else if (place < tops + bottoms) {
    bottoms_.insert(bottoms_.begin() + (place - tops), card_id);
  } else if (has_piles_for(card_id)) {
    ++remaining_[card_id];
  }
  count_returned_card(card_id);
  knowledge_.settle(*this);
  verify_after("undo_discard");
}

// take_next_card looks at the back of tops_ first, so this card is the next one drawn. An index
// outside the discard pile changes nothing.
void Deck::put_on_top(int index) {
  if (index < 1 || index > get_discard_count()) return;
  const int card_id = take_discard(index);
  tops_.push_back(card_id);
  count_returned_card(card_id);
  knowledge_.put_on_top(card_id, *this);
  verify_after("put_on_top");
}

// The back of bottoms_ is reached after the rest of the draw pile, so the card comes last until
// another is put below it.
void Deck::put_on_bottom(int index) {
  if (index < 1 || index > get_discard_count()) return;
  const int card_id = take_discard(index);
  bottoms_.push_back(card_id);
  count_returned_card(card_id);
  knowledge_.put_on_bottom(card_id, *this);
  verify_after("put_on_bottom");
}

void Deck::add_card_top_sixth(int card_id) {
  if (!has_piles_for(card_id)) return;
  knowledge_.will_place_sixth(card_id, *this);
  // Fewer than five cards ahead of bottoms_ means the sixth place lies within that queue. With one
  // top, two in the multiset and four bottoms, `place` is 2, so 1 + 2 + 2 = 5 cards come first. In
  // a shorter draw pile the card goes to the very end.
  const int before_bottoms = get_remaining_count() + static_cast<int>(tops_.size());
  if (before_bottoms < CARDS_BEFORE_SIXTH) {
    const int place =
        std::min(CARDS_BEFORE_SIXTH - before_bottoms, static_cast<int>(bottoms_.size()));
    add_card_outside_multiset(card_id);
    bottoms_.insert(bottoms_.begin() + place, card_id);
    knowledge_.settle(*this);
    verify_after("add_card_top_sixth");
    return;
  }
  // Cards moved from the multiset keep their draw counts: they stay in the draw pile.
  while (static_cast<int>(tops_.size()) < CARDS_BEFORE_SIXTH) {
    const int moved = draw_remaining_card();
    if (moved < 0) break;
    // Moved cards go under the existing tops, which still come first. With two tops, three are
    // moved beneath them and the new card goes beneath those, five deep.
    tops_.insert(tops_.begin(), moved);
  }
  add_card_outside_multiset(card_id);
  tops_.insert(tops_.begin(), card_id);
  knowledge_.settle(*this);
  verify_after("add_card_top_sixth");
}

// Compositions --------------------------------------------------------------------------------

void Deck::copy_deck(const Deck& deck_in) {
  // Clearing the records first would destroy the source when a deck is copied onto itself.
  if (&deck_in == this) return;
  deck_.clear();
  deck_.reserve(deck_in.deck_.size());
  for (const auto& record : deck_in.deck_) deck_.push_back(std::make_unique<CardRecord>(*record));
}

// The three lists must already be equally long, so that each push lands on the same card id.
void Deck::add_new_card(const CardRecord& card_data) {
  deck_.push_back(std::make_unique<CardRecord>(card_data));
  remaining_.push_back(card_data.count);
  draw_counts_.push_back(card_data.count);
}

// Brings a deck in play to the edited counts without a shuffle. Counts are taken over first, then
// copies outside the multiset are trimmed to fit, then the gaps of deleted kinds are closed and
// the derived counts redone. Kinds are matched by card id alone, so the edited deck must keep the
// old ids and list new kinds after them.
void Deck::reconcile_decks(const Deck& edited_deck) {
  const std::size_t old_size = deck_.size();
  const std::size_t new_size = std::max(old_size, edited_deck.deck_.size());
  remaining_.resize(old_size);
  // The common kinds give every deck its special card ids, so they are never deleted; a kind
  // missing from the edit keeps its count.
  const auto edited_count = [&](std::size_t card_id) {
    const int count = card_id < edited_deck.deck_.size() ? edited_deck.deck_[card_id]->count
                                                         : deck_[card_id]->count;
    return card_id < static_cast<std::size_t>(DeckData::COMMON_SIZE) ? std::max(count, 0) : count;
  };

  // new_ids holds each kind's id once the gaps are closed, -1 for a deleted kind; allowances holds
  // how many copies may lie outside the multiset.
  std::vector<int> new_ids(new_size, -1);
  std::vector<int> allowances(new_size, 0);
  int next_id = 0;
  for (std::size_t card_id = 0; card_id < new_size; ++card_id) {
    const int count = edited_count(card_id);
    if (count >= 0) new_ids[card_id] = next_id++;
    if (card_id >= old_size) {
      deck_.push_back(std::make_unique<CardRecord>(*edited_deck.deck_[card_id]));
      remaining_.push_back(std::max(count, 0));
      continue;
    }
    deck_[card_id]->count = count;
    // The multiset keeps its copies first. A count of 4 with 3 in the multiset allows 1 elsewhere,
    // so of one top and two discards the top stays and both discards go. A multiset larger than
    // the count is cut down and allows nothing elsewhere; a deleted kind, at -1, goes this way
    // even when its multiset is empty.
    if (remaining_[card_id] > count) {
      remaining_[card_id] = std::max(count, 0);
    } else {
      allowances[card_id] = count - remaining_[card_id];
    }
  }

  // Copies outside the multiset stay while their kind allows them, in the order top stack,
  // bottom queue, discard pile; the survivors take their kind's new card id. Drawn curses and
  // blesses are no longer counted by their records, so none of them stays in the discard pile:
  // a raised count puts its new copies into the multiset instead of adopting them, which would
  // count them twice once they return to the draw pile.
  const auto keep_allowed = [&](std::vector<int>& pile, int lowest_counted) {
    // Survivors are packed to the front of the same list; `kept` cannot pass the read position, so
    // no unread id is overwritten.
    std::size_t kept = 0;
    for (int card_id : pile) {
      if (card_id < lowest_counted || card_id >= static_cast<int>(old_size)) continue;
      if (allowances[card_id] < 1) continue;
      --allowances[card_id];
      pile[kept++] = new_ids[card_id];
    }
    pile.resize(kept);
  };
  keep_allowed(tops_, 0);
  keep_allowed(bottoms_, 0);
  keep_allowed(discards_, DeckData::DOUBLE_BLESS + 1);

  for (std::size_t card_id = 0; card_id < new_size; ++card_id) {
    // Allowance the piles did not use becomes copies in the multiset. Raising a count from 6 to 8
    // with 3 remaining and 3 elsewhere leaves 2, so 5 remain.
    remaining_[card_id] += allowances[card_id];
    const int new_id = new_ids[card_id];
    if (new_id < 0 || new_id == static_cast<int>(card_id)) continue;
    // Ids move down, never up, so the slot written here has already been dealt with.
    deck_[new_id] = std::move(deck_[card_id]);
    remaining_[new_id] = remaining_[card_id];
  }
  deck_.resize(next_id);
  remaining_.resize(next_id);

  calc_draw_counts();
  calc_max_active();
  active_count_ = std::min(active_count_, max_active_);
  // Card ids may have moved: what the player was not shown can no longer be told apart.
  knowledge_.know_all();
  verify_after("reconcile_decks");
}

// Built anew from the piles. Ids outside the list are skipped, because take_piles runs this before
// its piles have been checked.
void Deck::calc_draw_counts() {
  draw_counts_ = remaining_;
  for (const std::vector<int>* pile : {&tops_, &bottoms_}) {
    for (int card_id : *pile) {
      if (card_id >= 0 && card_id < static_cast<int>(draw_counts_.size())) ++draw_counts_[card_id];
    }
  }
}

void Deck::calc_max_active() {
  max_active_ = static_cast<int>(std::count_if(
      discards_.begin(), discards_.end(), [this](int card_id) { return is_active_card(card_id); }));
}

// Invariants ----------------------------------------------------------------------------------

bool Deck::same_state_as(const Deck& other) const {
  // Records are compared by value, since each deck owns its own. draw_counts_ and max_active_ are
  // left out because they follow from the piles; name and knowledge are not compared either.
  const auto same_record = [](const std::unique_ptr<CardRecord>& a,
                              const std::unique_ptr<CardRecord>& b) { return *a == *b; };
  return std::equal(deck_.begin(), deck_.end(), other.deck_.begin(), other.deck_.end(),
                    same_record) &&
         remaining_ == other.remaining_ && tops_ == other.tops_ && bottoms_ == other.bottoms_ &&
         discards_ == other.discards_ && active_count_ == other.active_count_;
}

// Debug and sanitizer builds stop at the operation that broke the deck, not at a later symptom
// of it; release builds never check.
void Deck::verify_after(const char* operation) const {
#ifdef NDEBUG
  (void)operation;
#else
  std::string why;
  if (check_invariants(&why)) return;
  std::fprintf(stderr, "brevask: Deck::%s broke the deck's invariants: %s\n", operation,
               why.c_str());
  std::abort();
#endif
}

bool Deck::check_invariants(std::string* why) const {
  return composition_is_sound(why) && piles_are_sound(why);
}

bool Deck::composition_is_sound(std::string* why) const {
  if (deck_.size() < static_cast<std::size_t>(DeckData::COMMON_SIZE)) {
    return fail(why, "the composition lacks the common card kinds");
  }
  for (std::size_t card_id = 0; card_id < deck_.size(); ++card_id) {
    const CardRecord& record = *deck_[card_id];
    // For the common kinds the card id equals the main effect, which is what lets other methods
    // compare ids with constants such as DeckData::DOUBLE_BLESS.
    if (card_id < static_cast<std::size_t>(DeckData::COMMON_SIZE) &&
        record.main != static_cast<int>(card_id)) {
      return fail_at(why, card_id, "is not its common card kind");
    }
    if (!is_effect(record.main) || !is_side_icon(record.left) || !is_side_icon(record.right)) {
      return fail_at(why, card_id, "has an effect outside the effect list");
    }
    if (record.count < 0) return fail_at(why, card_id, "has a negative count");
  }
  return true;
}

bool Deck::piles_are_sound(std::string* why) const {
  const std::size_t size = deck_.size();
  if (remaining_.size() != size || draw_counts_.size() != size) {
    return fail(why, "remaining or draw_counts does not have one entry per card kind");
  }
  std::vector<std::int64_t> ordered(size, 0);
  std::vector<std::int64_t> discarded(size, 0);
  const std::pair<const char*, const std::vector<int>*> piles[] = {
      {"tops", &tops_}, {"bottoms", &bottoms_}, {"discards", &discards_}};
  for (const auto& [pile_name, pile] : piles) {
    for (int card_id : *pile) {
      if (!is_card_id(card_id)) {
        return fail(why, "card id " + std::to_string(card_id) + " in " + pile_name +
                             " is outside the composition");
      }
      auto& occurrences = pile == &discards_ ? discarded : ordered;
      ++occurrences[card_id];
    }
  }
  for (std::size_t card_id = 0; card_id < size; ++card_id) {
    if (remaining_[card_id] < 0) return fail_at(why, card_id, "has a negative remaining entry");
    if (draw_counts_[card_id] != remaining_[card_id] + ordered[card_id]) {
      return fail_at(why, card_id, "has a draw count that does not match its draw pile");
    }
    // A drawn curse or bless leaves its record, so its discards are not counted.
    const bool leaves_when_drawn = card_id <= static_cast<std::size_t>(DeckData::DOUBLE_BLESS);
    // A kind with 3 in the multiset, 1 on top and 2 discarded must have a count of 6; a curse with
    // 1 still to draw and 1 discarded must have a count of 1.
    const std::int64_t counted_copies =
        draw_counts_[card_id] + (leaves_when_drawn ? 0 : discarded[card_id]);
    const bool counted = deck_[card_id]->count == counted_copies;
    if (!counted) return fail_at(why, card_id, "has a count that does not match its piles");
  }
  if (max_active_ != std::count_if(discards_.begin(), discards_.end(),
                                   [this](int card_id) { return is_active_card(card_id); })) {
    return fail(why, "max_active does not count the active discards");
  }
  // active_count may exceed max_active after a shuffle that could not hold enough cards back.
  if (active_count_ < 0) return fail(why, "active_count is negative");
  return true;
}
