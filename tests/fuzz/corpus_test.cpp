#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/fuzz_entries.h"

namespace {

const std::filesystem::path CORPUS = BREVASK_FUZZ_CORPUS_DIR;

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every input that a loader has to survive, hand-made or found by the fuzzer, loads into a
// valid model; an entry aborts the program on the first input that does not.
TEST(FuzzCorpus, EveryInputLoadsIntoAValidModel) {
  int inputs = 0;
  for (const auto& target : std::filesystem::directory_iterator(CORPUS)) {
    const auto entry = fuzz_entries::entry_named(target.path().filename().string());
    ASSERT_NE(entry, nullptr) << "no fuzz entry for " << target.path();
    for (const auto& input : std::filesystem::directory_iterator(target.path())) {
      SCOPED_TRACE(input.path().string());
      const auto bytes = read_bytes(input.path());
      entry(bytes.data(), bytes.size());
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
