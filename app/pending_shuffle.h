#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// A shuffle under way from the shuffle menu or the end of round, from its first step until the
// play screen is back. It may wait on the active-card dialog, once per deck with cards in play.
struct PendingShuffle {
  explicit PendingShuffle(std::optional<QString> active_deck, QStringList to_do = {})
      : hold_active_deck(std::move(active_deck)), shuffle_to_do(std::move(to_do)) {}

  // The active-card dialog is open for this shuffle, which goes on from `shuffle_index` once
  // the dialog is done.
  bool active_shuffle = false;
  int shuffle_index = 0;
  // The deck active when the shuffle began, active again when it ends.
  std::optional<QString> hold_active_deck;
  // The end of round's decks still to shuffle, drained from the end.
  QStringList shuffle_to_do;
};
