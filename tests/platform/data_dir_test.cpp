/*
 * Checks where the program keeps its data files. data_dir() picks a folder from three environment
 * variables, is_safe_stem() decides which names may become files, and data_file() joins the two
 * and returns nothing when either fails; data_dir_problem() supplies the message for a missing
 * folder. The environment belongs to the whole process, so the fixture saves it before each test
 * and restores it afterwards.
 */
#include "platform/data_dir.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The position matters: saved_[i] holds the old value of VARIABLES[i].
constexpr const char* VARIABLES[] = {"BREVASK_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Each test sets the three variables it needs and gets the old ones back afterwards.
class DataDirEnvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* variable : VARIABLES) {
      const char* value = std::getenv(variable);
      // The value is copied at once, because a later setenv may invalidate the pointer from
      // getenv. A variable that was not set is kept as nullopt, apart from an empty one.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) set(VARIABLES[i], saved_[i]);
  }
  static void set(const char* variable, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(variable, value->c_str(), 1);
    } else {
      ::unsetenv(variable);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(DataDirEnvTest, TheOwnVariableComesFirstThenXdgThenHome) {
  using Env = std::optional<std::string>;
  // An empty variable counts as not set, so the next one decides. The own variable is used as it
  // is, while XDG_DATA_HOME gets /brevask added and HOME gets /.local/share/brevask.
  const struct {
    Env own, xdg, home;
    std::optional<fs::path> expected;
  } cases[] = {
      {"/own", "/xdg", "/home/u", "/own"},
      {"", "/xdg", "/home/u", "/xdg/brevask"},
      {std::nullopt, "/xdg", "/home/u", "/xdg/brevask"},
      {std::nullopt, "", "/home/u", "/home/u/.local/share/brevask"},
      {std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/brevask"},
      // A relative XDG_DATA_HOME is ignored, as the base-directory rules ask.
      {std::nullopt, "xdg", "/home/u", "/home/u/.local/share/brevask"},
      {std::nullopt, "./xdg", std::nullopt, std::nullopt},
      // Without HOME there is no folder, never one below the working folder.
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {std::nullopt, "", "", std::nullopt},
      {"/own", std::nullopt, std::nullopt, "/own"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.value_or("none"));
    set("BREVASK_DATA_DIR", c.own);
    set("XDG_DATA_HOME", c.xdg);
    set("HOME", c.home);
    EXPECT_EQ(platform::data_dir(), c.expected);
  }
}

TEST(SafeStemTest, OnlyShortLowerCaseNamesAreSafe) {
  // Lower-case letters, digits and underscores pass, up to and including MAX_STEM_LENGTH
  // characters. The last case gives its length of 3 explicitly, since the string would otherwise
  // end at the null character and pass as "a".
  const struct {
    std::string stem;
    bool safe;
  } cases[] = {
      {"lantern", true},
      {"qv_lantern_perks", true},
      {"deck9", true},
      {std::string(platform::MAX_STEM_LENGTH, 'a'), true},
      {std::string(platform::MAX_STEM_LENGTH + 1, 'a'), false},
      {"", false},
      {"Lantern", false},
      {"../evil", false},
      {"..", false},
      {"a/b", false},
      {"a.cfg", false},
      {"a-b", false},
      {"a b", false},
      {"\xc3\xa9", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::is_safe_stem(c.stem), c.safe) << c.stem;
}

TEST_F(DataDirEnvTest, WithoutAFolderNoFileIsNamedAndThePlayerIsTold) {
  set("BREVASK_DATA_DIR", std::nullopt);
  set("XDG_DATA_HOME", std::nullopt);
  set("HOME", std::nullopt);
  EXPECT_EQ(platform::data_file("lantern", ".cfg"), std::nullopt);
  ASSERT_TRUE(platform::data_dir_problem());
  EXPECT_NE(platform::data_dir_problem()->find("HOME"), std::string::npos);
  set("HOME", "/home/u");
  EXPECT_EQ(platform::data_dir_problem(), std::nullopt);
}

TEST_F(DataDirEnvTest, DataFileIsInsideTheFolderOrNothing) {
  set("BREVASK_DATA_DIR", "/data");
  EXPECT_EQ(platform::data_file("lantern", ".cfg"), fs::path("/data/lantern.cfg"));
  // The suffix is added unchanged and may hold a dot; the name rule applies to the stem alone.
  EXPECT_EQ(platform::data_file("lantern", "_perks.cfg"), fs::path("/data/lantern_perks.cfg"));
  EXPECT_EQ(platform::data_file("../lantern", ".cfg"), std::nullopt);
  EXPECT_EQ(platform::data_file("", ".cfg"), std::nullopt);
}

}  // namespace
