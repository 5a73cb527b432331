/*
 * Fills lines greedily, measured in bytes; `hanging` sets a label beside text that `wrapped` has
 * already indented.
 */
#include "app/text_wrap.h"

#include <sstream>

std::string wrapped(std::string_view words, std::size_t first, std::size_t rest) {
  std::istringstream in{std::string(words)};
  std::string text;
  std::string line(first, ' ');
  std::size_t indent = first;
  for (std::string word; in >> word;) {
    if (line.size() > indent && line.size() + 1 + word.size() > TERMINAL_COLUMNS) {
      text += line + "\n";
      line.assign(rest, ' ');
      indent = rest;
    }
    if (line.size() > indent) line += ' ';
    line += word;
  }
  return text + line + "\n";
}

std::string hanging(const std::string& left, std::string_view words, std::size_t column) {
  if (left.size() + 1 >= column) return left + "\n" + wrapped(words, column, column);
  const std::string beside = wrapped(words, column, column);
  // With a `left` of 6 characters and a `column` of 10, six of the ten leading spaces go and four
  // remain as the gap.
  return left + beside.substr(left.size());
}
