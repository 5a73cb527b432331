/*
 * Checks what LaunchOptions makes of a command line, without starting the application. The tests
 * hand bare words to parse(), which puts the program name in front, and compare the returned
 * fields, the error text or the answers of headless() and scripted(). Where a loop runs over a
 * table of cases, a failure prints a word of the case, so that it can be found. The tests at the
 * end read the usage and version texts.
 */
#include "app/launch_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

LaunchOptions parse(std::vector<std::string> words) {
  words.insert(words.begin(), "brevask");
  std::vector<char*> argv;
  // The pointers lead into the strings held by words, so they are collected only after the insert,
  // which may move the strings. Both vectors live until the options are returned.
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

// In the third case a flag that took a value would swallow -platform and leave offscreen as a
// stray argument, which would set the error. The nullopt stands for no screenshot file named.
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

struct ErrorCase {
  std::vector<std::string> words;
  std::string error;
};

// One line that names the word at fault, whether unknown, stray, valueless or unreadable.
TEST(LaunchOptionsError, NamesTheWordsItCannotRead) {
  // Both spellings of a value give the same message, so --draw=many is reported with a space.
  // Options match whole and by case: -V is not -v, and --helpme is not --help. After a bare --
  // even --help is a stray argument.
  const ErrorCase cases[] = {
      {{"--draw", "many"}, "cannot read --draw many"},
      {{"--draw=many"}, "cannot read --draw many"},
      {{"--quit-after-first-frame=yes"}, "unexpected value after '--quit-after-first-frame'"},
      {{"--draw"}, "missing value after '--draw'"},
      {{"-V"}, "unknown option '-V'"},
      {{"--helpme"}, "unknown option '--helpme'"},
      {{"--no-such=3"}, "unknown option '--no-such=3'"},
      {{"lantern"}, "unexpected argument 'lantern'"},
      {{"--odds", "lantern", "extra"}, "unexpected argument 'extra'"},
      {{"--", "--help"}, "unexpected argument '--help'"},
  };
  for (const ErrorCase& c : cases) {
    const LaunchOptions options = parse(c.words);
    EXPECT_EQ(options.error, c.error) << c.words.front();
    EXPECT_FALSE(options.show_help) << c.words.front();
  }
}

struct GnuCase {
  std::vector<std::string> words;
  int attack;
  bool help;
  bool version;
};

// The GNU forms: a value after "=" or as the next word, and the short flags.
TEST(LaunchOptionsGnuForms, ValuesAndShortFlags) {
  // An attack of 3 stands when no --attack is given, and of a repeated one the last counts, so 2
  // and then 6 gives 6. The Qt words pass without an error, and a flag such as -h is still read
  // after them.
  const GnuCase cases[] = {
      {{"--odds", "lantern", "--attack=4"}, 4, false, false},
      {{"--odds=lantern", "--attack", "5"}, 5, false, false},
      {{"--odds", "lantern", "--attack", "2", "--attack", "6"}, 6, false, false},
      {{"-h"}, 3, true, false},
      {{"-v"}, 3, false, true},
      {{"--version"}, 3, false, true},
      {{"-platform", "offscreen", "-v"}, 3, false, true},
      {{"--platform=offscreen", "-style", "fusion", "-reverse", "-h"}, 3, true, false},
  };
  for (const GnuCase& c : cases) {
    const LaunchOptions options = parse(c.words);
    // The error is dereferenced only when the check fails, which is when it holds a text.
    EXPECT_FALSE(options.error) << *options.error;
    EXPECT_EQ(options.odds_attack, c.attack) << c.words.back();
    EXPECT_EQ(options.show_help, c.help) << c.words.back();
    EXPECT_EQ(options.show_version, c.version) << c.words.back();
  }
  EXPECT_EQ(parse({"--odds=lantern"}).odds_deck, "lantern");
}

TEST(OddsOption, TakesADeckNameAndAnAttackFromOneToSix) {
  const LaunchOptions options = parse({"--odds", "lantern", "--attack", "6"});
  EXPECT_FALSE(options.error);
  EXPECT_EQ(options.odds_deck, "lantern");
  EXPECT_EQ(options.odds_attack, 6);
  EXPECT_EQ(parse({"--odds", "lantern"}).odds_attack, 3);
  // The range includes both ends, and a number outside it is refused like an unreadable one rather
  // than brought to the nearest bound.
  EXPECT_EQ(parse({"--odds", "lantern", "--attack", "0"}).error, "cannot read --attack 0");
  EXPECT_EQ(parse({"--odds", "lantern", "--attack", "7"}).error, "cannot read --attack 7");
  EXPECT_EQ(parse({"--odds"}).error, "missing value after '--odds'");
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
    // The first case has no words, and front() on an empty vector is undefined.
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
  // In turn: no separator, no width, a zero width, no height, a negative height, and no digits at
  // all.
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
}

TEST(LaunchOptionsHelp, TheUsageNamesEveryOptionAndVariable) {
  const std::string usage = LaunchOptions::usage();
  for (const char* word :
       {"--screenshot=FILE", "--draw=N", "--exercise=TICKS", "--seed=S", "--attack=A",
        "--quit-after-first-frame", "-h, --help", "-v, --version", "\nEnvironment:\n",
        "BREVASK_DATA_DIR", "BREVASK_ASSET_DIR", "LANGUAGE", "Report faults at https://"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

// Help read in a terminal of 80 columns: no line wraps and no word of a help text is lost.
TEST(LaunchOptionsHelp, FitsEightyColumnsAndKeepsEveryWord) {
  const std::string usage = LaunchOptions::usage();
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  // The words as one line, each wrapped line's indent taken out.
  std::string flowing;
  // A run of blanks becomes one space and leading blanks are dropped, so "draw", a line break,
  // four spaces and "cards" read "draw cards".
  for (const char c : usage) {
    const bool blank = c == ' ' || c == '\n';
    if (!blank || (!flowing.empty() && flowing.back() != ' ')) flowing += blank ? ' ' : c;
  }
  for (const LaunchOptions::Option& option : LaunchOptions::options()) {
    // Each word is looked up together with the one before it, so a word dropped or out of order is
    // caught: a help of "draw N cards" would be sought as "draw", "draw N" and "N cards".
    std::istringstream words{std::string(option.help)};
    std::string previous;
    for (std::string word; words >> word; previous = word)
      EXPECT_NE(flowing.find(previous + (previous.empty() ? "" : " ") + word), std::string::npos)
          << option.name << ": " << word;
  }
}

TEST(LaunchOptionsHelp, TheVersionIsFollowedByTheLicence) {
  const std::string version = LaunchOptions::version();
  const std::string first_line = version.substr(0, version.find('\n'));
  // rfind() from position 0 can match only at the start. The prefix is 8 characters long, so the
  // next search begins at the version itself and requires that no space follows in the line.
  EXPECT_EQ(first_line.rfind("brevask ", 0), 0u);
  EXPECT_EQ(first_line.find(' ', 8), std::string::npos) << first_line;
  EXPECT_NE(version.find("GPL-3.0-or-later"), std::string::npos);
}

}  // namespace
