/*
 * Checks how a deck is stored under its name in the data folder, loaded back, and rescued when its
 * file is broken. Most tests put bytes at "lantern.cfg", call load_config, and then look at both
 * the deck in memory and the files left in the folder. A broken file moves to a ".bad" name and a
 * sound one takes its place, keeping the card kinds where those are sound and using the default
 * deck otherwise. A file that cannot be read or moved aside stays as it is, and saving then fails.
 * The folder comes from BREVASK_DATA_DIR, so a test that changes that variable has to set it back.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <set>

#include <gtest/gtest.h>

#include "model/deck.h"
#include "platform/save_monitor.h"
#include "tests/model/deck_fixture.h"
#include "tests/support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using Ids = std::vector<int>;

// The tests here copy bytes out of this folder and load the copy, so the corpus itself is never
// moved aside or overwritten.
const fs::path BAD_FILES = fs::path(BREVASK_TEST_DATA_DIR) / "model" / "bad_deck_files";

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, not as an error.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier content. The temporary stream closes at the end of the statement, so the bytes
// are on file before a following load_config reads them.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The shuffled default deck of "lantern": the common deck and seven extra kinds at count 0.
void expect_fresh_lantern(const Deck& deck) {
  EXPECT_EQ(deck.get_name(), "lantern");
  EXPECT_EQ(deck.get_card_data_count(), 16);
  EXPECT_EQ(deck.get_remaining_count(), 20);
  EXPECT_EQ(deck.get_draw_count(), 20);
  EXPECT_EQ(deck.get_discard_count(), 0);
  EXPECT_EQ(deck.get_active_count(), 0);
  EXPECT_EQ(deck.get_max_active(), 0);
  expect_sound(deck);
}

TEST_F(DeckTest, AMissingFileGivesTheShuffledDefaultDeckAndWritesIt) {
  deck_.load_config("lantern");
  expect_fresh_lantern(deck_);
  EXPECT_FALSE(data_dir_.has("lantern.cfg.bad")) << "a missing file is not a broken one";

  platform::SettingsFile file;
  ASSERT_TRUE(file.load(data_dir_.file("lantern.cfg")));
  std::vector<std::string> keys;
  for (const auto& [key, value] : file.root()["DeckInfo"].items()) keys.push_back(key);
  // Comparing vectors checks the order of the keys as well as their presence.
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "deck", "discards", "remaining", "tops",
                                            "bottoms", "actives"}));
  EXPECT_EQ(file.get_int("DeckInfo", "version", 0), 2);
  EXPECT_EQ(file.get("DeckInfo", "deck").size(), 16u);
}

TEST_F(DeckTest, ASavedDeckLoadsBackWholeAndReplacesWhatWasThere) {
  // The added kind gets id 9 and has two cards, one placed in the discards and one at the bottom
  // of the draw pile. The one active discard allows an active count of 1.
  load({.cards = common_deck_plus({{2, ACTIVE, -1, 11}}),
        .discards = {9, 5, 1},
        .tops = {7, 6},
        .bottoms = {9, 8},
        .actives = 1},
       "lantern");
  ASSERT_TRUE(deck_.save_config());

  Deck stored;
  // Another deck is loaded first, so that anything "lantern" failed to replace would show up in
  // the checks below.
  stored.load_config("monsters");
  stored.load_config("lantern");
  EXPECT_FALSE(data_dir_.has("lantern.cfg.bad"));
  EXPECT_EQ(stored.get_card_data_count(), 10);
  EXPECT_EQ(*stored.get_card(9), (CardRecord{2, ACTIVE, -1, 11}));
  EXPECT_EQ(stored.get_discards(), (Ids{9, 5, 1}));
  EXPECT_EQ(stored.get_tops(), (Ids{7, 6}));
  EXPECT_EQ(stored.get_bottoms(), (Ids{9, 8}));
  EXPECT_EQ(stored.get_remaining(), deck_.get_remaining());
  EXPECT_EQ(stored.get_draw_counts(), deck_.get_draw_counts());
  EXPECT_EQ(stored.get_active_count(), 1);
  EXPECT_EQ(stored.get_max_active(), 1);
}

// After a rebuild from perks the count of active cards in play may stay above the active
// discards until the player next confirms it; a restart must find the same count, so that the
// next shuffle still holds the card back.
TEST_F(DeckTest, AnActiveCountAboveTheActiveDiscardsSurvivesARestart) {
  load({.cards = common_deck_plus({{1, ACTIVE, -1, -1}}), .discards = {9}, .actives = 1}, "wing");
  Deck rebuilt;
  rebuilt.copy_deck(deck_);
  // Setting the count to 0 plays the part of a perk rebuild that takes the card away. After the
  // copy and the shuffle no active card is left in the discards, so the maximum is 0 while the
  // count in play is still 1.
  rebuilt.get_card(9)->count = 0;
  deck_.copy_deck(rebuilt);
  deck_.shuffle(0);
  ASSERT_EQ(deck_.get_active_count(), 1);
  ASSERT_EQ(deck_.get_max_active(), 0);
  ASSERT_TRUE(deck_.save_config());

  Deck restarted;
  restarted.set_data(&data_);
  restarted.load_config("wing");
  EXPECT_FALSE(data_dir_.has("wing.cfg.bad"));
  EXPECT_TRUE(restarted.same_state_as(deck_));
  EXPECT_EQ(restarted.get_active_count(), 1);
  EXPECT_EQ(restarted.get_max_active(), 0);

  // The card comes back with count 1. The next shuffle leaves id 9 in the discards because the
  // restarted deck still remembers one active card in play.
  rebuilt.get_card(9)->count = 1;
  restarted.copy_deck(rebuilt);
  restarted.shuffle(0);
  EXPECT_EQ(restarted.get_discards(), (Ids{9})) << "the card in play is held back";
  expect_sound(restarted);
}

// A missing key takes its default; the result must still be a consistent deck, which it is not
// without a composition or without one multiset entry per kind. Without "remaining" the card
// kinds are still sound, so the deck keeps them.
TEST_F(DeckTest, MissingKeysTakeTheirDefaults) {
  const struct {
    const char* key;
    bool keeps_the_file;
    bool keeps_the_kinds;
  } cases[] = {{"version", true, true},   {"discards", true, true}, {"tops", true, true},
               {"bottoms", true, true},   {"actives", true, true},  {"deck", false, false},
               {"remaining", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // A copy left by the previous case would make the check for a kept file pass or fail for the
    // wrong reason.
    fs::remove(data_dir_.file("lantern.cfg.bad"));
    // These counts add up to 21, one more than the default deck, and there are nine kinds against
    // the default's 16. Both numbers therefore tell a kept composition from a fresh deck.
    platform::SettingsFile file =
        deck_file_of({.cards = common_deck_counted({0, 0, 1, 1, 1, 5, 6, 5, 2})});
    auto root = file.root();
    root["DeckInfo"].erase(c.key);
    write_bytes(data_dir_.file("lantern.cfg"), root.dump());
    deck_.load_config("lantern");
    EXPECT_EQ(data_dir_.has("lantern.cfg.bad"), !c.keeps_the_file);
    EXPECT_EQ(deck_.get_card_data_count(), c.keeps_the_kinds ? 9 : 16);
    // Without "remaining" the nine kinds stay and all 21 cards can be drawn; without "deck" the
    // default gives 20.
    EXPECT_EQ(deck_.get_draw_count(), 21 - (c.keeps_the_kinds ? 0 : 1));
    expect_sound(deck_);
  }
}

// The stored card kinds of a file whose piles alone are broken; nothing when they are not sound.
std::optional<CardList> sound_kinds_of(const std::string& bytes) {
  // With exceptions turned off, text that is not JSON gives a discarded value, which is no object
  // and so ends in nullopt below.
  const auto root = platform::SettingsFile::Value::parse(bytes, nullptr, false);
  if (!root.is_object() || !root.contains("DeckInfo") || !root["DeckInfo"].is_object()) {
    return std::nullopt;
  }
  const auto& stored = root["DeckInfo"]["deck"];
  if (!stored.is_array()) return std::nullopt;
  CardList kinds;
  for (const auto& record : stored) {
    // Looks at shape alone: four whole numbers a record, with floats, strings and booleans
    // refused. Ranges are not checked, so the caller uses this just for files listed as
    // salvageable.
    if (!record.is_array() || record.size() != 4) return std::nullopt;
    for (const auto& field : record) {
      if (!field.is_number_integer()) return std::nullopt;
    }
    // The stored order is count, main, left, right, the same as the fields of CardRecord.
    kinds.push_back(
        {record[0].get<int>(), record[1].get<int>(), record[2].get<int>(), record[3].get<int>()});
  }
  return kinds;
}

// Each broken file is kept whole beside the new one. A file with sound card kinds keeps them,
// every card back in the draw pile; any other gives the default deck.
TEST_F(DeckTest, EveryBrokenFileIsKeptAsideAndGivesASavedSoundDeck) {
  // Iterating over a folder that does not exist throws, so this gives a readable failure with the
  // path first.
  ASSERT_TRUE(fs::is_directory(BAD_FILES)) << BAD_FILES;
  // The files whose card kinds pass every check; the others lack sound kinds.
  const std::set<std::string> salvaged = {"actives_bool.cfg",
                                          "actives_float.cfg",
                                          "actives_huge.cfg",
                                          "actives_list.cfg",
                                          "actives_negative.cfg",
                                          "actives_string.cfg",
                                          "bless_on_top_uncounted.cfg",
                                          "bottom_id_huge.cfg",
                                          "bottoms_strings.cfg",
                                          "count_mismatch.cfg",
                                          "curse_count_mismatch.cfg",
                                          "curse_counted_in_discards.cfg",
                                          "discard_id_negative.cfg",
                                          "discard_id_past_the_end.cfg",
                                          "discards_float.cfg",
                                          "discards_nested.cfg",
                                          "discards_string.cfg",
                                          "draw_pile_too_big.cfg",
                                          "long_top_stack.cfg",
                                          "negative_remaining.cfg",
                                          "remaining_empty.cfg",
                                          "remaining_int_max_with_tops.cfg",
                                          "remaining_long.cfg",
                                          "remaining_missing.cfg",
                                          "remaining_object.cfg",
                                          "remaining_short.cfg",
                                          "remaining_string_entry.cfg",
                                          "top_id_out_of_range.cfg",
                                          "tops_number.cfg"};
  // Gathers the listed files that were really met. Comparing it with the full list at the end
  // catches a corpus file that was renamed or removed.
  std::set<std::string> seen_salvaged;
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(BAD_FILES)) {
    const std::string file_name = entry.path().filename().string();
    SCOPED_TRACE(file_name);
    ++files;
    const std::string bytes = read_bytes(entry.path());
    // If the name were still taken, the next copy would go to "lantern.cfg.bad.1" and the byte
    // comparison below would read the old one.
    fs::remove(data_dir_.file("lantern.cfg.bad"));
    write_bytes(data_dir_.file("lantern.cfg"), bytes);

    deck_.load_config("lantern");
    EXPECT_EQ(read_bytes(data_dir_.file("lantern.cfg.bad")), bytes);
    if (salvaged.count(file_name) > 0) {
      seen_salvaged.insert(file_name);
      const auto kinds = sound_kinds_of(bytes);
      ASSERT_TRUE(kinds.has_value());
      ASSERT_EQ(deck_.get_card_data_count(), static_cast<int>(kinds->size()));
      // Adds up the stored counts. After a rescue all of these cards have to be in the draw pile,
      // whatever discards, tops or active count the broken file claimed.
      int cards = 0;
      for (int id = 0; id < deck_.get_card_data_count(); ++id) {
        EXPECT_EQ(*deck_.get_card(id), (*kinds)[static_cast<std::size_t>(id)]);
        cards += (*kinds)[static_cast<std::size_t>(id)].count;
      }
      EXPECT_EQ(deck_.get_remaining_count(), cards);
      EXPECT_EQ(deck_.get_draw_count(), cards);
      EXPECT_EQ(deck_.get_discard_count(), 0);
      EXPECT_EQ(deck_.get_active_count(), 0);
      expect_sound(deck_);
    } else {
      expect_fresh_lantern(deck_);
    }

    // Clearing the copy makes the later check speak for the second load alone. That load reads the
    // file the first one wrote, which has to be sound and give the same state.
    fs::remove(data_dir_.file("lantern.cfg.bad"));
    Deck stored;
    stored.set_data(&data_);
    stored.load_config("lantern");
    EXPECT_FALSE(data_dir_.has("lantern.cfg.bad")) << "the new file is sound";
    EXPECT_TRUE(stored.same_state_as(deck_));
  }
  // A floor on the number of files, so that a nearly empty corpus folder cannot pass unnoticed.
  EXPECT_GT(files, 40);
  EXPECT_EQ(seen_salvaged, salvaged);
}

TEST_F(DeckTest, EachBrokenFileKeepsACopyOfItsOwn) {
  const std::string first = read_bytes(BAD_FILES / "trailing_garbage.cfg");
  const std::string second = read_bytes(BAD_FILES / "deck_object.cfg");
  const std::string third = read_bytes(BAD_FILES / "remaining_short.cfg");
  std::vector<Deck::KeptCopy> told;
  deck_.set_kept_copy_listener([&told](const Deck::KeptCopy& kept) { told.push_back(kept); });
  // The first two files lack sound card kinds and the third has them but too few "remaining"
  // entries, which is why composition_kept differs between the first and last notes. Copies are
  // numbered from the second on: ".bad", ".bad.1", ".bad.2".
  for (const std::string* bytes : {&first, &second, &third}) {
    write_bytes(data_dir_.file("lantern.cfg"), *bytes);
    deck_.load_config("lantern");
    deck_.load_config("lantern");  // the new file is sound: nothing more is kept
  }
  EXPECT_EQ(read_bytes(data_dir_.file("lantern.cfg.bad")), first);
  EXPECT_EQ(read_bytes(data_dir_.file("lantern.cfg.bad.1")), second);
  EXPECT_EQ(read_bytes(data_dir_.file("lantern.cfg.bad.2")), third);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[0].deck_name, "lantern");
  EXPECT_EQ(told[0].file_name, "lantern.cfg.bad");
  EXPECT_FALSE(told[0].composition_kept);
  EXPECT_EQ(told[1].file_name, "lantern.cfg.bad.1");
  EXPECT_EQ(told[2].file_name, "lantern.cfg.bad.2");
  EXPECT_TRUE(told[2].composition_kept);

  deck_.load_config("monsters");
  EXPECT_EQ(told.size(), 3u) << "a missing file is not a broken one";
}

// A file we may not read, or a broken one in a folder where it cannot be moved aside, is never
// written over: the deck plays its default in memory and the save failure shows.
TEST_F(DeckTest, AFileThatCannotBeReadOrKeptIsNeverReplaced) {
  const std::string sound = deck_file_of({.discards = {5, 7}}).root().dump();
  const std::string broken = read_bytes(BAD_FILES / "trailing_garbage.cfg");
  write_bytes(data_dir_.file("lantern.cfg"), sound);
  fs::permissions(data_dir_.file("lantern.cfg"), fs::perms::none);
  const fs::path locked = data_dir_.file("locked");
  fs::create_directory(locked);
  write_bytes(locked / "web.cfg", broken);
  // The file stays readable, so what fails for "web" is moving it aside and not reading it.
  fs::permissions(locked / "web.cfg", fs::perms::owner_all | fs::perms::others_read);
  // The body may run as another user, who needs the rights of "others". With the data folder
  // writable, the refusal to save "lantern" cannot be blamed on the folder.
  fs::permissions(data_dir_.path(), fs::perms::owner_all | fs::perms::others_all);
  // The write right goes last, once "web.cfg" is in place. Renaming a file needs write access to
  // its folder, so this alone keeps the broken file from being moved.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);

  // The findings travel back as one bool, because with root rights the body does not run in this
  // process and its changes to deck_ or a failed expectation could be lost. An empty result means
  // the rights could not be dropped.
  const auto kept = run_unprivileged([&] {
    bool told = false;
    deck_.set_kept_copy_listener([&told](const Deck::KeptCopy&) { told = true; });
    deck_.load_config("lantern");
    // 16 kinds and 20 cards are the default "lantern" deck, not the stored one with two discards.
    const bool plays_default = deck_.get_card_data_count() == 16 && deck_.get_draw_count() == 20;
    // Drawing changes the deck, so the save that follows has something new to write and still must
    // be refused.
    deck_.draw_card();
    const bool refused = !deck_.save_config() && !platform::SaveMonitor::saving_works();
    ::setenv("BREVASK_DATA_DIR", locked.c_str(), 1);
    deck_.load_config("web");
    const bool web_default =
        deck_.get_card_data_count() == static_cast<int>(data_.make_default_deck("web").size()) &&
        !deck_.save_config();
    return plays_default && refused && web_default && !told;
  });
  // Without root the body ran in this process.
  ::setenv("BREVASK_DATA_DIR", data_dir_.path().c_str(), 1);
  // Rights come back before the skip, which leaves the test at once. The reads below need them
  // too.
  fs::permissions(locked, fs::perms::owner_all);
  fs::permissions(data_dir_.file("lantern.cfg"), fs::perms::owner_all);
  if (!kept) GTEST_SKIP() << "cannot read without rights";
  EXPECT_TRUE(*kept);
  EXPECT_EQ(read_bytes(data_dir_.file("lantern.cfg")), sound);
  EXPECT_EQ(read_bytes(locked / "web.cfg"), broken);
  EXPECT_FALSE(data_dir_.has("lantern.cfg.bad"));
  EXPECT_FALSE(fs::exists(locked / "web.cfg.bad"));

  deck_.load_config("lantern");
  EXPECT_EQ(deck_.get_discards(), (Ids{5, 7})) << "with the rights back, the deck is there";
}

TEST_F(DeckTest, AnOversizedFileIsBrokenToo) {
  std::string bytes = read_bytes(BAD_FILES / "count_mismatch.cfg");
  // The kinds in this file are sound and would normally be kept, and trailing spaces are valid
  // JSON. Falling back to the full default deck can therefore come from the size alone.
  bytes.append(platform::SettingsFile::MAX_FILE_SIZE, ' ');
  write_bytes(data_dir_.file("lantern.cfg"), bytes);
  deck_.load_config("lantern");
  expect_fresh_lantern(deck_);
  EXPECT_EQ(fs::file_size(data_dir_.file("lantern.cfg.bad")), bytes.size());
}

// A deck the loader accepts was set aside at the next start by its own save, which wrote it
// indented at about five times its size, over the read limit.
TEST_F(DeckTest, ADeckJustUnderTheReadLimitSavesWithinItAndLoadsAgainWhole) {
  platform::SettingsFile::Value records = platform::SettingsFile::Value::array();
  platform::SettingsFile::Value remaining = platform::SettingsFile::Value::array();
  // One "remaining" entry per kind, equal to its count, describes a deck with all its cards
  // undrawn. The keys left out of the file take their defaults.
  for (const CardRecord& record : DeckData::common_deck()) {
    records.push_back({record.count, record.main, record.left, record.right});
    remaining.push_back(record.count);
  }
  // "[1,40,-1,-1]," and "1,": sixteen characters a kind.
  while (records.size() * 16 < platform::SettingsFile::MAX_FILE_SIZE * 95 / 100) {
    records.push_back({1, 40, -1, -1});
    remaining.push_back(1);
  }
  platform::SettingsFile stored;
  stored.set("DeckInfo", "deck", records);
  stored.set("DeckInfo", "remaining", remaining);
  ASSERT_TRUE(stored.save(data_dir_.file("lantern.cfg")));
  deck_.load_config("lantern");
  ASSERT_FALSE(data_dir_.has("lantern.cfg.bad"));
  ASSERT_EQ(deck_.get_card_data_count(), static_cast<int>(records.size()));

  // The drawn card makes the saved file differ from the one built above, and its discard is what
  // the last check looks for.
  deck_.draw_card();
  ASSERT_TRUE(deck_.save_config());
  EXPECT_LE(fs::file_size(data_dir_.file("lantern.cfg")), platform::SettingsFile::MAX_FILE_SIZE);
  Deck again;
  again.set_data(&data_);
  again.load_config("lantern");
  EXPECT_FALSE(data_dir_.has("lantern.cfg.bad")) << "the app's own file is never set aside";
  EXPECT_EQ(again.get_discards(), deck_.get_discards());
}

TEST_F(DeckTest, NeedsShuffleFileReadsOnlyTheStoredDiscardPile) {
  const struct {
    const char* name;
    Ids discards;
    bool needs_shuffle;
  } cases[] = {{"crown", {5, 3, 7}, true}, {"owl", {2}, true}, {"harp", {5, 7}, false}};
  // Ids 2 and 3, the null and the double, ask for a shuffle wherever they lie in the pile: "crown"
  // has its double in the middle. Ids 5 and 7 do not.
  for (const auto& c : cases) {
    ASSERT_TRUE(
        deck_file_of({.discards = c.discards}).save(data_dir_.file(c.name + std::string(".cfg"))));
  }
  write_bytes(data_dir_.file("orb.cfg"), read_bytes(BAD_FILES / "discard_id_past_the_end.cfg"));
  // The deck in memory has a null in its own discards. An answer taken from it instead of from the
  // file would be true for "harp" and "lantern" as well.
  load({.discards = {2}});

  for (const auto& c : cases)
    EXPECT_EQ(deck_.needs_shuffle_file(c.name), c.needs_shuffle) << c.name;
  EXPECT_FALSE(deck_.needs_shuffle_file("lantern")) << "no file";
  EXPECT_FALSE(deck_.needs_shuffle_file("orb")) << "a broken file would become a fresh deck";
  // Asking must leave no trace: no default file written, no broken file set aside, and the loaded
  // deck unchanged.
  EXPECT_FALSE(data_dir_.has("lantern.cfg"));
  EXPECT_FALSE(data_dir_.has("orb.cfg.bad"));
  EXPECT_EQ(deck_.get_name(), "monsters");
  EXPECT_EQ(deck_.get_discards(), (Ids{2}));
}

TEST_F(DeckTest, UnsafeNamesNeverBecomeFiles) {
  const fs::path outside = data_dir_.path().parent_path();
  // Covers paths leading out of the folder, an empty name, a capital letter, a dot, a line break
  // and a name of 65 characters.
  const std::string names[] = {"../evil", "..",        "",       "Lantern",           "lantern.cfg",
                               "a/b",     "/tmp/evil", "evil\n", std::string(65, 'a')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    deck_.load_config(name);
    // The deck keeps the odd name and plays the common deck in memory; what is refused is the
    // file.
    EXPECT_EQ(deck_.get_name(), name);
    EXPECT_EQ(deck_.get_card_data_count(), 9);
    EXPECT_EQ(deck_.get_draw_count(), 20);
    expect_sound(deck_);
    deck_.draw_card();
    EXPECT_FALSE(deck_.save_config());
    // One more change to the deck, so the empty folder checked after the loop also covers this
    // call.
    deck_.set_active_count(1);
    EXPECT_FALSE(deck_.needs_shuffle_file(name));
  }
  EXPECT_TRUE(fs::is_empty(data_dir_.path()));
  EXPECT_FALSE(fs::exists(outside / "evil.cfg"));
  EXPECT_FALSE(fs::exists("/tmp/evil.cfg"));
}

TEST_F(DeckTest, SaveConfigTellsWhetherTheFileWasWritten) {
  deck_.load_config("lantern");
  EXPECT_TRUE(deck_.save_config());

  // A path that runs through a regular file can never become a folder, so the save fails even for
  // root, whom missing rights would not stop.
  const fs::path blocker = data_dir_.file("not_a_folder");
  write_bytes(blocker, "");
  ::setenv("BREVASK_DATA_DIR", (blocker / "brevask").c_str(), 1);
  EXPECT_FALSE(deck_.save_config());
  ::setenv("BREVASK_DATA_DIR", data_dir_.path().c_str(), 1);
}

}  // namespace
