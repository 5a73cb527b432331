#include "model/text_delta.h"

#include <algorithm>

namespace text_delta {

namespace {

// "a\nb\n" is {"a", "b", ""}: joining with line ends gives the text back, whether or not it ends
// with one.
std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string join(const std::vector<std::string_view>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text.append(lines[i]);
  }
  return text;
}

using Lines = std::vector<std::string_view>;

// The hunks between a[a0, a1) and b[b0, b1) by the longest common subsequence of lines.
void diff_middle(const Lines& a, std::size_t a0, std::size_t a1, const Lines& b, std::size_t b0,
                 std::size_t b1, Delta& delta) {
  const std::size_t n = a1 - a0;
  const std::size_t m = b1 - b0;
  if (n == 0 && m == 0) return;
  const auto whole = [&] {
    Hunk hunk{static_cast<int>(a0), {}, {}};
    for (std::size_t i = a0; i < a1; ++i) hunk.removed.emplace_back(a[i]);
    for (std::size_t j = b0; j < b1; ++j) hunk.added.emplace_back(b[j]);
    delta.push_back(std::move(hunk));
  };
  if (n == 0 || m == 0 || n * m > MOST_COMPARED_CELLS) {
    whole();
    return;
  }
  // common[i][j]: the longest common subsequence of a[a0 + i, a1) and b[b0 + j, b1).
  std::vector<int> common((n + 1) * (m + 1), 0);
  const auto at = [&](std::size_t i, std::size_t j) -> int& { return common[i * (m + 1) + j]; };
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      at(i, j) =
          a[a0 + i] == b[b0 + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
  }
  std::size_t i = 0;
  std::size_t j = 0;
  Hunk open{-1, {}, {}};
  const auto close_open = [&] {
    if (open.at >= 0) delta.push_back(std::move(open));
    open = Hunk{-1, {}, {}};
  };
  while (i < n || j < m) {
    if (i < n && j < m && a[a0 + i] == b[b0 + j]) {
      close_open();
      ++i;
      ++j;
      continue;
    }
    if (open.at < 0) open.at = static_cast<int>(a0 + i);
    if (j < m && (i == n || at(i, j + 1) >= at(i + 1, j))) {
      open.added.emplace_back(b[b0 + j++]);
    } else {
      open.removed.emplace_back(a[a0 + i++]);
    }
  }
  close_open();
}

// Applies hunks whose positions count lines of `from`, taking `removed` out and putting
// `added` in; false when the lines to take out are not there.
bool apply_hunks(std::string_view from, const Delta& delta, bool forwards, std::string& to) {
  const Lines lines = split(from);
  Lines result;
  std::size_t next = 0;
  int shift = 0;
  for (const Hunk& hunk : delta) {
    const std::vector<std::string>& out = forwards ? hunk.removed : hunk.added;
    const std::vector<std::string>& in = forwards ? hunk.added : hunk.removed;
    // Backwards the positions of the older text are moved by what the earlier hunks changed.
    const long start = static_cast<long>(hunk.at) + (forwards ? 0 : shift);
    shift += static_cast<int>(hunk.added.size()) - static_cast<int>(hunk.removed.size());
    if (start < static_cast<long>(next) ||
        start + static_cast<long>(out.size()) > static_cast<long>(lines.size()))
      return false;
    result.insert(result.end(), lines.begin() + static_cast<long>(next), lines.begin() + start);
    for (std::size_t k = 0; k < out.size(); ++k) {
      if (lines[static_cast<std::size_t>(start) + k] != out[k]) return false;
    }
    result.insert(result.end(), in.begin(), in.end());
    next = static_cast<std::size_t>(start) + out.size();
  }
  result.insert(result.end(), lines.begin() + static_cast<long>(next), lines.end());
  to = join(result);
  return true;
}

}  // namespace

Delta diff(std::string_view older, std::string_view newer) {
  const Lines a = split(older);
  const Lines b = split(newer);
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
    ++suffix;
  Delta delta;
  diff_middle(a, prefix, a.size() - suffix, b, prefix, b.size() - suffix, delta);
  return delta;
}

bool apply(std::string_view older, const Delta& delta, std::string& newer) {
  return apply_hunks(older, delta, true, newer);
}

bool revert(std::string_view newer, const Delta& delta, std::string& older) {
  return apply_hunks(newer, delta, false, older);
}

std::uint64_t fingerprint(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace text_delta
