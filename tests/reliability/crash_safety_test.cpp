#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_settings.h"
#include "model/char_data.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "model/history.h"
#include "perks/perks.h"
#include "perks/perks_data.h"
#include "platform/atomic_files.h"
#include "platform/random.h"
#include "platform/settings_file.h"
#include "tests/support/temp_data_dir.h"

namespace {

constexpr int KILLS = 300;
// The parent kills the child after a random number of its saves and a random short time more,
// so each kill falls somewhere in the saves that follow, whatever the machine's speed.
constexpr int MOST_SAVES_BEFORE_KILL = 16;
constexpr int LONGEST_DELAY_MICROSECONDS = 2000;
constexpr int REPLAY_LIMIT = 1000000;

// The child's work, step by step: one deck operation and its save, as the application makes
// them. The same seed replays the same steps, so the parent can tell which states were saved.
class Player {
 public:
  Player(const DeckData& data, std::uint64_t seed) : choices_(seed) {
    deck_.set_data(&data);
    deck_.set_random(std::make_unique<platform::Random>(seed + 1));
    edit_.set_data(&data);
  }

  void start() { deck_.load_config("lantern"); }

  void step() {
    switch (choices_.uniform(0, 7)) {
      case 0:
      case 1:
      case 2:
        deck_.draw_card();
        break;
      case 3:
        deck_.shuffle(choices_.uniform(0, deck_.get_discard_count()));
        break;
      case 4:
        deck_.add_card(choices_.uniform(0, 1));
        break;
      case 5:
        deck_.undo_discard();
        break;
      case 6:
        deck_.put_on_top(choices_.uniform(1, std::max(1, deck_.get_discard_count())));
        break;
      default:
        edit_one_count();
        break;
    }
  }

  Deck& deck() { return deck_; }

 private:
  void edit_one_count() {
    edit_.copy_deck(deck_);
    CardRecord* card = edit_.get_card(choices_.uniform(4, edit_.get_card_data_count() - 1));
    card->count = choices_.uniform(0, 6);
    deck_.reconcile_decks(edit_);
  }

  platform::Random choices_;
  Deck deck_;
  Deck edit_;
};

// Tells the parent of each completed deck save through the pipe.
void report_save(int progress_fd) {
  const char saved = 's';
  while (::write(progress_fd, &saved, 1) < 0 && errno == EINTR) {
  }
}

[[noreturn]] void play_until_killed(const DeckData& data, const PerksData& perks_data,
                                    std::uint64_t seed, int progress_fd) {
  Player player(data, seed);
  player.start();
  report_save(progress_fd);
  Perks perks;
  perks.set_data(&perks_data);
  perks.set_deck_data(&data);
  perks.init_perks("lantern");
  AppSettings settings;
  settings.deck_list = {"lantern", "web"};
  settings.active_deck = "lantern";
  for (int step = 0;; ++step) {
    player.step();
    player.deck().save_config();
    report_save(progress_fd);
    if (step % 4 == 0) {
      perks.get_perks_checks()[0] = step % 3;
      perks.save_config();
      settings.swap = !settings.swap;
      settings.save(*AppSettings::path());
    }
  }
}

// The deck file on disk must be one of the states the child saved: replaying the child's
// steps reaches it exactly.
bool is_a_saved_state(const DeckData& data, std::uint64_t seed, const Deck& on_disk) {
  Player replay(data, seed);
  replay.start();
  for (int step = 0; step < REPLAY_LIMIT; ++step) {
    if (replay.deck().same_state_as(on_disk)) return true;
    replay.step();
  }
  return false;
}

class CrashSafety : public DataDirTest {
 protected:
  void SetUp() override { data_.fill_in_decks(); }

  void clear_data_dir() {
    for (const auto& entry : std::filesystem::directory_iterator(data_dir_.path()))
      std::filesystem::remove_all(entry.path());
  }

  DeckData data_;
  PerksData perks_data_;
};

// Waits until the child has reported `saves` saves; false when it ended before.
bool wait_for_saves(int progress_fd, int saves) {
  char buffer[64];
  while (saves > 0) {
    const ssize_t got = ::read(progress_fd, buffer, std::min<std::size_t>(sizeof buffer, saves));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    saves -= static_cast<int>(got);
  }
  return true;
}

// Runs `work` in a child, which reports its progress through the pipe it is given and never
// returns, and kills it after `reports` reports and a random short time more. False when the
// child ended before.
bool kill_after(platform::Random& timing, int reports, const std::function<void(int)>& work) {
  int progress[2];
  if (::pipe(progress) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(progress[0]);
    work(progress[1]);
    ::_exit(1);
  }
  ::close(progress[1]);
  const bool reported = wait_for_saves(progress[0], reports);
  std::this_thread::sleep_for(
      std::chrono::microseconds(timing.uniform(0, LONGEST_DELAY_MICROSECONDS)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(progress[0]);
  return reported;
}

TEST_F(CrashSafety, KilledAtAnyMomentEveryFileHoldsASavedState) {
  platform::Random timing(20261230);
  for (int kill = 0; kill < KILLS; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    clear_data_dir();
    const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(kill);
    const bool saved = kill_after(
        timing, timing.uniform(1, MOST_SAVES_BEFORE_KILL),
        [&](int progress_fd) { play_until_killed(data_, perks_data_, seed, progress_fd); });
    ASSERT_TRUE(saved) << "the child ended before it was killed";

    ASSERT_TRUE(data_dir_.has("lantern.cfg")) << "the first save was reported";
    Deck on_disk;
    on_disk.set_data(&data_);
    on_disk.load_config("lantern");
    ASSERT_FALSE(data_dir_.has("lantern.cfg.bad")) << "a torn or invalid deck file";
    ASSERT_TRUE(on_disk.check_invariants());
    ASSERT_TRUE(is_a_saved_state(data_, seed, on_disk));

    if (data_dir_.has("lantern_perks.cfg")) {
      Perks perks;
      perks.set_data(&perks_data_);
      perks.set_deck_data(&data_);
      perks.init_perks("lantern");
      const int first = perks.get_perks_checks().at(0);
      EXPECT_TRUE(first >= 0 && first <= 2) << "ticks read back as stored";
    }
    if (data_dir_.has("brevask.cfg")) {
      const auto settings = AppSettings::load(data_dir_.file("brevask.cfg"));
      ASSERT_TRUE(settings.has_value()) << "a torn settings file";
      EXPECT_EQ(settings->deck_list, (std::vector<std::string>{"lantern", "web"}));
    }
    // What an interrupted save leaves behind is ours to remove, and nothing else is; what the
    // player was not shown has a folder of its own, kept the same way.
    const std::filesystem::path known = data_dir_.path() / DeckKnowledge::FOLDER;
    for (const std::filesystem::path& folder : {data_dir_.path(), known}) {
      platform::SettingsFile::remove_stale_temporary_files(folder);
      std::error_code missing;
      for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path() == known) continue;
        EXPECT_TRUE(entry.path().extension() == ".cfg") << entry.path().filename();
      }
    }
  }
}

// An end of round over every deck of a table of ten, as one step of the history.
constexpr int TABLE_DECKS = 10;
constexpr int MOVE_KILLS = 100;
constexpr int MOST_MOVES_BEFORE_KILL = 6;

std::string table_deck(int index) {
  return std::string(CharData::ICONS[static_cast<std::size_t>(index)]);
}

// The files of the ten decks, in order; none for a deck without a file.
std::vector<std::optional<std::string>> table_bytes(const std::filesystem::path& folder) {
  std::vector<std::optional<std::string>> bytes;
  for (int i = 0; i < TABLE_DECKS; ++i) {
    std::optional<std::string> file;
    EXPECT_TRUE(platform::read_file_bytes(folder / (table_deck(i) + ".cfg"), file));
    bytes.push_back(std::move(file));
  }
  return bytes;
}

// Takes the end of round back and redoes it, again and again, reporting each move done.
[[noreturn]] void move_until_killed(const std::filesystem::path& folder, int progress_fd) {
  History history(folder);
  history.listen();
  for (;;) {
    history.take_back();
    report_save(progress_fd);
    history.redo();
    report_save(progress_fd);
  }
}

// A kill anywhere in a take-back or redo of ten files, between any two of its renames
// included: once the history is opened again, as the next start does first, the ten files are
// all as before the step or all as after it, and the history stands where they are.
TEST_F(CrashSafety, KilledInATakeBackOfTenFilesTheTableIsWhollyBeforeOrAfter) {
  // The table and its history are made once; each run starts from a copy of them.
  std::vector<std::optional<std::string>> before;
  std::vector<std::optional<std::string>> after;
  {
    History history(data_dir_.path());
    history.listen();
    Deck deck;
    deck.set_data(&data_);
    deck.set_random(std::make_unique<platform::Random>(5));
    for (int i = 0; i < TABLE_DECKS; ++i) {
      deck.load_config(table_deck(i));
      for (int drawn = 0; drawn < 5; ++drawn) deck.draw_card();
      deck.save_config();
    }
    history.absorb();
    before = table_bytes(data_dir_.path());
    for (int i = 0; i < TABLE_DECKS; ++i) {
      deck.load_config(table_deck(i));
      deck.shuffle(0);
      deck.save_config();
    }
    ASSERT_TRUE(history.record({StepKind::END_OF_ROUND, "", std::nullopt, 0, std::nullopt}));
    after = table_bytes(data_dir_.path());
  }
  const std::filesystem::path table = data_dir_.path() / "table";
  platform::Random timing(20261231);
  for (int kill = 0; kill < MOVE_KILLS; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    std::filesystem::remove_all(table);
    std::filesystem::create_directory(table);
    for (const auto& entry : std::filesystem::directory_iterator(data_dir_.path())) {
      if (entry.path() != table)
        std::filesystem::copy(entry.path(), table / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    }
    const bool moved = kill_after(timing, timing.uniform(0, MOST_MOVES_BEFORE_KILL),
                                  [&](int progress_fd) { move_until_killed(table, progress_fd); });
    ASSERT_TRUE(moved) << "the child ended before it was killed";

    History reopened(table);
    platform::SettingsFile::remove_stale_temporary_files(table);
    const auto now = table_bytes(table);
    ASSERT_TRUE(now == before || now == after) << "a table of some decks before, some after";
    EXPECT_EQ(reopened.newest_position(), now == after ? 1 : 0);
    EXPECT_EQ(reopened.take_back(), now == after ? History::Move::DONE : History::Move::NOTHING);
  }
}

}  // namespace
