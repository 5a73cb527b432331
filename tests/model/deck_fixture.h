#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/deck.h"
#include "model/deck_data.h"
#include "platform/data_dir.h"
#include "platform/settings_file.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_data_dir.h"

inline constexpr int ACTIVE = DeckData::ACTIVE;

// The common deck (counts 0, 0, 1, 1, 1, 5, 6, 5, 1) followed by `extra` kinds.
inline CardList common_deck_plus(const CardList& extra = {}) {
  CardList cards = DeckData::common_deck();
  cards.insert(cards.end(), extra.begin(), extra.end());
  return cards;
}

// The common kinds with other counts.
inline CardList common_deck_counted(const std::vector<int>& counts) {
  CardList cards = DeckData::common_deck();
  for (std::size_t card_id = 0; card_id < counts.size(); ++card_id) {
    cards[card_id].count = counts[card_id];
  }
  return cards;
}

// A deck state named by its piles; the multiset holds every copy that no other pile holds.
// Curses and blesses in the discard pile were drawn, so their records no longer count them.
struct DeckSetup {
  CardList cards = DeckData::common_deck();
  std::vector<int> discards = {};
  std::vector<int> tops = {};
  std::vector<int> bottoms = {};
  int actives = 0;

  std::vector<int> remaining() const {
    std::vector<int> counts;
    for (const CardRecord& record : cards) counts.push_back(record.count);
    for (const std::vector<int>* pile : {&tops, &bottoms}) {
      for (int card_id : *pile) --counts[card_id];
    }
    for (int card_id : discards) {
      if (card_id > DeckData::DOUBLE_BLESS) --counts[card_id];
    }
    return counts;
  }
};

inline platform::SettingsFile deck_file_of(const DeckSetup& setup) {
  using Value = platform::SettingsFile::Value;
  Value records = Value::array();
  for (const CardRecord& record : setup.cards) {
    records.push_back(Value::array({record.count, record.main, record.left, record.right}));
  }
  platform::SettingsFile file;
  file.set("DeckInfo", "version", 2);
  file.set("DeckInfo", "deck", records);
  file.set("DeckInfo", "discards", setup.discards);
  file.set("DeckInfo", "remaining", setup.remaining());
  file.set("DeckInfo", "tops", setup.tops);
  file.set("DeckInfo", "bottoms", setup.bottoms);
  file.set("DeckInfo", "actives", setup.actives);
  return file;
}

inline void expect_sound(const Deck& deck) {
  std::string why;
  EXPECT_TRUE(deck.check_invariants(&why)) << why;
}

// A deck with the catalogue and a scripted generator, in a data folder of its own.
class DeckTest : public DataDirTest {
 protected:
  DeckTest() {
    data_.fill_in_decks();
    deck_.set_data(&data_);
    auto scripted = std::make_unique<ScriptedRandom>(std::deque<int>{});
    script_ = scripted.get();
    deck_.set_random(std::move(scripted));
  }

  // Gives the deck a state through its deck file, the way a stored deck comes back.
  void load(const DeckSetup& setup, const std::string& name = "monsters") {
    ASSERT_TRUE(deck_file_of(setup).save(*platform::data_file(name, ".cfg")));
    deck_.load_config(name);
    ASSERT_FALSE(data_dir_.has(name + ".cfg.bad")) << "the setup is not a consistent deck";
    ASSERT_EQ(deck_.get_discards(), setup.discards);
  }

  // Scripts the generator so that the next pick from the multiset is `card_id`.
  void pick_next(int card_id) {
    int before = 0;
    for (int id = 0; id < card_id; ++id) before += deck_.get_remaining()[id];
    script_->push(before + 1);
  }

  DeckData data_;
  Deck deck_;
  ScriptedRandom* script_ = nullptr;
};
