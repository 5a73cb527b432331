#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Terminal text within 80 columns: the help of the command line.
constexpr std::size_t TERMINAL_COLUMNS = 79;

// The words filled into lines of at most TERMINAL_COLUMNS, the first indented by `first`
// spaces and the rest by `rest`; every line ends in a newline.
std::string wrapped(std::string_view words, std::size_t first, std::size_t rest);
// `left` with `words` beside it from `column` on, continued lines indented to `column`; when
// `left` reaches the column, the words start on the next line.
std::string hanging(const std::string& left, std::string_view words, std::size_t column);
