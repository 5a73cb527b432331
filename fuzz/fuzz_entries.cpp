#include "fuzz/fuzz_entries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_settings.h"
#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "model/deck_file.h"
#include "perks/perks.h"
#include "perks/perks_data.h"
#include "platform/data_dir.h"
#include "platform/settings_file.h"

namespace fuzz_entries {

namespace {

const std::filesystem::path& scratch_dir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "brevask-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    ::setenv("BREVASK_DATA_DIR", pattern.c_str(), 1);
    return std::filesystem::path(pattern);
  }();
  return dir;
}

std::filesystem::path write_input(const std::string& name, const std::uint8_t* data,
                                  std::size_t size) {
  std::filesystem::path file = scratch_dir() / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

const DeckData& catalogue() {
  static const DeckData data = [] {
    DeckData filled;
    filled.fill_in_decks();
    return filled;
  }();
  return data;
}

}  // namespace

void load_settings_file(const std::uint8_t* data, std::size_t size) {
  platform::SettingsFile file;
  if (!file.load(write_input("settings.cfg", data, size))) return;
  require(file.root().is_object(), "a loaded settings file is an object");
  file.get_int("DeckInfo", "actives", 0);
  file.get_bool("Decks", "swap", false);
  file.get_string("Decks", "active_deck");
}

void load_deck_file(const std::uint8_t* data, std::size_t size) {
  const DeckFile file(write_input("lantern.cfg", data, size));
  Deck deck;
  deck.set_data(&catalogue());
  deck.set_deck_default("lantern");
  const DeckFile::Loaded loaded = file.load(deck);
  // Broken inputs would pile up beside the next ones.
  if (loaded.kept_as) std::filesystem::remove(*loaded.kept_as);
  std::string why;
  require(deck.check_invariants(&why), "a loaded deck obeys its invariants");
  require(file.write(deck), "a loaded deck is written");
  Deck reread;
  reread.set_data(&catalogue());
  require(file.read(reread) == DeckFile::Read::WHOLE && reread.same_state_as(deck),
          "a written deck reads back whole and the same");
  deck.draw_card();
  deck.shuffle(0);
  require(deck.check_invariants(&why), "a loaded deck stays sound when played");
}

void load_perk_file(const std::uint8_t* data, std::size_t size) {
  write_input("lantern_perks.cfg", data, size);
  static const PerksData perks_data;
  Perks perks;
  perks.set_data(&perks_data);
  perks.set_deck_data(&catalogue());
  perks.init_perks("lantern");
  require(perks.get_perks_checks().size() == perks.get_char_perks_data().size(),
          "one tick count per perk");
  require(perks.get_equip_checks().size() == 5, "five equipment tick counts");
  for (int checks : perks.get_perks_checks()) require(checks >= 0, "tick counts are not negative");
  perks.set_card_counts();
}

void load_app_settings(const std::uint8_t* data, std::size_t size) {
  const auto settings = AppSettings::load(write_input("brevask.cfg", data, size));
  if (!settings) return;
  require(settings->deck_list.size() <= AppSettings::MAX_DECKS, "at most ten decks");
  for (std::size_t i = 0; i < settings->deck_list.size(); ++i) {
    const std::string& name = settings->deck_list[i];
    require(CharData::is_roster_name(name), "only roster names are kept");
    require(std::find(settings->deck_list.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      settings->deck_list.end(), name) == settings->deck_list.end(),
            "no deck is chosen twice");
  }
  require(!settings->active_deck || CharData::is_roster_name(*settings->active_deck),
          "the active deck is a roster name");
}

Entry entry_named(std::string_view target) {
  if (target == "settings_file") return load_settings_file;
  if (target == "deck_file") return load_deck_file;
  if (target == "perk_file") return load_perk_file;
  if (target == "app_settings") return load_app_settings;
  return nullptr;
}

}  // namespace fuzz_entries
