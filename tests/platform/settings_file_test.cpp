/*
 * Tests a JSON settings file made of sections with keys: which files load, how values of the wrong
 * type read, and what a save leaves on disk. Most tests write bytes or set keys in memory, then
 * load or save in a temporary folder and compare the result with what is on disk. Saves also
 * report to SaveMonitor, whose state is shared by the whole program. Tests that need missing
 * access rights run their work through run_unprivileged and are skipped where that cannot be done.
 */
#include "platform/settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/save_monitor.h"
#include "tests/support/temp_data_dir.h"
#include "tests/support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsFile;
using Value = SettingsFile::Value;

// Reads in binary mode so that the bytes are compared unchanged. A file that cannot be opened
// gives an empty string, not an error.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed before the function returns.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Names come in the order the system lists them, which is unspecified; sort them before comparing
// more than one.
std::vector<std::string> folder_entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Builds lists inside one another: a depth of 3 gives "[[[]]]".
std::string nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

class SettingsFileTest : public DataDirTest {
 protected:
  fs::path file_path() const { return data_dir_.file("settings.cfg"); }
};

TEST_F(SettingsFileTest, LoadFailsForFilesThatAreNotSettings) {
  // Spaces after the closing brace are valid JSON, so in the "too large" case the size is the only
  // reason to refuse the file.
  const std::string padding(SettingsFile::MAX_FILE_SIZE, ' ');
  // The enclosing object counts as a level too: MAX_NESTING lists inside it make one level too
  // many. A case without bytes stands for a file that does not exist.
  const struct {
    const char* what;
    std::optional<std::string> bytes;
  } cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"not JSON", "Section=1\n"},
      {"truncated", R"({"DeckInfo": {"actives": )"},
      {"a list", "[1, 2]"},
      {"a string", R"("DeckInfo")"},
      {"a number", "7"},
      {"too large", R"({"a": {"b": 1}})" + padding},
      {"too deep", R"({"a": )" + nested(SettingsFile::MAX_NESTING) + "}"},
      {"invalid UTF-8", "{\"a\": \"\xc3\x28\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the file of the previous case, which the "missing" case depends on wherever it stands
    // in the table.
    fs::remove(file_path());
    if (c.bytes) write_bytes(file_path(), *c.bytes);
    SettingsFile file;
    // Gives the object content before the load, so that the check for an empty root shows that a
    // failed load discards it.
    file.set("a", "b", 1);
    EXPECT_FALSE(file.load(file_path()));
    EXPECT_TRUE(file.root().is_object());
    EXPECT_TRUE(file.root().empty()) << "a failed load leaves no content";
  }
  SettingsFile file;
  EXPECT_FALSE(file.load(data_dir_.path())) << "a folder";
}

TEST_F(SettingsFileTest, LoadAcceptsFilesAtTheLimits) {
  const std::string content = R"({"a": {"b": 1}})";
  // Each case sits exactly on a limit: the padding fills the file to MAX_FILE_SIZE bytes, and
  // MAX_NESTING - 1 lists plus the outer object make MAX_NESTING levels. The third shows that
  // brackets within a string add no depth, which a plain count of brackets would get wrong.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"largest size", content + std::string(SettingsFile::MAX_FILE_SIZE - content.size(), ' ')},
      {"deepest nesting", R"({"a": )" + nested(SettingsFile::MAX_NESTING - 1) + "}"},
      {"brackets inside strings", R"({"a": {"b": ")" + nested(100) + R"("}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_bytes(file_path(), c.bytes);
    SettingsFile file;
    EXPECT_TRUE(file.load(file_path()));
  }
}

TEST(SettingsFileReadTest, WrongTypesReadAsTheDefault) {
  SettingsFile file;
  for (const Value& value :
       {Value("7"), Value(7.5), Value(true), Value(nullptr), Value::array({7}), Value::object()}) {
    file.set("s", "key", value);
    // The default of -3 matches none of the values, so a conversion would show: "7" must not be
    // parsed, nor 7.5 cut to 7.
    EXPECT_EQ(file.get_int("s", "key", -3), -3) << value.dump();
  }
  for (const Value& value : {Value(1), Value("true"), Value(nullptr)}) {
    file.set("s", "key", value);
    EXPECT_TRUE(file.get_bool("s", "key", true)) << value.dump();
  }
  for (const Value& value : {Value(7), Value(true), Value(nullptr), Value::array({"x"})}) {
    file.set("s", "key", value);
    EXPECT_FALSE(file.get_string("s", "key").has_value()) << value.dump();
  }
  file.set("s", "key", "yes");
  EXPECT_EQ(file.get_string("s", "key"), "yes");
  EXPECT_EQ(file.get_int("missing", "key", 4), 4);
  EXPECT_TRUE(file.get("s", "missing").is_null());
}

TEST(SettingsFileReadTest, ToIntTakesOnlyIntegersThatFit) {
  // The two values just outside the range are computed in 64 bits, because adding to INT_MAX as an
  // int would overflow. UINT64_MAX must be refused and not narrowed, which would turn it into -1.
  // The value 2.0 is refused although it is whole, since it is stored as a floating-point number.
  const struct {
    Value value;
    std::optional<int> expected;
  } cases[] = {
      {0, 0},
      {-1, -1},
      {INT_MAX, INT_MAX},
      {INT_MIN, INT_MIN},
      {static_cast<std::int64_t>(INT_MAX) + 1, std::nullopt},
      {static_cast<std::int64_t>(INT_MIN) - 1, std::nullopt},
      {UINT64_MAX, std::nullopt},
      {2.0, std::nullopt},
      {false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SettingsFile::to_int(c.value), c.expected) << c.value.dump();
  }
}

TEST_F(SettingsFileTest, ASectionThatIsNotAnObjectHoldsNoKeys) {
  write_bytes(file_path(), R"({"s": [1, 2], "t": 3})");
  SettingsFile file;
  ASSERT_TRUE(file.load(file_path()));
  // The list does have an element 0, but a key is never taken as an index.
  EXPECT_TRUE(file.get("s", "0").is_null());
  EXPECT_EQ(file.get_int("t", "t", 5), 5);
  file.set("s", "key", 1);
  EXPECT_EQ(file.get_int("s", "key", 0), 1) << "setting a key makes the section an object";
}

TEST_F(SettingsFileTest, SaveKeepsTheOrderInWhichKeysWereSet) {
  SettingsFile file;
  for (const char* key : {"zeta", "alpha", "mid"}) file.set("Second", key, key);
  file.set("First", "only", 1);
  // Setting an existing key again changes its value but keeps its place, so zeta stays first.
  file.set("Second", "zeta", "again");
  ASSERT_TRUE(file.save(file_path()));

  const std::string text = read_bytes(file_path());
  EXPECT_LT(text.find("zeta"), text.find("alpha"));
  EXPECT_LT(text.find("alpha"), text.find("mid"));
  // Sections keep their order too; sorted by name, First would come before Second.
  EXPECT_LT(text.find("Second"), text.find("First"));

  SettingsFile loaded;
  ASSERT_TRUE(loaded.load(file_path()));
  std::vector<std::string> keys;
  // Reading must preserve the order as well: a sorted map would give alpha, mid, zeta here.
  for (const auto& [key, value] : loaded.root()["Second"].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ(loaded.get_string("Second", "zeta"), "again");
}

TEST_F(SettingsFileTest, SaveReplacesTheOldFileAndLeavesNoTemporaryFile) {
  write_bytes(file_path(), "old content that is longer than the new one");
  SettingsFile file;
  file.set("s", "key", 2);
  ASSERT_TRUE(file.save(file_path()));
  // The listing covers the whole folder, so a temporary file left under whatever name would make
  // this fail.
  EXPECT_EQ(folder_entries(data_dir_.path()), (std::vector<std::string>{"settings.cfg"}));
  SettingsFile loaded;
  ASSERT_TRUE(loaded.load(file_path()));
  EXPECT_EQ(loaded.get_int("s", "key", 0), 2);
}

TEST_F(SettingsFileTest, SaveCreatesAMissingFolder) {
  // Two levels are missing, so creating just the last folder would not be enough.
  const fs::path path = data_dir_.path() / "a" / "b" / "settings.cfg";
  SettingsFile file;
  file.set("s", "key", 1);
  ASSERT_TRUE(file.save(path));
  EXPECT_TRUE(fs::is_regular_file(path));
}

TEST_F(SettingsFileTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  const fs::path folder = data_dir_.path() / "read_only";
  fs::create_directory(folder);
  const fs::path path = folder / "settings.cfg";
  write_bytes(path, "old");
  // The unprivileged run needs the right to pass through this folder to reach the one below;
  // without it the save would fail for the wrong reason.
  fs::permissions(data_dir_.path(), fs::perms::owner_all | fs::perms::others_exec);
  // Others may list and enter the folder but not write, so no file can be created or renamed in
  // it.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);

  SettingsFile file;
  file.set("s", "key", 1);
  const auto saved = run_unprivileged([&] { return file.save(path); });
  // Rights come back before the skip and the checks, so that no way out of the test leaves the
  // folder locked.
  fs::permissions(folder, fs::perms::owner_all);
  if (!saved) GTEST_SKIP() << "cannot run the save without write rights";
  // The result has two layers: an empty optional means that the save could not be tried, and the
  // value inside is what save returned.
  EXPECT_FALSE(*saved);
  EXPECT_EQ(read_bytes(path), "old");
  EXPECT_EQ(folder_entries(folder), (std::vector<std::string>{"settings.cfg"}));
}

TEST_F(SettingsFileTest, EverySaveReportsWhetherSavingWorks) {
  // A regular file stands where the save needs a folder, which makes it fail even for a user whom
  // access rights do not stop.
  const fs::path blocker = data_dir_.file("blocker");
  write_bytes(blocker, "");
  SettingsFile file;
  EXPECT_FALSE(file.save(blocker / "other.cfg"));
  EXPECT_FALSE(platform::SaveMonitor::saving_works());
  EXPECT_TRUE(file.save(file_path()));
  EXPECT_FALSE(platform::SaveMonitor::saving_works()) << "another file saving hides no failure";
  fs::remove(blocker);
  // Failures are remembered by file, so it takes a successful save of the same path to clear this
  // one. With the blocker gone, the save can create a folder of that name.
  EXPECT_TRUE(file.save(blocker / "other.cfg"));
  EXPECT_TRUE(platform::SaveMonitor::saving_works());
}

// An indented list of card records is about five times its compact size: a file the reader
// accepted grew over the read limit by its own save and was set aside at the next start.
TEST_F(SettingsFileTest, SavesStayWithinTheReadLimitOrKeepTheOldFile) {
  SettingsFile file;
  // The loop stops at about nine tenths of the limit in compact form. Indented, at 80 characters
  // for each 15, the same list would take nearly five times the limit, so the save can succeed
  // only by writing it more tightly.
  SettingsFile::Value records = SettingsFile::Value::array();
  // Each record is 15 characters compact, about 80 indented.
  while (records.size() * 15 < SettingsFile::MAX_FILE_SIZE * 9 / 10)
    records.push_back(SettingsFile::Value::array({100, 40, -1, 12}));
  file.set("DeckInfo", "deck", records);
  ASSERT_TRUE(file.save(file_path()));
  EXPECT_LE(fs::file_size(file_path()), SettingsFile::MAX_FILE_SIZE);
  SettingsFile loaded;
  ASSERT_TRUE(loaded.load(file_path()));
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both huge values on a failure.
  EXPECT_TRUE(loaded.get("DeckInfo", "deck") == records);

  const std::string before = read_bytes(file_path());
  // A fifth of the limit on top of nine tenths makes about 110 percent, too much even in compact
  // form.
  file.set("DeckInfo", "notes", std::string(SettingsFile::MAX_FILE_SIZE / 5, 'x'));
  EXPECT_FALSE(file.save(file_path())) << "a file over the read limit is never written";
  EXPECT_TRUE(read_bytes(file_path()) == before);
  EXPECT_FALSE(platform::SaveMonitor::saving_works());
}

// A file we may not read is not a broken one: its owner's state is still in it.
TEST_F(SettingsFileTest, ReadTellsAMissingFileFromAnUnreadableAndABrokenOne) {
  write_bytes(data_dir_.file("sound.cfg"), R"({"s": {"key": 1}})");
  write_bytes(data_dir_.file("broken.cfg"), R"({"s": )");
  // Has the same content as sound.cfg, so the access rights alone account for the different
  // outcome.
  write_bytes(data_dir_.file("private.cfg"), R"({"s": {"key": 1}})");
  fs::create_directory(data_dir_.file("folder.cfg"));
  fs::permissions(data_dir_.path(),
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(data_dir_.file("sound.cfg"), fs::perms::owner_all | fs::perms::others_read);
  fs::permissions(data_dir_.file("broken.cfg"), fs::perms::owner_all | fs::perms::others_read);
  fs::permissions(data_dir_.file("private.cfg"), fs::perms::none);

  using Outcome = SettingsFile::LoadOutcome;
  // The order of the chain matters: get_int has to follow the read of sound.cfg directly, before
  // another read replaces the content, and the root is checked last, after failed reads. A folder
  // counts as unreadable, not as broken.
  const auto outcomes = run_unprivileged([&] {
    SettingsFile file;
    return file.read(data_dir_.file("sound.cfg")) == Outcome::LOADED &&
           file.get_int("s", "key", 0) == 1 &&
           file.read(data_dir_.file("absent.cfg")) == Outcome::MISSING &&
           file.read(data_dir_.file("broken.cfg")) == Outcome::BROKEN &&
           file.read(data_dir_.file("private.cfg")) == Outcome::UNREADABLE &&
           file.read(data_dir_.file("folder.cfg")) == Outcome::UNREADABLE && file.root().empty();
  });
  if (!outcomes) GTEST_SKIP() << "cannot read without rights";
  EXPECT_TRUE(*outcomes);
}

TEST_F(SettingsFileTest, OnlyTheTemporaryFilesOfInterruptedSavesAreRemoved) {
  const std::vector<std::string> stale = {"lantern.cfg.tmp-a1B2c3", "brevask.cfg.tmp-XyZ012",
                                          "web_perks.cfg.tmp-000000"};
  // Each name misses the pattern in one way: no temporary suffix, too few characters after the
  // dash, a dash among the six, another extension, nothing before .cfg, or seven characters
  // instead of six.
  const std::vector<std::string> kept = {
      "lantern.cfg",          "lantern.cfg.bad", "lantern.cfg.tmp-abc",    "lantern.cfg.tmp-abc-de",
      "notes.txt.tmp-abcdef", ".cfg.tmp-abcdef", "lantern.cfg.tmp-abcdefg"};
  for (const auto& name : stale) write_bytes(data_dir_.file(name), "{");
  for (const auto& name : kept) write_bytes(data_dir_.file(name), "{");
  // This name fits the pattern, but it belongs to a folder, and only files may be removed.
  fs::create_directory(data_dir_.file("folder.cfg.tmp-abcdef"));

  EXPECT_EQ(SettingsFile::remove_stale_temporary_files(data_dir_.path()), 3);
  std::vector<std::string> left = folder_entries(data_dir_.path());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  expected.push_back("folder.cfg.tmp-abcdef");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  // An absent folder counts as nothing to remove, so callers need not check for it first.
  EXPECT_EQ(SettingsFile::remove_stale_temporary_files(data_dir_.file("absent")), 0);
}

}  // namespace
