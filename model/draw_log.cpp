/*
 * Walks history steps in order and files each draw or shuffle under its deck, whose log is created
 * at first mention. A draw feeds both sides of the tallies at once: the card goes to what was
 * drawn, the odds stored with the step to what was expected. In the other direction,
 * next_card_odds starts from a deck's piles and gives the same DrawOdds form, by asking DeckOdds
 * about an attack of one card.
 */
#include "model/draw_log.h"

#include <algorithm>

#include "model/card_modifier.h"
#include "model/deck.h"
#include "model/deck_odds.h"

namespace {

constexpr std::string_view DECK_FILE_SUFFIX = ".cfg";

// The reference points into log.decks, so it holds only until another deck is added; use it at
// once.
DrawLog::DeckLog& deck_named(DrawLog& log, const std::string& name) {
  const auto found =
      std::find_if(log.decks.begin(), log.decks.end(),
                   [&name](const DrawLog::DeckLog& deck) { return deck.name == name; });
  if (found != log.decks.end()) return *found;
  log.decks.push_back({name, {}, 0, {}, {}, {}});
  return log.decks.back();
}

bool shuffles(StepKind kind) {
  return kind == StepKind::SHUFFLE || kind == StepKind::SHUFFLE_PARTIAL ||
         kind == StepKind::END_OF_ROUND || kind == StepKind::DECK_RESET ||
         kind == StepKind::PERKS_APPLIED;
}

// An end of round names no deck: the deck files it changed are the decks it shuffled.
std::vector<std::string> shuffled_decks(const HistoryStep& step) {
  if (step.facts.kind != StepKind::END_OF_ROUND) return {step.facts.deck};
  std::vector<std::string> names;
  for (const FileDelta& file : step.files) {
    const std::string& name = file.file_name;
    // These two share the deck suffix and would otherwise be logged as decks. A file "north.cfg"
    // gives the deck "north".
    if (name == "brevask.cfg" || !name.ends_with(DECK_FILE_SUFFIX) || name.ends_with("_perks.cfg"))
      continue;
    names.push_back(name.substr(0, name.size() - DECK_FILE_SUFFIX.size()));
  }
  return names;
}

void add_draw(DrawLog::DeckLog& deck, const StepFacts& facts) {
  const CardRecord card = facts.card.value_or(CardRecord{});
  deck.entries.push_back({DrawLog::Entry::Kind::DRAW, card});
  ++deck.draws;
  const CardModifier modifier = card_modifier(card);
  if (modifier.kind == CardModifier::Kind::MISS) ++deck.misses.drawn;
  if (modifier.kind == CardModifier::Kind::DOUBLE) ++deck.doubles.drawn;
  if (modifier.kind == CardModifier::Kind::ADD) deck.modifiers.drawn += modifier.add;
  // A draw stored without odds still counts as drawn; its expected side gets a default DrawOdds.
  const DrawOdds odds = facts.odds.value_or(DrawOdds{});
  deck.misses.expected += odds.miss;
  deck.doubles.expected += odds.doubled;
  deck.modifiers.expected += odds.modifier;
}

}  // namespace

DrawLog DrawLog::of(const std::vector<const HistoryStep*>& steps) {
  DrawLog log;
  for (const HistoryStep* step : steps) {
    if (step == nullptr) continue;
    // A draw without a card matches neither branch and leaves no entry.
    if (step->facts.kind == StepKind::DRAW && step->facts.card) {
      add_draw(deck_named(log, step->facts.deck), step->facts);
    } else if (shuffles(step->facts.kind)) {
      for (const std::string& name : shuffled_decks(*step)) {
        if (!name.empty()) deck_named(log, name).entries.push_back({Entry::Kind::SHUFFLE, {}});
      }
    }
  }
  return log;
}

DrawOdds DrawLog::next_card_odds(const Deck& deck) {
  std::vector<CardModifier> cards;
  for (int id = 0; id < deck.get_card_data_count(); ++id) {
    CardModifier modifier = card_modifier(*deck.get_card(id));
    // Otherwise a rolling +1 would be merged with the card after it, and no outcome would stand
    // for that card alone.
    modifier.rolling = false;
    cards.push_back(modifier);
  }
  const DeckOdds odds =
      DeckOdds::of_piles(cards, deck.get_tops(), deck.get_remaining(), deck.get_bottoms());
  DrawOdds next;
  if (odds.status() != DeckOdds::Status::READY) return next;
  next.miss = odds.miss_chance().value();
  next.doubled = odds.double_chance().value();
  for (const AttackOutcome& outcome : odds.outcomes()) {
    // Misses and doubles are left out, as in the drawn tally. With +2, +1, +0 and a miss equally
    // likely, this sums to 2/4 + 1/4 = 0.75.
    if (outcome.kind == AttackOutcome::Kind::TOTAL)
      next.modifier += outcome.total * outcome.chance.value();
  }
  return next;
}
