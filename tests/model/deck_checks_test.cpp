// What a deck says about itself: the loud stop of a debug build at a broken invariant, and the
// diagnostics of a file it could not use.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/deck.h"
#include "platform/diagnostics.h"
#include "tests/model/deck_fixture.h"

namespace {

// A deck whose plus-zero record counts one card more than its piles hold.
void break_counts(Deck& deck) {
  CardList cards = DeckData::common_deck();
  ASSERT_TRUE(deck.take_composition(cards));
  std::vector<int> remaining;
  for (const CardRecord& record : cards) remaining.push_back(record.count);
  remaining[6] -= 1;  // card id 6 is the common deck's plus zero
  ASSERT_FALSE(deck.take_piles({.remaining = remaining}));
}

TEST_F(DeckTest, ABrokenInvariantStopsADebugBuildAtTheOperation) {
  break_counts(deck_);
#ifdef NDEBUG
  deck_.draw_card();
  EXPECT_EQ(deck_.get_discard_count(), 1) << "release builds never check";
#else
  EXPECT_DEATH(deck_.draw_card(),
               "Deck::draw_card broke the deck's invariants: card id 6 has a "
               "count that does not match its piles");
#endif
}

class DeckDiagnosticsTest : public DeckTest {
 protected:
  DeckDiagnosticsTest() {
    platform::Diagnostics::set_listener(
        [this](std::string_view message) { notes_.emplace_back(message); });
  }
  ~DeckDiagnosticsTest() override { platform::Diagnostics::set_listener({}); }

  std::vector<std::string> notes_;
};

TEST_F(DeckDiagnosticsTest, AFileKeptAsideIsNotedWithWhatTheDeckBecame) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string note;  // the note's end; empty for no note
  };
  const std::string sound_kinds_broken_piles =
      R"({"DeckInfo":{"version":2,"deck":[[0,0,-1,-1],[0,1,-1,-1],[1,2,-1,-1],[1,3,-1,-1],)"
      R"([1,4,-1,-1],[5,5,-1,-1],[6,6,-1,-1],[5,7,-1,-1],[1,8,-1,-1]],"remaining":[1]}})";
  const Case cases[] = {
      {"not JSON", "{", "kept as lantern.cfg.bad; the deck starts from its default"},
      {"sound kinds", sound_kinds_broken_piles,
       "kept as lantern.cfg.bad; the deck keeps its card kinds"},
      {"no file", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notes_.clear();
    std::filesystem::remove(data_dir_.file("lantern.cfg"));
    std::filesystem::remove(data_dir_.file("lantern.cfg.bad"));
    if (!c.bytes.empty()) std::ofstream(data_dir_.file("lantern.cfg")) << c.bytes;
    deck_.load_config("lantern");
    if (c.note.empty()) {
      EXPECT_TRUE(notes_.empty());
      continue;
    }
    ASSERT_EQ(notes_.size(), 1u);
    EXPECT_EQ(notes_[0], "deck file " + data_dir_.file("lantern.cfg").string() +
                             " could not be used, " + c.note);
  }
  notes_.clear();
  deck_.load_config("lantern");
  EXPECT_TRUE(notes_.empty()) << "a sound file is nothing to note";
}

}  // namespace
