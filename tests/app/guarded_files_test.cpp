// Every file of ours is guarded as the deck files are: a broken one is kept aside and named
// once, on the play screen and on the console, before a save writes the file anew; one that
// exists but cannot be read is never replaced, and the not-saving notice says so.

#include <sys/stat.h>

#include <QLabel>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/app/app_flow_fixture.h"

namespace {

class GuardedFilesTest : public AppFlowTest {
 protected:
  QString notice_text() const { return play_element<QLabel>("KeptFileText")->text(); }

  bool is_fifo(const std::string& name) const {
    struct stat info {};
    return ::lstat(data_dir_.file(name).c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
  }

  // Four kilobytes of noise, the same on every run.
  static std::string noise() {
    platform::Random random(23);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.uniform(0, 255));
    return bytes;
  }
};

class EveryFileOfOurs;

struct GuardedFile {
  const char* name;
  // Settings the launch reads besides the file itself, when that file is not brevask.cfg.
  bool with_settings;
  // The player's flow that writes the file.
  void (EveryFileOfOurs::*save)();
};

void PrintTo(const GuardedFile& file, std::ostream* out) {
  *out << file.name;
}

class EveryFileOfOurs : public GuardedFilesTest, public ::testing::WithParamInterface<GuardedFile> {
 public:
  static std::vector<GuardedFile> files() {
    return {{"brevask.cfg", false, &EveryFileOfOurs::change_a_preference},
            {"lantern_perks.cfg", true, &EveryFileOfOurs::apply_the_perks},
            {"brevask_view.cfg", true, &EveryFileOfOurs::show_the_odds}};
  }

 protected:
  void SetUp() override {
    if (GetParam().with_settings)
      store_settings({{"deck_list", {"lantern"}}, {"active_deck", "lantern"}});
  }
  std::string file() const { return GetParam().name; }
  void save() { (this->*GetParam().save)(); }

  void change_a_preference() {
    press("PlayWindow", "MenuButton");
    press("TopMenu", "Preferences");
    press("PrefsWindow", "TapToDraw");
    press("PrefsWindow", "DoneButton");
  }
  void apply_the_perks() {
    press("PlayWindow", "MenuButton");
    press("TopMenu", "EditDeck");
    press("EditWindow", "PerksList");
    press("PerksWindow", "Done");
  }
  void show_the_odds() { press("PlayWindow", "OddsButton"); }
};

TEST_P(EveryFileOfOurs, ABrokenFileIsKeptAsideAndNamedOnceBeforeItIsWrittenAnew) {
  const std::string broken = noise();
  std::ofstream(data_dir_.file(file()), std::ios::binary) << broken;
  ::testing::internal::CaptureStderr();
  launch();
  const std::string console = ::testing::internal::GetCapturedStderr();
  const std::string kept = file() + ".bad";
  ASSERT_TRUE(data_dir_.has(kept));
  EXPECT_EQ(file_text(kept), broken);
  ASSERT_TRUE(play_shows("KeptFileNotice"));
  EXPECT_TRUE(notice_text().contains(QString::fromStdString(file())));
  EXPECT_TRUE(notice_text().contains(QString::fromStdString(kept)));
  EXPECT_NE(console.find(kept), std::string::npos) << console;

  save();
  EXPECT_FALSE(read_json(file()).is_discarded()) << "the new file is sound";
  EXPECT_EQ(file_text(kept), broken);
  EXPECT_EQ(notice_text().count(QString::fromStdString(kept)), 1) << "said once";
  EXPECT_FALSE(play_shows("SaveNotice"));
}

// A FIFO stands for any file that is there but cannot be read: a missing right (chmod 000)
// takes the same way, but not for a test that runs as root.
TEST_P(EveryFileOfOurs, AFileThatCannotBeReadIsNeverReplaced) {
  ASSERT_EQ(::mkfifo(data_dir_.file(file()).c_str(), 0600), 0);
  launch();
  save();
  EXPECT_TRUE(is_fifo(file())) << "the player's file is still there";
  EXPECT_FALSE(data_dir_.has(file() + ".bad"));
  EXPECT_TRUE(play_shows("SaveNotice")) << "the player is told the change is not kept";
}

INSTANTIATE_TEST_SUITE_P(Files, EveryFileOfOurs, ::testing::ValuesIn(EveryFileOfOurs::files()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
