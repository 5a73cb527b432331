/*
 * Takes, probes, clears and releases locks on one path to show that a lock counts as held only
 * while a process holds the file, whatever the file contains. Two lock objects in the same process
 * stand for rival programs, and the result of try_take tells a taken lock from an existing file
 * and from a place where none can be made.
 */
#include "platform/folder_lock.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_data_dir.h"

namespace {

using platform::FolderLock;
using Attempt = platform::FolderLock::Attempt;

class FolderLockTest : public DataDirTest {
 protected:
  std::filesystem::path file_ = data_dir_.file("brevask.lock");

  std::string first_line() const {
    std::ifstream in(file_);
    std::string line;
    std::getline(in, line);
    return line;
  }
};

TEST_F(FolderLockTest, OneHolderAtATimeAndTheFileNamesIt) {
  FolderLock first(file_);
  FolderLock second(file_);
  ASSERT_EQ(first.try_take(), Attempt::TAKEN);
  EXPECT_EQ(first_line(), std::to_string(::getpid()));
  EXPECT_EQ(second.try_take(), Attempt::EXISTS);
  // The holder is in this same process, and it must count all the same.
  EXPECT_TRUE(second.is_held_by_anyone());
  second.remove_stale();
  EXPECT_TRUE(std::filesystem::exists(file_)) << "a held lock is never stale";

  first.release();
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_EQ(second.try_take(), Attempt::TAKEN);
}

TEST_F(FolderLockTest, AFileNoProcessHoldsIsStaleWhateverItSays) {
  for (const char* left : {"", "1\nbrevask\nhost\n", "not a lock"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // try_take looks. A first line of "1" names a process that runs on a Unix system, yet the file
    // is still stale.
    std::ofstream(file_) << left;
    FolderLock lock(file_);
    EXPECT_EQ(lock.try_take(), Attempt::EXISTS) << left;
    EXPECT_FALSE(lock.is_held_by_anyone()) << left;
    lock.remove_stale();
    EXPECT_EQ(lock.try_take(), Attempt::TAKEN) << left;
  }
}

TEST_F(FolderLockTest, EndsWithTheHolderAndFailsWhereNoFileCanBeMade) {
  {
    FolderLock lock(file_);
    ASSERT_EQ(lock.try_take(), Attempt::TAKEN);
  }
  // No release was called: leaving the block destroyed the lock, and that must remove the file.
  EXPECT_FALSE(std::filesystem::exists(file_));
  FolderLock nowhere(data_dir_.file("missing") / "brevask.lock");
  EXPECT_EQ(nowhere.try_take(), Attempt::FAILED);
  EXPECT_FALSE(nowhere.holds());
}

}  // namespace
