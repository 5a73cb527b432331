#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/attack_choice.h"

class DeckOdds;
class TwoAttackOdds;

// `brevask --odds DECKNAME [--attack A] [--advantage] [--disadvantage]`: the odds of the next
// attack of a deck as stored in the data folder, as the player knows it, printed as JSON; with
// the options also those of an advantage or a disadvantage draw, each under a key of its own.
// It reads files only: a deck that has no file yet is shown as the app would first deal it
// (its default deck, fully shuffled) without creating the file. A figure that was not worked
// out is null, and "status" says why. Plain C++: it runs before, and instead of, any window.
class OddsReport {
 public:
  static constexpr int OK = 0;
  static constexpr int FAILED = 2;  // an unknown deck or a deck file that cannot be read

  static int run(std::string_view deck_name, int attack, std::ostream& out, std::ostream& err,
                 const std::vector<TwoAttacks>& two_attacks = {});
  // The figures of one draw pile; "source" and "deck" are the caller's to add.
  static nlohmann::ordered_json figures(const DeckOdds& odds, int attack);
  // The figures of an advantage or a disadvantage draw.
  static nlohmann::ordered_json figures(const TwoAttackOdds& odds, TwoAttacks mode, int attack);
};
