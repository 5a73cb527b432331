#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/card_record.h"
#include "model/text_delta.h"

// What one change of the table was, in facts a screen turns into words in the player's language.
enum class StepKind {
  DRAW,
  SHUFFLE,
  SHUFFLE_PARTIAL,
  UNDO_DRAW,
  PUT_ON_TOP,
  PUT_ON_BOTTOM,
  CURSE,
  CURSE_SIXTH,
  BLESS,
  ACTIVE_COUNT,
  END_OF_ROUND,
  DECKS_CHOSEN,
  DECK_SWITCHED,
  DECK_EDITED,
  DECK_RESET,
  PERKS_APPLIED,
  PREFERENCES,
};

// The chances of the card a draw was to give, worked out just before it.
struct DrawOdds {
  double miss = 0.0;
  double doubled = 0.0;
  // The expected modifier of the card, counting misses and doubles as no modifier.
  double modifier = 0.0;

  bool operator==(const DrawOdds&) const = default;
};

struct StepFacts {
  StepKind kind = StepKind::DRAW;
  // The deck the step concerns; empty for one that concerns none (a preference).
  std::string deck;
  // The card drawn, returned, put back or added.
  std::optional<CardRecord> card;
  // The cards in the draw pile after a shuffle; the active count set; the decks chosen.
  int number = 0;
  std::optional<DrawOdds> odds;

  bool operator==(const StepFacts&) const = default;
};

// How one file of the table changed: its bytes before and after, kept as the lines that changed
// and a fingerprint of each side, or as the whole text where one side is no file at all.
struct FileDelta {
  std::string file_name;
  std::optional<std::uint64_t> before;  // none: there was no file
  std::optional<std::uint64_t> after;   // none: the step removed it
  text_delta::Delta lines;
  // The side that is a file when the other is none.
  std::string whole_text;

  static FileDelta between(std::string file_name, const std::optional<std::string>& before,
                           const std::optional<std::string>& after);
  // The other side from the bytes the file holds now; false when they are not the bytes the
  // step left (or found), so the step cannot be taken back (or redone) from them.
  bool before_from(const std::optional<std::string>& now, std::optional<std::string>& before) const;
  bool after_from(const std::optional<std::string>& now, std::optional<std::string>& after) const;

  bool operator==(const FileDelta&) const = default;
};

// The deck and the discard position the play screen showed just before a step.
struct ShownPlace {
  std::string deck;
  int discard = 0;

  bool operator==(const ShownPlace&) const = default;
};

struct HistoryStep {
  StepFacts facts;
  std::vector<FileDelta> files;
  // None for a step recorded without a place to show, or before places were kept.
  std::optional<ShownPlace> shown_before = std::nullopt;

  bool operator==(const HistoryStep&) const = default;
};
