/*
 * Tests the line-by-line difference between two texts: diff() finds it, apply() goes from the
 * older text to the newer, and revert() goes back.
 */
#include "model/text_delta.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct DeltaCase {
  const char* name;
  std::string older;
  std::string newer;
  // How many separate runs of changed lines the delta must have; 0 for equal texts.
  std::size_t hunks;
};

class TextDeltaTest : public ::testing::TestWithParam<DeltaCase> {};

// Each pair goes both ways through its delta, and the delta keeps only the lines that changed.
TEST_P(TextDeltaTest, GivesEachSideFromTheOther) {
  const DeltaCase& pair = GetParam();
  const text_delta::Delta delta = text_delta::diff(pair.older, pair.newer);
  // The count matters because a delta that replaced the whole text would pass both round trips as
  // well.
  EXPECT_EQ(delta.size(), pair.hunks);
  std::string newer;
  ASSERT_TRUE(text_delta::apply(pair.older, delta, newer));
  EXPECT_EQ(newer, pair.newer);
  std::string older;
  ASSERT_TRUE(text_delta::revert(pair.newer, delta, older));
  EXPECT_EQ(older, pair.older);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TextDeltaTest,
    ::testing::Values(
        DeltaCase{"same", "a\nb\n", "a\nb\n", 0}, DeltaCase{"both_empty", "", "", 0},
        DeltaCase{"from_empty", "", "a\nb\n", 1}, DeltaCase{"to_empty", "a\nb\n", "", 1},
        DeltaCase{"no_line_end", "a\nb", "a\nc", 1},
        DeltaCase{"line_end_added", "a\nb", "a\nb\n", 1},
        // A draw: one discard more, and a count of the multiset one lower further down.
        DeltaCase{"draw", "[\n2,\n3\n],\n[\n1,\n1,\n5\n]\n", "[\n2,\n3,\n4\n],\n[\n1,\n1,\n4\n]\n",
                  2},
        DeltaCase{"removed_run", "a\nb\nc\nd\ne\n", "a\ne\n", 1},
        DeltaCase{"repeated_lines", "x\nx\nx\ny\nx\n", "x\ny\nx\nx\nx\n", 2},
        DeltaCase{"all_differ", "a\nb\nc", "d\ne", 1}),
    [](const ::testing::TestParamInfo<DeltaCase>& info) { return std::string(info.param.name); });

TEST(TextDeltaFit, RefusesATextItWasNotMadeFor) {
  const text_delta::Delta delta = text_delta::diff("a\nb\nc\n", "a\nB\nc\n");
  std::string out;
  // The delta expects b where it puts B, so it must refuse X there, a revert of the older text,
  // and a text that ends too soon.
  EXPECT_FALSE(text_delta::apply("a\nX\nc\n", delta, out));
  EXPECT_FALSE(text_delta::revert("a\nb\nc\n", delta, out));
  EXPECT_FALSE(text_delta::apply("a\n", delta, out));
}

TEST(TextDeltaFingerprint, TellsOneByteApart) {
  EXPECT_EQ(text_delta::fingerprint("abc"), text_delta::fingerprint("abc"));
  EXPECT_NE(text_delta::fingerprint("abc"), text_delta::fingerprint("abd"));
  // A single zero byte must not pass for no text at all.
  EXPECT_NE(text_delta::fingerprint(""), text_delta::fingerprint(std::string(1, '\0')));
}

}  // namespace
