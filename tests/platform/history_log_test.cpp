/*
 * Exercises a log that appends lines to numbered segment files, drops old segments to stay near a
 * size budget and moves a broken segment out of the way. The last test leaves the log aside and
 * checks the replacement of several files as one step, which must either happen whole or change
 * nothing.
 */
#include "platform/history_log.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/atomic_files.h"
#include "tests/support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::HistoryLog;

class HistoryLogTest : public DataDirTest {
 protected:
  HistoryLog log_{data_dir_.file("history")};
};

TEST_F(HistoryLogTest, ReadsBackItsLinesInOrderAndKnowsTheLastWithoutReadingAll) {
  std::vector<HistoryLog::Segment> segments;
  // A log that was never written to reads as a success with no segments, so an absent history is
  // not an error.
  ASSERT_TRUE(log_.read(segments));
  EXPECT_TRUE(segments.empty());
  EXPECT_EQ(log_.last_line(), std::nullopt);
  for (const char* line : {"one", "two", "three"}) ASSERT_TRUE(log_.append(line));
  EXPECT_EQ(log_.last_line(), "three");
  ASSERT_TRUE(log_.read(segments));
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].lines, std::vector<std::string>({"one", "two", "three"}));
}

// Long enough lines fill segments quickly; the folder stays within its budget and a segment.
TEST_F(HistoryLogTest, DropsItsOldestSegmentsBeyondTheBudget) {
  const std::string line(4096, 'x');
  // Each line is 4096 characters plus its number, so this many lines come to about twice the
  // budget and roughly half of them have to go.
  const std::uintmax_t lines = 2 * HistoryLog::BUDGET_BYTES / line.size();
  for (std::uintmax_t i = 0; i < lines; ++i) ASSERT_TRUE(log_.append(line + std::to_string(i)));
  EXPECT_LE(log_.bytes_on_disk(), HistoryLog::BUDGET_BYTES + HistoryLog::SEGMENT_BYTES);
  // The lower bound catches a log that drops too much: it may fall at most one segment below the
  // budget.
  EXPECT_GE(log_.bytes_on_disk(), HistoryLog::BUDGET_BYTES - HistoryLog::SEGMENT_BYTES);
  std::vector<HistoryLog::Segment> segments;
  ASSERT_TRUE(log_.read(segments));
  // Numbering starts at 0, so the newest line ends in lines - 1. It must survive, since only the
  // oldest segments may go.
  EXPECT_EQ(segments.back().lines.back(), line + std::to_string(lines - 1));
}

TEST_F(HistoryLogTest, SetsABrokenSegmentAsideUnderNamesOfItsOwn) {
  log_.append("a");
  EXPECT_EQ(log_.set_aside(1), "000001.log.bad");
  log_.append("b");
  // With its only segment moved away, the log starts again at number 1. The name 000001.log.bad is
  // taken by then, so the second broken segment gets a further suffix and does not overwrite the
  // first.
  EXPECT_EQ(log_.set_aside(1), "000001.log.bad.1");
  std::vector<HistoryLog::Segment> segments;
  ASSERT_TRUE(log_.read(segments));
  EXPECT_TRUE(segments.empty());
}

TEST_F(DataDirTest, ReplaceFilesWritesAllOrLeavesAllAsTheyWere) {
  const auto a = data_dir_.file("a.cfg");
  const auto b = data_dir_.file("b.cfg");
  ASSERT_TRUE(platform::replace_files({{a, "A"}, {b, "B"}}));
  std::optional<std::string> bytes;
  ASSERT_TRUE(platform::read_file_bytes(a, bytes));
  EXPECT_EQ(bytes, "A");
  // An entry without content asks for the file to be removed, and it can share a step with a
  // write: a.cfg goes while b.cfg changes.
  ASSERT_TRUE(platform::replace_files({{a, std::nullopt}, {b, "B2"}}));
  EXPECT_FALSE(fs::exists(a));
  // A folder in the way of the second file: the first is not written either.
  fs::create_directory(data_dir_.file("c.cfg"));
  EXPECT_FALSE(platform::replace_files({{b, "B3"}, {data_dir_.file("c.cfg"), "C"}}));
  ASSERT_TRUE(platform::read_file_bytes(b, bytes));
  EXPECT_EQ(bytes, "B2");
  for (const auto& entry : fs::directory_iterator(data_dir_.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
        << "no temporary file is left behind";
}

}  // namespace
