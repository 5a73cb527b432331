#include "app/launch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LaunchOptions parse(std::vector<std::string> words) {
  words.insert(words.begin(), "brevask");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return LaunchOptions::parse(static_cast<int>(argv.size()), argv.data());
}

struct QuitCase {
  std::vector<std::string> words;
  bool quits;
  std::optional<std::string> screenshot;
};

class QuitAfterFirstFrameTest : public testing::TestWithParam<QuitCase> {};

// The flag takes no value, so whatever follows it is read as a flag of its own.
TEST_P(QuitAfterFirstFrameTest, TakesNoValue) {
  const LaunchOptions options = parse(GetParam().words);
  EXPECT_FALSE(options.error);
  EXPECT_EQ(options.quit_after_first_frame, GetParam().quits);
  EXPECT_EQ(options.screenshot_file, GetParam().screenshot);
  EXPECT_FALSE(options.headless());
}

INSTANTIATE_TEST_SUITE_P(Words, QuitAfterFirstFrameTest,
                         testing::Values(QuitCase{{}, false, std::nullopt},
                                         QuitCase{{"--quit-after-first-frame"}, true, std::nullopt},
                                         QuitCase{
                                             {"--quit-after-first-frame", "-platform", "offscreen"},
                                             true,
                                             std::nullopt}));

TEST(QuitAfterFirstFrame, LeavesTheFollowingFlagItsValue) {
  const LaunchOptions options = parse({"--quit-after-first-frame", "--screenshot", "shot.png"});
  EXPECT_TRUE(options.quit_after_first_frame);
  EXPECT_EQ(options.screenshot_file, "shot.png");
}

TEST(LaunchOptionsError, NamesTheWordsItCannotRead) {
  EXPECT_EQ(parse({"--draw", "many"}).error, "cannot read --draw many");
  EXPECT_EQ(parse({"--quit-after-first-frame=yes"}).error,
            "cannot read --quit-after-first-frame=yes");
  EXPECT_EQ(parse({"--draw"}).error, "cannot read --draw");
}

TEST(OddsOption, TakesADeckNameAndAnAttackFromOneToSix) {
  const LaunchOptions options = parse({"--odds", "lantern", "--attack", "6"});
  EXPECT_FALSE(options.error);
  EXPECT_EQ(options.odds_deck, "lantern");
  EXPECT_EQ(options.odds_attack, 6);
  EXPECT_EQ(parse({"--odds", "lantern"}).odds_attack, 3);
  EXPECT_EQ(parse({"--odds", "lantern", "--attack", "0"}).error, "cannot read --attack 0");
  EXPECT_EQ(parse({"--odds", "lantern", "--attack", "7"}).error, "cannot read --attack 7");
  EXPECT_EQ(parse({"--odds"}).error, "cannot read --odds");
}

struct ScriptedCase {
  std::vector<std::string> words;
  bool scripted;
};

// A scripted run must never greet with the help nor touch the remembered window.
TEST(ScriptedLaunch, EveryScriptedOptionCounts) {
  const ScriptedCase cases[] = {
      {{}, false},
      {{"-platform", "xcb"}, false},
      {{"--screenshot", "shot.png"}, true},
      {{"--exercise", "10"}, true},
      {{"--draw", "2"}, true},
      {{"--quit-after-first-frame"}, true},
  };
  for (const ScriptedCase& c : cases) {
    const LaunchOptions options = parse(c.words);
    EXPECT_FALSE(options.error);
    EXPECT_EQ(options.scripted(), c.scripted) << (c.words.empty() ? "" : c.words.front());
  }
}

TEST(ScriptedLaunch, AScreenshotTakesASizeAndAScreen) {
  const LaunchOptions options =
      parse({"--screenshot", "shot.png", "--size", "800x1280", "--show", "help"});
  ASSERT_TRUE(options.screenshot_size);
  EXPECT_EQ(options.screenshot_size->width, 800);
  EXPECT_EQ(options.screenshot_size->height, 1280);
  EXPECT_EQ(options.screenshot_show, "help");
  for (const char* bad : {"800", "x600", "0x600", "800x", "800x-1", "axb"}) {
    EXPECT_EQ(parse({"--size", bad}).error, std::string("cannot read --size ") + bad);
  }
}

}  // namespace

namespace {

TEST(LaunchOptionsHelp, HelpAndVersionAreFlagsOfTheirOwn) {
  EXPECT_TRUE(parse({"--help"}).show_help);
  EXPECT_TRUE(parse({"-h"}).show_help);
  EXPECT_TRUE(parse({"-platform", "offscreen", "--version"}).show_version);
  EXPECT_FALSE(parse({"--version"}).show_help);
  EXPECT_FALSE(parse({"--help"}).error);
  EXPECT_EQ(parse({"--helpme"}).error, "cannot read --helpme");
}

TEST(LaunchOptionsHelp, TheUsageNamesEveryOption) {
  const std::string usage = LaunchOptions::usage();
  for (const char* word : {"--screenshot FILE", "--draw N", "--exercise TICKS", "--seed S",
                           "--quit-after-first-frame", "-h, --help", "--version"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  EXPECT_EQ(LaunchOptions::version().rfind("brevask ", 0), 0u);
}

}  // namespace
