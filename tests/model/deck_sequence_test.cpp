/*
 * Drives decks through long random sequences of operations and checks their invariants after every
 * step. A seeded Chooser picks an operation by weight and its arguments, run_operation applies it,
 * and some operations compare the result with an expectation worked out beforehand. At intervals
 * the deck is also saved, loaded into a fresh deck and compared through Snapshot. The same seed
 * feeds the Chooser and the deck's own generator, which stay separate objects.
 */
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model/deck.h"
#include "model/tables/effects.h"
#include "tests/model/deck_fixture.h"

namespace {

constexpr int OPERATIONS_PER_DECK = 3000;
// Steps 97, 194 and so on up to 2910 are checked, which gives 30 round trips in 3000 steps.
constexpr int ROUND_TRIP_EVERY = 97;

// Holds records by value, so later changes to the deck do not reach it. The deck's name is not
// part of the comparison.
struct Snapshot {
  CardList cards;
  std::vector<int> remaining, tops, bottoms, discards, draw_counts;
  int active_count, max_active;

  explicit Snapshot(const Deck& deck)
      : remaining(deck.get_remaining()),
        tops(deck.get_tops()),
        bottoms(deck.get_bottoms()),
        discards(deck.get_discards()),
        draw_counts(deck.get_draw_counts()),
        active_count(deck.get_active_count()),
        max_active(deck.get_max_active()) {
    for (int card_id = 0; card_id < deck.get_card_data_count(); ++card_id) {
      cards.push_back(*deck.get_card(card_id));
    }
  }
  bool operator==(const Snapshot&) const = default;
};

// Random choices of the test itself, apart from the deck's own generator.
class Chooser {
 public:
  explicit Chooser(unsigned seed) : engine_(seed) {}
  // Both ends are included and low must not exceed high. The standard leaves the distribution's
  // algorithm open, so a seed may give another sequence with another standard library.
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool chance(int percent) { return between(1, 100) <= percent; }

 private:
  std::mt19937 engine_;
};

// Counts raised and lowered, character kinds marked for deletion, new kinds appended (some of
// them active, some marked at once): every edit the editor can hand back.
CardList edit_composition(Deck& edited, Chooser& choose) {
  for (int card_id = 0; card_id < edited.get_card_data_count(); ++card_id) {
    if (!choose.chance(30)) continue;
    CardRecord& record = *edited.get_card(card_id);
    // Common kinds cannot be deleted, so -1 is offered only from COMMON_SIZE upwards. A custom
    // kind with count 2 gets a value from -1 to 4.
    const int lowest = card_id < DeckData::COMMON_SIZE ? 0 : -1;
    record.count = choose.between(lowest, record.count + 2);
  }
  for (int added = choose.between(0, 2); added > 0; --added) {
    const int main =
        choose.chance(30) ? ACTIVE : choose.between(DeckData::MAIN_MIN, effect::BRITTLE);
    // Values in a braced list are evaluated left to right, so the two choices use up the engine in
    // a fixed order and a seed stays repeatable.
    edited.add_new_card({choose.between(-1, 3), main, choose.between(-1, effect::REGEN_SELF), -1});
  }
  // The expected composition keeps id order and drops only negative counts; a kind with count 0
  // survives. It is taken from the edited copy, before reconcile_decks sees it.
  CardList survivors;
  for (int card_id = 0; card_id < edited.get_card_data_count(); ++card_id) {
    if (edited.get_card(card_id)->count >= 0) survivors.push_back(*edited.get_card(card_id));
  }
  return survivors;
}

void expect_reconciled(Deck& deck, Chooser& choose) {
  Deck edited;
  edited.copy_deck(deck);
  const CardList survivors = edit_composition(edited, choose);
  deck.reconcile_decks(edited);
  EXPECT_EQ(Snapshot(deck).cards, survivors) << "the edited counts are taken over";
}

void expect_draw(Deck& deck) {
  const int draw_count = deck.get_draw_count();
  const int discards = deck.get_discard_count();
  deck.draw_card();
  // An empty draw pile must leave both counts as they were.
  const int drawn = draw_count > 0 ? 1 : 0;
  EXPECT_EQ(deck.get_draw_count(), draw_count - drawn);
  EXPECT_EQ(deck.get_discard_count(), discards + drawn);
}

// The deck must have a name, which is dereferenced here. A failed ASSERT leaves only this
// function, so the calling loop goes on.
void expect_round_trip(const Deck& deck, const TempDataDir& data_dir) {
  ASSERT_TRUE(deck.save_config());
  Deck stored;
  stored.load_config(*deck.get_name());
  ASSERT_FALSE(data_dir.has(*deck.get_name() + ".cfg.bad"));
  EXPECT_TRUE(Snapshot(stored) == Snapshot(deck)) << "the file holds the whole state";
}

void run_operation(Deck& deck, Chooser& choose, int operation) {
  const int discards = deck.get_discard_count();
  switch (operation) {
    case 0:
      expect_draw(deck);
      break;
    case 1:
      deck.shuffle(0);
      break;
    case 2:
      // The ranges here and below reach one past the valid values on purpose of testing the edges:
      // -1 and discards + 1 for a shuffle, 0 and discards + 1 for the puts.
      deck.shuffle(choose.between(-1, discards + 1));
      break;
    case 3:
      deck.undo_discard();
      break;
    case 4:
      deck.put_on_top(choose.between(0, discards + 1));
      break;
    case 5:
      deck.put_on_bottom(choose.between(0, discards + 1));
      break;
    case 6:
      deck.add_card(choose.between(-1, deck.get_card_data_count()));
      break;
    case 7:
      deck.add_card_top_sixth(choose.between(0, 1));
      break;
    case 8:
      deck.set_active_count(choose.between(-1, deck.get_max_active() + 2));
      break;
    case 9:
      expect_reconciled(deck, choose);
      break;
    case 10: {
      // The perk flow: a composition rebuilt from ticks, then a full shuffle.
      Deck rebuilt;
      rebuilt.copy_deck(deck);
      for (int card_id = 0; card_id < rebuilt.get_card_data_count(); ++card_id) {
        if (choose.chance(30)) rebuilt.get_card(card_id)->count = choose.between(0, 3);
      }
      // copy_deck replaces only the composition, so the piles do not match the new counts until
      // shuffle(0) has rebuilt them.
      deck.copy_deck(rebuilt);
      deck.shuffle(0);
      break;
    }
  }
}

// Draws dominate, as in play; every other operation comes often enough to meet every state.
int choose_operation(Chooser& choose) {
  static constexpr int WEIGHTS[] = {40, 5, 6, 8, 6, 6, 5, 4, 6, 6, 2};
  // 94 is the sum of the weights and must change with them. A pick of 43 becomes 3 after the first
  // weight and -2 after the second, so operation 1 is chosen; 94 reaches exactly 0 at operation
  // 10.
  int pick = choose.between(1, 94);
  for (int operation = 0; operation < 11; ++operation) {
    if ((pick -= WEIGHTS[operation]) <= 0) return operation;
  }
  return 0;
}

struct SequenceCase {
  const char* deck_name;
  unsigned seed;
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
  *out << c.deck_name;
}

class DeckSequenceTest : public DataDirTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(DeckSequenceTest, EveryOperationKeepsTheDeckSound) {
  // Declared before the deck, which is given its address, so it is destroyed after it.
  DeckData data;
  data.fill_in_decks();
  Deck deck;
  deck.set_data(&data);
  deck.set_random(std::make_unique<platform::Random>(GetParam().seed));
  Chooser choose(GetParam().seed);

  deck.load_config(GetParam().deck_name);
  expect_sound(deck);
  for (int step = 1; step <= OPERATIONS_PER_DECK; ++step) {
    const int operation = choose_operation(choose);
    run_operation(deck, choose, operation);
    std::string why;
    // ASSERT ends the sequence at the first broken step, since later steps would only build on a
    // broken state.
    ASSERT_TRUE(deck.check_invariants(&why))
        << "step " << step << ", operation " << operation << ": " << why;
    if (step % ROUND_TRIP_EVERY == 0) expect_round_trip(deck, data_dir_);
  }
}

INSTANTIATE_TEST_SUITE_P(Decks, DeckSequenceTest,
                         ::testing::Values(SequenceCase{"monsters", 1}, SequenceCase{"lantern", 2},
                                           SequenceCase{"qv_crown", 3}, SequenceCase{"tower", 4},
                                           SequenceCase{"web", 5}));

}  // namespace
