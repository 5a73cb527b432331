#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The difference between two texts as the lines that changed, which can be applied forwards to
// the older text or backwards to the newer one. A settings file is written one value a line, so
// a draw changes two or three short lines of a deck file: keeping only those lines keeps a long
// history small.
namespace text_delta {

// At line `at` of the older text, `removed` gave way to `added`.
struct Hunk {
  int at = 0;
  std::vector<std::string> removed;
  std::vector<std::string> added;

  bool operator==(const Hunk&) const = default;
};
using Delta = std::vector<Hunk>;

// Middles of more lines than this on both sides (their product) are not searched for common
// lines: they are replaced whole.
inline constexpr std::size_t MOST_COMPARED_CELLS = 1'000'000;

Delta diff(std::string_view older, std::string_view newer);
// The newer text from the older one; false when the delta does not fit the text.
bool apply(std::string_view older, const Delta& delta, std::string& newer);
// The older text from the newer one; false when the delta does not fit the text.
bool revert(std::string_view newer, const Delta& delta, std::string& older);

// A 64-bit FNV-1a fingerprint, to tell whether a file still holds the bytes it should.
std::uint64_t fingerprint(std::string_view text);

}  // namespace text_delta
