#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "model/deck.h"
#include "tests/model/deck_fixture.h"

namespace {

namespace fs = std::filesystem;
using Ids = std::vector<int>;

const fs::path BAD_FILES = fs::path(BREVASK_TEST_DATA_DIR) / "model" / "bad_deck_files";

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
  deck.load_config("lantern");
  expect_fresh_lantern(deck);
  EXPECT_FALSE(data_dir.has("lantern.cfg.bad")) << "a missing file is not a broken one";

  platform::SettingsFile file;
  ASSERT_TRUE(file.load(data_dir.file("lantern.cfg")));
  std::vector<std::string> keys;
  for (const auto& [key, value] : file.root()["DeckInfo"].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "deck", "discards", "remaining", "tops",
                                            "bottoms", "actives"}));
  EXPECT_EQ(file.get_int("DeckInfo", "version", 0), 2);
  EXPECT_EQ(file.get("DeckInfo", "deck").size(), 16u);
}

TEST_F(DeckTest, ASavedDeckLoadsBackWholeAndReplacesWhatWasThere) {
  load({.cards = common_deck_plus({{2, ACTIVE, -1, 11}}),
        .discards = {9, 5, 1},
        .tops = {7, 6},
        .bottoms = {9, 8},
        .actives = 1},
       "lantern");
  ASSERT_TRUE(deck.save_config());

  Deck stored;
  stored.load_config("monsters");
  stored.load_config("lantern");
  EXPECT_FALSE(data_dir.has("lantern.cfg.bad"));
  EXPECT_EQ(stored.get_card_data_count(), 10);
  EXPECT_EQ(*stored.get_card(9), (CardRecord{2, ACTIVE, -1, 11}));
  EXPECT_EQ(stored.get_discards(), (Ids{9, 5, 1}));
  EXPECT_EQ(stored.get_tops(), (Ids{7, 6}));
  EXPECT_EQ(stored.get_bottoms(), (Ids{9, 8}));
  EXPECT_EQ(stored.get_remaining(), deck.get_remaining());
  EXPECT_EQ(stored.get_draw_counts(), deck.get_draw_counts());
  EXPECT_EQ(stored.get_active_count(), 1);
  EXPECT_EQ(stored.get_max_active(), 1);
}

TEST_F(DeckTest, StoredActiveCountAboveTheActiveDiscardsIsClamped) {
  load({.cards = common_deck_plus({{2, ACTIVE, -1, -1}}), .discards = {9, 5}, .actives = 7});
  EXPECT_EQ(deck.get_active_count(), 1);
  EXPECT_FALSE(data_dir.has("monsters.cfg.bad"));
}

// A missing key takes its default; the result must still be a consistent deck, which it is not
// without a composition or without one multiset entry per kind.
TEST_F(DeckTest, MissingKeysTakeTheirDefaults) {
  const struct {
    const char* key;
    bool keeps_the_file;
  } cases[] = {{"version", true}, {"discards", true}, {"tops", true},      {"bottoms", true},
               {"actives", true}, {"deck", false},    {"remaining", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    fs::remove(data_dir.file("lantern.cfg.bad"));
    platform::SettingsFile file =
        deck_file_of({.cards = common_deck_counted({0, 0, 1, 1, 1, 5, 6, 5, 2})});
    auto root = file.root();
    root["DeckInfo"].erase(c.key);
    write_bytes(data_dir.file("lantern.cfg"), root.dump());
    deck.load_config("lantern");
    EXPECT_EQ(data_dir.has("lantern.cfg.bad"), !c.keeps_the_file);
    EXPECT_EQ(deck.get_card_data_count(), c.keeps_the_file ? 9 : 16);
    EXPECT_EQ(deck.get_draw_count(), 21 - (c.keeps_the_file ? 0 : 1));
    expect_sound(deck);
  }
}

TEST_F(DeckTest, EveryBrokenFileGivesASavedDefaultDeckAndIsKeptAside) {
  ASSERT_TRUE(fs::is_directory(BAD_FILES)) << BAD_FILES;
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(BAD_FILES)) {
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    const std::string bytes = read_bytes(entry.path());
    fs::remove(data_dir.file("lantern.cfg.bad"));
    write_bytes(data_dir.file("lantern.cfg"), bytes);

    deck.load_config("lantern");
    expect_fresh_lantern(deck);
    EXPECT_EQ(read_bytes(data_dir.file("lantern.cfg.bad")), bytes);

    fs::remove(data_dir.file("lantern.cfg.bad"));
    Deck stored;
    stored.load_config("lantern");
    EXPECT_FALSE(data_dir.has("lantern.cfg.bad")) << "the new file is sound";
    EXPECT_EQ(stored.get_card_data_count(), 16);
  }
  EXPECT_GT(files, 40);
}

TEST_F(DeckTest, AnOversizedFileIsBrokenToo) {
  std::string bytes = read_bytes(BAD_FILES / "count_mismatch.cfg");
  bytes.append(platform::SettingsFile::MAX_FILE_SIZE, ' ');
  write_bytes(data_dir.file("lantern.cfg"), bytes);
  deck.load_config("lantern");
  expect_fresh_lantern(deck);
  EXPECT_EQ(fs::file_size(data_dir.file("lantern.cfg.bad")), bytes.size());
}

TEST_F(DeckTest, NeedsShuffleFileReadsOnlyTheStoredDiscardPile) {
  const struct {
    const char* name;
    Ids discards;
    bool needs_shuffle;
  } cases[] = {{"crown", {5, 3, 7}, true}, {"owl", {2}, true}, {"harp", {5, 7}, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(
        deck_file_of({.discards = c.discards}).save(data_dir.file(c.name + std::string(".cfg"))));
  }
  write_bytes(data_dir.file("orb.cfg"), read_bytes(BAD_FILES / "discard_id_past_the_end.cfg"));
  load({.discards = {2}});

  for (const auto& c : cases) EXPECT_EQ(deck.needs_shuffle_file(c.name), c.needs_shuffle) << c.name;
  EXPECT_FALSE(deck.needs_shuffle_file("lantern")) << "no file";
  EXPECT_FALSE(deck.needs_shuffle_file("orb")) << "a broken file would become a fresh deck";
  EXPECT_FALSE(data_dir.has("lantern.cfg"));
  EXPECT_FALSE(data_dir.has("orb.cfg.bad"));
  EXPECT_EQ(deck.get_name(), "monsters");
  EXPECT_EQ(deck.get_discards(), (Ids{2}));
}

TEST_F(DeckTest, UnsafeNamesNeverBecomeFiles) {
  const fs::path outside = data_dir.path().parent_path();
  const std::string names[] = {"../evil", "..",        "",       "Lantern",           "lantern.cfg",
                               "a/b",     "/tmp/evil", "evil\n", std::string(65, 'a')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    deck.load_config(name);
    EXPECT_EQ(deck.get_name(), name);
    EXPECT_EQ(deck.get_card_data_count(), 9);
    EXPECT_EQ(deck.get_draw_count(), 20);
    expect_sound(deck);
    deck.draw_card();
    EXPECT_FALSE(deck.save_config());
    deck.set_active_count(1);
    EXPECT_FALSE(deck.needs_shuffle_file(name));
  }
  EXPECT_TRUE(fs::is_empty(data_dir.path()));
  EXPECT_FALSE(fs::exists(outside / "evil.cfg"));
  EXPECT_FALSE(fs::exists("/tmp/evil.cfg"));
}

TEST_F(DeckTest, SaveConfigTellsWhetherTheFileWasWritten) {
  deck.load_config("lantern");
  EXPECT_TRUE(deck.save_config());

  const fs::path blocker = data_dir.file("not_a_folder");
  write_bytes(blocker, "");
  ::setenv("BREVASK_DATA_DIR", (blocker / "brevask").c_str(), 1);
  EXPECT_FALSE(deck.save_config());
  ::setenv("BREVASK_DATA_DIR", data_dir.path().c_str(), 1);
}

}  // namespace
