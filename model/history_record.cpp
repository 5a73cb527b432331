/*
 * Turns a HistoryRecord into one line of JSON and back. encode() writes the fields every record
 * has and adds a step's facts and files or a move's renamings through the *_json helpers; decode()
 * runs the matching *_from helpers, which check a value's type before converting it. A single bad
 * value makes decode() return none for the whole line, and History::ensure_loaded() then sets
 * aside the entire log segment holding it. Writers and readers come in pairs, so a key or an array
 * order changed in one has to change in the other.
 */
#include "model/history_record.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

// Every record is one line of JSON with short keys, since a long history holds many thousands:
// "r" the record's type, "n" its position, "s" a step's facts ("k" kind, "d" deck, "c" card, "v"
// number, "o" odds) and "f" its files ("p" name, "b" and "a" the fingerprints before and after,
// "l" the changed lines as [at, removed, added], or "t" the whole text of the side that is a
// file when the other is none), and "w" where the play screen stood before the step ([deck,
// discard position]; records of older runs have none); a move about to rename has "m", its
// renamings as [file, temporary].
namespace {

using Json = nlohmann::ordered_json;

// Chances are kept to four places: the log's sums need no more, and it keeps lines short.
double rounded(double chance) {
  // A chance of 1/3 becomes 3333.33, then 3333, then 0.3333. Only the encoded copy is rounded: the
  // step History::record() keeps in memory has the full value until the log is read again.
  return std::round(chance * 10'000.0) / 10'000.0;
}

// These texts are what stands in logs on disk: change one and value_of() no longer finds it, so
// decode() refuses the old lines that carry it.
constexpr std::array<std::pair<HistoryRecord::Type, const char*>, 4> TYPE_NAMES = {{
    {HistoryRecord::Type::STEP, "step"},
    {HistoryRecord::Type::MOVE, "move"},
    {HistoryRecord::Type::SCENARIO, "scenario"},
    {HistoryRecord::Type::MOVING, "moving"},
}};

// Stored by name, so a reordered list of kinds never changes what an old log says.
constexpr std::array<std::pair<StepKind, const char*>, 17> KIND_NAMES = {{
    {StepKind::DRAW, "draw"},
    {StepKind::SHUFFLE, "shuffle"},
    {StepKind::SHUFFLE_PARTIAL, "shuffle_partial"},
    {StepKind::UNDO_DRAW, "undo_draw"},
    {StepKind::PUT_ON_TOP, "put_on_top"},
    {StepKind::PUT_ON_BOTTOM, "put_on_bottom"},
    {StepKind::CURSE, "curse"},
    {StepKind::CURSE_SIXTH, "curse_sixth"},
    {StepKind::BLESS, "bless"},
    {StepKind::ACTIVE_COUNT, "active_count"},
    {StepKind::END_OF_ROUND, "end_of_round"},
    {StepKind::DECKS_CHOSEN, "decks_chosen"},
    {StepKind::DECK_SWITCHED, "deck_switched"},
    {StepKind::DECK_EDITED, "deck_edited"},
    {StepKind::DECK_RESET, "deck_reset"},
    {StepKind::PERKS_APPLIED, "perks_applied"},
    {StepKind::PREFERENCES, "preferences"},
}};

template <typename Enum, std::size_t N>
const char* name_of(const std::array<std::pair<Enum, const char*>, N>& names, Enum value) {
  for (const auto& [entry, name] : names) {
    if (entry == value) return name;
  }
  // A value missing from its table is written as an empty name, which value_of() cannot find
  // again, so a new enumerator needs its table entry before it is recorded.
  return "";
}

template <typename Enum, std::size_t N>
std::optional<Enum> value_of(const std::array<std::pair<Enum, const char*>, N>& names,
                             const Json& name) {
  if (!name.is_string()) return std::nullopt;
  for (const auto& [entry, text] : names) {
    if (name.get<std::string>() == text) return entry;
  }
  return std::nullopt;
}

// Fingerprints as hexadecimal text: JSON numbers lose 64-bit integers in many readers.
Json fingerprint_json(const std::optional<std::uint64_t>& fingerprint) {
  // JSON null stands for "there was no file", which keeps a missing file apart from an empty one.
  if (!fingerprint) return nullptr;
  // Sixteen digits and the closing null. Zero padding keeps the length fixed, as
  // fingerprint_from() demands: 255 gives "00000000000000ff".
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(*fingerprint));
  return text;
}

bool fingerprint_from(const Json& value, std::optional<std::uint64_t>& fingerprint) {
  if (value.is_null()) {
    fingerprint.reset();
    return true;
  }
  // Exactly sixteen digits of four bits fill the 64 bits, so the sum below cannot overflow.
  // Capital letters are refused, since the writer uses lower case.
  if (!value.is_string() || value.get<std::string>().size() != 16) return false;
  const std::string text = value.get<std::string>();
  std::uint64_t number = 0;
  for (char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return false;
    }
    number = number * 16 + static_cast<std::uint64_t>(digit);
  }
  fingerprint = number;
  return true;
}

Json file_json(const FileDelta& file) {
  Json hunks = Json::array();
  for (const text_delta::Hunk& hunk : file.lines)
    hunks.push_back({hunk.at, hunk.removed, hunk.added});
  Json json{{"p", file.file_name},
            {"b", fingerprint_json(file.before)},
            {"a", fingerprint_json(file.after)}};
  // With both sides present the changed lines are enough to get from one to the other. With one
  // side missing there is nothing to apply lines to, so the whole text is kept, even when it is
  // empty.
  if (file.before && file.after) {
    json["l"] = std::move(hunks);
  } else {
    json["t"] = file.whole_text;
  }
  return json;
}

bool lines_from(const Json& value, std::vector<std::string>& lines) {
  if (!value.is_array()) return false;
  for (const Json& line : value) {
    if (!line.is_string()) return false;
    lines.push_back(line.get<std::string>());
  }
  return true;
}

std::optional<FileDelta> file_from(const Json& json) {
  // The key must be known to exist before json["p"], because operator[] on a const object has no
  // defined result for a missing key.
  if (!json.is_object() || !json.contains("p") || !json["p"].is_string()) return std::nullopt;
  FileDelta file;
  file.file_name = json["p"].get<std::string>();
  // A missing "b" or "a" reads as null, the same as no file on that side.
  if (!fingerprint_from(json.value("b", Json()), file.before) ||
      !fingerprint_from(json.value("a", Json()), file.after))
    return std::nullopt;
  // A change from no file to no file is no change; History::record() skips such entries, so a line
  // holding one is taken as broken.
  if (!file.before && !file.after) return std::nullopt;
  if (file.before && file.after) {
    const Json& hunks = json.value("l", Json());
    if (!hunks.is_array()) return std::nullopt;
    for (const Json& hunk : hunks) {
      if (!hunk.is_array() || hunk.size() != 3 || !hunk[0].is_number_integer()) return std::nullopt;
      text_delta::Hunk read{hunk[0].get<int>(), {}, {}};
      if (read.at < 0 || !lines_from(hunk[1], read.removed) || !lines_from(hunk[2], read.added))
        return std::nullopt;
      file.lines.push_back(std::move(read));
    }
  } else {
    const Json& text = json.value("t", Json());
    if (!text.is_string()) return std::nullopt;
    file.whole_text = text.get<std::string>();
  }
  return file;
}

Json facts_json(const StepFacts& facts) {
  Json json{{"k", name_of(KIND_NAMES, facts.kind)}, {"d", facts.deck}};
  if (facts.card) {
    // The order here is the order facts_from() hands the four numbers to CardRecord.
    json["c"] = {facts.card->count, facts.card->main, facts.card->left, facts.card->right};
  }
  // Zero is left out to shorten the line; facts_from() then leaves the number at its default of
  // zero.
  if (facts.number != 0) json["v"] = facts.number;
  if (facts.odds) {
    json["o"] = {rounded(facts.odds->miss), rounded(facts.odds->doubled),
                 rounded(facts.odds->modifier)};
  }
  return json;
}

std::optional<StepFacts> facts_from(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  StepFacts facts;
  const auto kind = value_of(KIND_NAMES, json.value("k", Json()));
  if (!kind || !json.value("d", Json()).is_string()) return std::nullopt;
  facts.kind = *kind;
  facts.deck = json["d"].get<std::string>();
  if (const auto number = json.find("v"); number != json.end()) {
    if (!number->is_number_integer()) return std::nullopt;
    facts.number = number->get<int>();
  }
  // An absent card is normal and stays none, but one that is present in the wrong shape refuses
  // the whole record.
  if (const Json& card = json.value("c", Json()); !card.is_null()) {
    if (!card.is_array() || card.size() != 4) return std::nullopt;
    for (const Json& value : card) {
      if (!value.is_number_integer()) return std::nullopt;
    }
    facts.card =
        CardRecord{card[0].get<int>(), card[1].get<int>(), card[2].get<int>(), card[3].get<int>()};
  }
  if (const Json& odds = json.value("o", Json()); !odds.is_null()) {
    if (!odds.is_array() || odds.size() != 3) return std::nullopt;
    for (const Json& value : odds) {
      if (!value.is_number()) return std::nullopt;
    }
    facts.odds = DrawOdds{odds[0].get<double>(), odds[1].get<double>(), odds[2].get<double>()};
  }
  return facts;
}

}  // namespace

std::string HistoryRecord::encode() const {
  Json json{{"r", name_of(TYPE_NAMES, type)}, {"n", position}};
  if (step) {
    json["s"] = facts_json(step->facts);
    Json files = Json::array();
    for (const FileDelta& file : step->files) files.push_back(file_json(file));
    json["f"] = std::move(files);
    if (step->shown_before) json["w"] = {step->shown_before->deck, step->shown_before->discard};
  }
  // "m" is written even when there are no renamings, since decode() refuses a moving record
  // without an array there.
  if (type == Type::MOVING) {
    Json renamings = Json::array();
    for (const Renaming& renaming : this->renamings)
      renamings.push_back({renaming.file_name, renaming.temporary});
    json["m"] = std::move(renamings);
  }
  // An indent of -1 puts everything on one line, and line breaks inside file texts are escaped, so
  // one record stays one line of the log. Bytes that are not valid UTF-8 are replaced, where the
  // default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<HistoryRecord> HistoryRecord::decode(const std::string& line) {
  // Without exceptions a failed parse gives a discarded value, which is no object, so the next
  // check covers broken JSON too.
  const Json json = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  HistoryRecord record;
  const auto type = value_of(TYPE_NAMES, json.value("r", Json()));
  const Json& position = json.value("n", Json());
  // The range is checked as long long because get<int>() could wrap first: 4294967297 would
  // typically turn into 1 and pass. The upper limit also leaves History room to add to a position
  // without overflowing an int.
  if (!type || !position.is_number_integer() || position.get<long long>() < 0 ||
      position.get<long long>() > 1'000'000'000)
    return std::nullopt;
  record.type = *type;
  record.position = position.get<int>();
  if (record.type == Type::MOVING) {
    const Json& renamings = json.value("m", Json());
    if (!renamings.is_array()) return std::nullopt;
    for (const Json& renaming : renamings) {
      if (!renaming.is_array() || renaming.size() != 2 || !renaming[0].is_string() ||
          !renaming[1].is_string())
        return std::nullopt;
      record.renamings.push_back({renaming[0].get<std::string>(), renaming[1].get<std::string>()});
    }
  }
  // The other types carry no step, so any "s", "f" or "w" in their lines is ignored.
  if (record.type != Type::STEP) return record;
  const auto facts = facts_from(json.value("s", Json()));
  const Json& files = json.value("f", Json());
  // Steps count from 1. Position 0 means that no step is in force, which a move or a scenario may
  // say but a step may not.
  if (!facts || !files.is_array() || record.position < 1) return std::nullopt;
  HistoryStep step{*facts, {}};
  for (const Json& file : files) {
    auto read = file_from(file);
    if (!read) return std::nullopt;
    step.files.push_back(std::move(*read));
  }
  // The place is optional, so its absence leaves shown_before as none and the step still loads.
  if (const Json& shown = json.value("w", Json()); !shown.is_null()) {
    if (!shown.is_array() || shown.size() != 2 || !shown[0].is_string() ||
        !shown[1].is_number_integer())
      return std::nullopt;
    step.shown_before = ShownPlace{shown[0].get<std::string>(), shown[1].get<int>()};
  }
  record.step = std::move(step);
  return record;
}
