/*
 * Feeds a fuzzer's bytes to the loaders of the settings, deck, perk and view files and checks what
 * comes out. Each entry writes its input into a scratch folder, loads it, checks the rules the
 * result must keep, then saves it and loads it again to compare the two. Writing the input has to
 * come first: it empties the folder and, on the first call, creates it and points BREVASK_DATA_DIR
 * at it. A broken rule aborts the process.
 */
#include "fuzz/fuzz_entries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_settings.h"
#include "app/view_state.h"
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

// The data folder of this process's inputs, removed when the process ends.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brevask-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on pattern holds the folder's real name,
    // different for each process.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    ::setenv("BREVASK_DATA_DIR", pattern.c_str(), 1);
    path_ = pattern;
  }
  ~Scratch() {
    // With an error code a failed removal is reported and not thrown; an exception leaving a
    // destructor would end the process.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // Each input meets an empty folder: the broken files earlier inputs left aside would
  // otherwise fill every name a kept copy may take.
  const std::filesystem::path& emptied() const {
    std::error_code error;
    // Only the contents go: the folder itself must stay, as path_ and the environment variable
    // still name it.
    for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
      std::error_code remove_error;
      std::filesystem::remove_all(entry.path(), remove_error);
    }
    return path_;
  }

 private:
  std::filesystem::path path_;
};

std::filesystem::path write_input(const std::string& name, const std::uint8_t* data,
                                  std::size_t size) {
  static const Scratch scratch;
  std::filesystem::path file = scratch.emptied() / name;
  // The stream is closed on return, so the caller finds the bytes on disk. An input of size 0
  // leaves an empty file, not a missing one.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

// A function and not an assert: the saves and loads written inside its arguments run in every
// build, also with NDEBUG.
void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// Filled once and kept until exit, because decks and perks are handed its address.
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
  const std::filesystem::path path = write_input("settings.cfg", data, size);
  if (!file.load(path)) return;
  require(file.root().is_object(), "a loaded settings file is an object");
  // The results are ignored: these calls only have to return, whatever the input put under those
  // names.
  file.get_int("DeckInfo", "actives", 0);
  file.get_bool("Decks", "swap", false);
  file.get_string("Decks", "active_deck");
  // What was loaded is saved and loads again as it was.
  const std::filesystem::path copy = path.parent_path() / "copy.cfg";
  require(file.save(copy), "a loaded settings file saves");
  platform::SettingsFile again;
  require(again.load(copy) && again.root() == file.root(), "a saved settings file loads again");
}

void load_deck_file(const std::uint8_t* data, std::size_t size) {
  const DeckFile file(write_input("lantern.cfg", data, size));
  Deck deck;
  deck.set_data(&catalogue());
  deck.set_deck_default("lantern");
  // No early return for a broken input: whatever load reports, the deck must be sound afterwards.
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
  require(deck.save_config(), "a played deck saves");
  Deck again;
  again.set_data(&catalogue());
  bool set_aside = false;
  // Registered before load_config, the call it watches. Matching discards alone would prove
  // little, for example when both piles are empty.
  again.set_kept_copy_listener([&set_aside](const Deck::KeptCopy&) { set_aside = true; });
  again.load_config("lantern");
  require(!set_aside, "a saved deck is never set aside");
  require(again.get_discards() == deck.get_discards(), "a saved deck loads again as it was");
}

void load_perk_file(const std::uint8_t* data, std::size_t size) {
  // The returned path is not needed: init_perks is given only the deck's name, so the input must
  // sit under the file name that goes with it.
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
  require(perks.save_config(), "the ticks save");
  Perks again;
  again.set_data(&perks_data);
  again.set_deck_data(&catalogue());
  again.init_perks("lantern");
  require(again.get_perks_checks() == perks.get_perks_checks() &&
              again.get_equip_checks() == perks.get_equip_checks(),
          "saved ticks load again as they were");
}

void load_app_settings(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = write_input("brevask.cfg", data, size);
  const auto settings = AppSettings::load(path);
  if (!settings) return;
  require(settings->deck_list.size() <= AppSettings::MAX_DECKS, "at most ten decks");
  for (std::size_t i = 0; i < settings->deck_list.size(); ++i) {
    const std::string& name = settings->deck_list[i];
    require(CharData::is_roster_name(name), "only roster names are kept");
    // Searching from i + 1 is enough, since earlier rounds compared the earlier pairs: with three
    // names, round 0 compares the first with the other two, round 1 the second with the third, and
    // round 2 searches an empty range.
    require(std::find(settings->deck_list.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      settings->deck_list.end(), name) == settings->deck_list.end(),
            "no deck is chosen twice");
  }
  require(!settings->active_deck || CharData::is_roster_name(*settings->active_deck),
          "the active deck is a roster name");
  require(settings->save(path), "loaded settings save");
  const auto again = AppSettings::load(path);
  require(again && again->deck_list == settings->deck_list &&
              again->active_deck == settings->active_deck && again->swap == settings->swap &&
              again->tap_to_draw == settings->tap_to_draw &&
              again->qv_icons == settings->qv_icons && again->qv_perks == settings->qv_perks,
          "saved settings load again as they were");
}

void load_view_state(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = write_input("brevask_view.cfg", data, size);
  // load returns a view and no failure, so even junk bytes must give values in range, with the
  // window either absent or of a positive size.
  const ViewState view = ViewState::load(path);
  require(view.odds_attack >= ViewState::MIN_ATTACK && view.odds_attack <= ViewState::MAX_ATTACK,
          "the odds' attack is one a player can choose");
  require(!view.window || (view.window->width > 0 && view.window->height > 0),
          "a window has a size");
  require(view.save(path), "the view saves");
  const ViewState again = ViewState::load(path);
  const auto same_window = [](const ViewState::WindowGeometry& a,
                              const ViewState::WindowGeometry& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.full_screen == b.full_screen;
  };
  // The order matters: once has_value agrees on both sides, a view without a window passes at
  // once, and otherwise both windows exist and may be dereferenced.
  require(again.help_seen == view.help_seen && again.odds_shown == view.odds_shown &&
              again.odds_attack == view.odds_attack &&
              again.window.has_value() == view.window.has_value() &&
              (!view.window || same_window(*again.window, *view.window)),
          "a saved view loads again as it was");
}

// An unknown name gives a null pointer, which the caller must test before calling it.
Entry entry_named(std::string_view target) {
  if (target == "settings_file") return load_settings_file;
  if (target == "deck_file") return load_deck_file;
  if (target == "perk_file") return load_perk_file;
  if (target == "app_settings") return load_app_settings;
  if (target == "view_state") return load_view_state;
  return nullptr;
}

}  // namespace fuzz_entries
