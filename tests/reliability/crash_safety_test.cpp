#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_settings.h"
#include "model/deck.h"
#include "model/deck_data.h"
#include "perks/perks.h"
#include "perks/perks_data.h"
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
  void SetUp() override { data.fill_in_decks(); }

  void clear_data_dir() {
    for (const auto& entry : std::filesystem::directory_iterator(data_dir.path()))
      std::filesystem::remove_all(entry.path());
  }

  DeckData data;
  PerksData perks_data;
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

TEST_F(CrashSafety, KilledAtAnyMomentEveryFileHoldsASavedState) {
  platform::Random timing(20261230);
  for (int kill = 0; kill < KILLS; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    clear_data_dir();
    const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(kill);
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(progress[0]);
      play_until_killed(data, perks_data, seed, progress[1]);
    }
    ::close(progress[1]);
    const bool saved = wait_for_saves(progress[0], timing.uniform(1, MOST_SAVES_BEFORE_KILL));
    std::this_thread::sleep_for(
        std::chrono::microseconds(timing.uniform(0, LONGEST_DELAY_MICROSECONDS)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(progress[0]);
    ASSERT_TRUE(saved) << "the child ended before it was killed";

    ASSERT_TRUE(data_dir.has("lantern.cfg")) << "the first save was reported";
    Deck on_disk;
    on_disk.set_data(&data);
    on_disk.load_config("lantern");
    ASSERT_FALSE(data_dir.has("lantern.cfg.bad")) << "a torn or invalid deck file";
    ASSERT_TRUE(on_disk.check_invariants());
    ASSERT_TRUE(is_a_saved_state(data, seed, on_disk));

    if (data_dir.has("lantern_perks.cfg")) {
      Perks perks;
      perks.set_data(&perks_data);
      perks.set_deck_data(&data);
      perks.init_perks("lantern");
      const int first = perks.get_perks_checks().at(0);
      EXPECT_TRUE(first >= 0 && first <= 2) << "ticks read back as stored";
    }
    if (data_dir.has("brevask.cfg")) {
      const auto settings = AppSettings::load(data_dir.file("brevask.cfg"));
      ASSERT_TRUE(settings.has_value()) << "a torn settings file";
      EXPECT_EQ(settings->deck_list, (std::vector<std::string>{"lantern", "web"}));
    }
    // What an interrupted save leaves behind is ours to remove, and nothing else is; what the
    // player was not shown has a folder of its own, kept the same way.
    const std::filesystem::path known = data_dir.path() / DeckKnowledge::FOLDER;
    for (const std::filesystem::path& folder : {data_dir.path(), known}) {
      platform::SettingsFile::remove_stale_temporary_files(folder);
      std::error_code missing;
      for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path() == known) continue;
        EXPECT_TRUE(entry.path().extension() == ".cfg") << entry.path().filename();
      }
    }
  }
}

}  // namespace
