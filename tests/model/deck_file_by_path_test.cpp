// Deck files at paths of the caller's choosing, away from the data folder and its names.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "model/deck.h"
#include "model/deck_file.h"
#include "model/tables/effects.h"
#include "tests/model/deck_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path BAD_FILES = fs::path(BREVASK_TEST_DATA_DIR) / "model" / "bad_deck_files";

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(DeckTest, ADeckWrittenAnywhereReadsBackWholeAndTheSame) {
  // Card id 9 is the added active kind.
  load({.cards = common_deck_plus({{2, ACTIVE, -1, effect::ROLLING}}),
        .discards = {8, 9},
        .tops = {5},
        .actives = 1});
  const DeckFile file(data_dir_.file("exports") / "table two" / "my deck.json");
  ASSERT_TRUE(file.write(deck_));
  EXPECT_EQ(read_bytes(file.path()), read_bytes(data_dir_.file("monsters.cfg")))
      << "a deck file is the same wherever it is written";

  Deck copy;
  copy.set_data(&data_);
  EXPECT_EQ(file.read(copy), DeckFile::Read::WHOLE);
  EXPECT_TRUE(copy.same_state_as(deck_));
  EXPECT_FALSE(copy.get_name().has_value()) << "a path names no deck";
}

TEST_F(DeckTest, ReadingByPathNeverWritesOrMovesAFile) {
  const DeckFile missing(data_dir_.file("nothing.cfg"));
  EXPECT_EQ(missing.read(deck_), DeckFile::Read::MISSING);
  EXPECT_FALSE(fs::exists(missing.path()));
  EXPECT_EQ(DeckFile(data_dir_.path()).read(deck_), DeckFile::Read::UNREADABLE)
      << "a folder is no deck file";

  // The committed corpus is read where it lies; it reads the way the deck's own loading judges
  // it, and stays exactly as it was.
  for (const fs::directory_entry& entry : fs::directory_iterator(BAD_FILES)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::string bytes = read_bytes(entry.path());
    const DeckFile::Read outcome = DeckFile(entry.path()).read(deck_);
    EXPECT_TRUE(outcome == DeckFile::Read::BROKEN || outcome == DeckFile::Read::COMPOSITION);

    std::ofstream(data_dir_.file("lantern.cfg"), std::ios::binary) << bytes;
    bool composition_kept = false;
    deck_.set_kept_copy_listener(
        [&](const Deck::KeptCopy& kept) { composition_kept = kept.composition_kept; });
    deck_.load_config("lantern");
    EXPECT_EQ(composition_kept, outcome == DeckFile::Read::COMPOSITION);
    fs::remove(data_dir_.file("lantern.cfg.bad"));
    EXPECT_EQ(read_bytes(entry.path()), bytes);
  }
  EXPECT_FALSE(fs::exists(BAD_FILES / "empty.cfg.bad")) << "nothing is set aside by a read";
}

// load() mends the deck in memory and keeps the broken file beside itself; saving is the
// caller's, so nothing new is written at the path.
TEST_F(DeckTest, LoadingByPathKeepsABrokenFileBesideItAndWritesNothing) {
  const fs::path path = data_dir_.file("elsewhere") / "deck";
  fs::create_directories(path.parent_path());
  fs::copy_file(BAD_FILES / "count_mismatch.cfg", path);
  deck_.set_deck_default("lantern");

  const DeckFile::Loaded loaded = DeckFile(path).load(deck_);
  EXPECT_TRUE(loaded.changed);
  EXPECT_FALSE(loaded.keeps_file);
  EXPECT_TRUE(loaded.composition_kept);
  ASSERT_TRUE(loaded.kept_as.has_value());
  EXPECT_EQ(*loaded.kept_as, data_dir_.file("elsewhere") / "deck.bad");
  EXPECT_EQ(read_bytes(*loaded.kept_as), read_bytes(BAD_FILES / "count_mismatch.cfg"));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(deck_.get_discard_count(), 0);
  expect_sound(deck_);

  const DeckFile::Loaded fresh = DeckFile(path).load(deck_);
  EXPECT_TRUE(fresh.changed);
  EXPECT_FALSE(fresh.kept_as.has_value()) << "a missing file is not a broken one";
  EXPECT_EQ(deck_.get_card_data_count(), 16) << "the default deck of the deck's name";
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
