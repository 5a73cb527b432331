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

namespace {

using Json = nlohmann::ordered_json;

// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) for operator+.
std::string signed_number(int value) {
  std::string text = value >= 0 ? "+" : "";
  return text.append(std::to_string(value));
}

// Names a script can match: "miss", "-1", "+0", "x2", and "x2 +1" for a double after rolling +1.
std::string outcome_name(const AttackOutcome& outcome) {
  switch (outcome.kind) {
    case AttackOutcome::Kind::MISS:
      return "miss";
    case AttackOutcome::Kind::DOUBLE:
      return outcome.total == 0 ? "x2" : "x2 " + signed_number(outcome.total);
    case AttackOutcome::Kind::TOTAL:
      break;
  }
  return signed_number(outcome.total);
}

Json chance_json(const Fraction& chance) {
  Json value;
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
  return "";
}

bool uses_qv_perks() {
  const auto path = AppSettings::path();
  const std::optional<AppSettings> settings = path ? AppSettings::load(*path) : std::nullopt;
  return settings && settings->qv_perks;
}

// What the app would deal for a deck without a file: the default deck of the edition in use.
DeckOdds odds_of_default(std::string_view deck_name) {
  DeckData data;
  data.fill_in_decks();
  data.swap_qv_perks(uses_qv_perks());
  return DeckOdds::of_fresh_deck(data.make_default_deck(deck_name), 0);
}

}  // namespace

Json OddsReport::figures(const DeckOdds& odds, int attack) {
  Json report;
  report["status"] = status_name(odds.status());
  report["cards_to_draw"] = odds.cards_to_draw();
  report["attack"] = attack;
  report["miss"] = chance_json(odds.miss_chance());
  report["double"] = chance_json(odds.double_chance());
  report["negative"] = chance_json(odds.negative_chance());
  report["expected_damage"] = chance_json(odds.expected_damage(attack));
  Json outcomes = Json::array();
  for (const AttackOutcome& outcome : odds.outcomes()) {
    Json entry;
    entry["outcome"] = outcome_name(outcome);
    entry.update(chance_json(outcome.chance));
    outcomes.push_back(entry);
  }
  report["outcomes"] = outcomes;
  return report;
}

int OddsReport::run(std::string_view deck_name, int attack, std::ostream& out, std::ostream& err) {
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
  if (!std::filesystem::exists(*path, error)) {
    report["source"] = "default deck, no deck file yet";
    report.update(figures(odds_of_default(deck_name), attack));
  } else {
    DeckData data;
    data.fill_in_decks();
    Deck deck;
    deck.set_data(&data);
    if (!deck.read_config(deck_name)) {
      err << "brevask: the deck file " << path->string() << " cannot be read; Brevask keeps it as "
          << path->filename().string()
          << ".bad and deals the default deck the next time the deck is shown\n";
      return FAILED;
    }
    report["source"] = path->string();
    report.update(figures(DeckOdds::of(deck), attack));
  }
  out << report.dump(2) << '\n';
  return OK;
}
