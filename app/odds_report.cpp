/*
 * Works out the odds of a deck's next attack and prints them as one JSON object. run() checks the
 * name, finds the deck file, and either reads it or deals the default deck in memory; DeckOdds
 * and, on request, TwoAttackOdds then turn that deck into figures. Output is written only at the
 * very end, so a failure leaves out untouched and puts its message on err. Keys print in the order
 * they are added, because Json is the ordered kind.
 */
#include "app/odds_report.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/app_settings.h"
#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "model/deck_file.h"
#include "model/deck_odds.h"
#include "model/two_attack_odds.h"

namespace {

using Json = nlohmann::ordered_json;

// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) for operator+.
std::string signed_number(int value) {
  // Zero takes the plus sign too, giving "+0"; a negative number brings its own minus from
  // to_string().
  std::string text = value >= 0 ? "+" : "";
  return text.append(std::to_string(value));
}

// Names a script can match: "miss", "-1", "+0", "x2", and "x2 +1" for a double after rolling +1.
std::string outcome_name(const AttackOutcome& outcome) {
  switch (outcome.kind) {
    case AttackOutcome::Kind::MISS:
      return "miss";
    case AttackOutcome::Kind::DOUBLE:
      // A total of 0 leaves the bare "x2", while -1 gives "x2 -1".
      return outcome.total == 0 ? "x2" : "x2 " + signed_number(outcome.total);
    case AttackOutcome::Kind::TOTAL:
      break;
  }
  return signed_number(outcome.total);
}

Json chance_json(const Fraction& chance) {
  Json value;
  // A chance that is not exact gets a null fraction, so a reader has only the decimal to go by;
  // both keys are present either way.
  value["fraction"] = chance.is_exact() ? Json(chance.text()) : Json();
  value["decimal"] = chance.value();
  return value;
}

const char* status_name(DeckOdds::Status status) {
  switch (status) {
    case DeckOdds::Status::READY:
      return "ready";
    case DeckOdds::Status::EMPTY:
      return "no card to draw";
    case DeckOdds::Status::TOO_MANY_ROLLING:
      return "too many rolling cards to work out";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn about a new status that has no name here.
  return "";
}

// A figure worked out, or null for a pile that was not.
Json figure_json(DeckOdds::Status status, const Fraction& chance) {
  // An empty pile still gets its figures from the odds object; only too many rolling cards turn a
  // figure into null.
  if (status == DeckOdds::Status::TOO_MANY_ROLLING) return Json();
  return chance_json(chance);
}

// What the application will do with a deck file this report cannot use.
std::string fate_of(const Deck& deck, std::string_view deck_name, const std::string& file_name) {
  const std::string kept = "Brevask keeps it as " + file_name + ".bad (or the next free name) and ";
  switch (deck.file_use(deck_name)) {
    case Deck::FileUse::LEFT_ALONE:
      return "Brevask may not read it either: it leaves the file as it is and plays the default "
             "deck without saving it";
    case Deck::FileUse::COMPOSITION_KEPT:
      return kept +
             "deals its card kinds afresh, every card back in the draw pile, the next time "
             "the deck is shown";
    // These share the ending below the switch. They are listed instead of covered by a default, so
    // that a new FileUse can draw a compiler warning.
    case Deck::FileUse::MISSING:
    case Deck::FileUse::WHOLE:
    case Deck::FileUse::DEFAULT_DEALT:
      break;
  }
  return kept + "deals the default deck the next time the deck is shown";
}

const char* mode_key(TwoAttacks mode) {
  return mode == TwoAttacks::ADVANTAGE ? "advantage" : "disadvantage";
}

// Reads the stored settings on each call. No settings path, or settings that do not load, counts
// as false.
bool uses_qv_perks() {
  const auto path = AppSettings::path();
  const std::optional<AppSettings> settings = path ? AppSettings::load(*path) : std::nullopt;
  return settings && settings->qv_perks;
}

}  // namespace

Json OddsReport::figures(const DeckOdds& odds, int attack) {
  Json report;
  report["status"] = status_name(odds.status());
  report["cards_to_draw"] = odds.cards_to_draw();
  report["attack"] = attack;
  const DeckOdds::Status status = odds.status();
  report["miss"] = figure_json(status, odds.miss_chance());
  report["double"] = figure_json(status, odds.double_chance());
  report["negative"] = figure_json(status, odds.negative_chance());
  report["expected_damage"] = figure_json(status, odds.expected_damage(attack));
  // Made an array from the start, so a pile without outcomes prints [] and not null.
  Json outcomes = Json::array();
  for (const AttackOutcome& outcome : odds.outcomes()) {
    Json entry;
    entry["outcome"] = outcome_name(outcome);
    // Merges the two chance keys into the entry, so an outcome is one flat object with "outcome",
    // "fraction" and "decimal".
    entry.update(chance_json(outcome.chance));
    outcomes.push_back(entry);
  }
  report["outcomes"] = outcomes;
  return report;
}

// The result is nested under the mode's key by run(), beside the single attack's figures. That is
// why it leaves out the attack value and the number of cards to draw, which already stand at the
// top level.
Json OddsReport::figures(const TwoAttackOdds& odds, TwoAttacks mode, int attack) {
  Json report;
  const DeckOdds::Status status = odds.status();
  report["status"] = status_name(status);
  report["miss"] = figure_json(status, odds.miss_chance(mode, attack));
  report["double"] = figure_json(status, odds.double_chance(mode, attack));
  report["expected_damage"] = figure_json(status, odds.expected_damage(mode, attack));
  report["your_choice"] = figure_json(status, odds.choice_chance(mode, attack));
  return report;
}

int OddsReport::run(std::string_view deck_name, int attack, std::ostream& out, std::ostream& err,
                    const std::vector<TwoAttacks>& two_attacks) {
  // Checked before any path is looked up, so a misspelt name ends here with the list of names that
  // would do.
  if (!CharData::is_roster_name(deck_name)) {
    err << "brevask: there is no deck named \"" << deck_name << "\"; deck names are";
    for (std::string_view name : CharData::ICONS) err << ' ' << name;
    err << '\n';
    return FAILED;
  }
  const std::optional<std::filesystem::path> path = DeckFile::of_deck(deck_name);
  if (!path) {
    err << "brevask: no data folder: set BREVASK_DATA_DIR or HOME\n";
    return FAILED;
  }
  Json report;
  report["deck"] = std::string(deck_name);
  std::error_code error;
  // The deck is given the address of this data, so the data is declared first and is destroyed
  // after the deck.
  DeckData data;
  data.fill_in_decks();
  Deck deck;
  deck.set_data(&data);
  if (!std::filesystem::exists(*path, error)) {
    report["source"] = "default deck, no deck file yet";
    // The perk setting has to reach the data before the default deck is dealt from it. Only this
    // branch reads the settings; a stored deck is taken from its file.
    data.swap_qv_perks(uses_qv_perks());
    deck.set_deck_default(deck_name);
    deck.shuffle(0);
  } else {
    if (!deck.read_config(deck_name)) {
      err << "brevask: the deck file " << path->string() << " cannot be read; "
          << fate_of(deck, deck_name, path->filename().string()) << '\n';
      return FAILED;
    }
    report["source"] = path->string();
  }
  // Adds the figures at the top level after "deck" and "source", which therefore print first.
  report.update(figures(DeckOdds::of(deck), attack));
  if (!two_attacks.empty()) {
    // Worked out once and used for both modes, and skipped when no mode was asked for. A mode
    // listed twice just writes the same key again.
    const TwoAttackOdds odds = TwoAttackOdds::of(deck);
    for (TwoAttacks mode : two_attacks) report[mode_key(mode)] = figures(odds, mode, attack);
  }
  out << report.dump(2) << '\n';
  return OK;
}
