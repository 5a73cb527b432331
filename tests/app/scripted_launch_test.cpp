/*
 * Feeds word lists to LaunchOptions::parse and checks which options make a run scripted and how a
 * screenshot's size and screen are read. The cases hold only the words a user would type;
 * parse_words turns them into the argument count and array that the parser takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launch_options.h"

namespace {

LaunchOptions parse_words(std::vector<std::string> words) {
  words.insert(words.begin(), "brevask");
  std::vector<char*> argv;
  // The pointers reach into the strings themselves, so they are taken after the insert, which may
  // move them, and are good only until this function returns.
  for (std::string& word : words) argv.push_back(word.data());
  return LaunchOptions::parse(static_cast<int>(argv.size()), argv.data());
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
    const LaunchOptions options = parse_words(c.words);
    EXPECT_FALSE(options.error);
    EXPECT_EQ(options.scripted(), c.scripted) << (c.words.empty() ? "" : c.words.front());
  }
}

TEST(ScriptedLaunch, AScreenshotTakesASizeAndAScreen) {
  const LaunchOptions options =
      parse_words({"--screenshot", "shot.png", "--size", "800x1280", "--show", "help"});
  ASSERT_TRUE(options.screenshot_size);
  EXPECT_EQ(options.screenshot_size->width, 800);
  EXPECT_EQ(options.screenshot_size->height, 1280);
  EXPECT_EQ(options.screenshot_show, "help");
  // In turn: no separator, no width, a zero width, no height, a negative height, no digits. The
  // error must repeat the word as given.
  for (const char* bad : {"800", "x600", "0x600", "800x", "800x-1", "axb"}) {
    EXPECT_EQ(parse_words({"--size", bad}).error, std::string("cannot read --size ") + bad);
  }
}

}  // namespace
