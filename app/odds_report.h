#pragma once

#include <iosfwd>
#include <string_view>

#include <nlohmann/json.hpp>

class DeckOdds;

// `brevask --odds DECKNAME [--attack A]`: the odds of the next attack of a deck as stored in
// the data folder, printed as JSON. It reads files only: a deck that has no file yet is shown
// as the app would first deal it (its default deck, fully shuffled) without creating the file.
// Plain C++: it runs before, and instead of, any window.
class OddsReport {
 public:
  static constexpr int OK = 0;
  static constexpr int FAILED = 2;  // an unknown deck or a deck file that cannot be read

  static int run(std::string_view deck_name, int attack, std::ostream& out, std::ostream& err);
  // The figures of one draw pile; "source" and "deck" are the caller's to add.
  static nlohmann::ordered_json figures(const DeckOdds& odds, int attack);
};
