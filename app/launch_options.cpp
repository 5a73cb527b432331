#include "app/launch_options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

LaunchOptions LaunchOptions::parse(int argc, char** argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const bool has_value = i + 1 < argc;
    const std::string_view value = has_value ? argv[i + 1] : "";
    if (flag == "--screenshot" && has_value) {
      options.screenshot_file = std::string(value);
    } else if (flag == "--draw" && has_value && parse_number<int>(value)) {
      options.screenshot_draws = *parse_number<int>(value);
    } else if (flag == "--exercise" && has_value && parse_number<long>(value)) {
      options.exercise_ticks = parse_number<long>(value);
    } else if (flag == "--seed" && has_value && parse_number<unsigned long>(value)) {
      options.seed = parse_number<unsigned long>(value);
    } else if (flag.substr(0, 2) == "--") {
      options.error =
          "cannot read " + std::string(flag) + (has_value ? " " + std::string(value) : "");
      return options;
    } else {
      continue;  // Qt's own arguments, such as -platform
    }
    ++i;
  }
  return options;
}

const char* LaunchOptions::usage() {
  return "usage: brevask [--screenshot FILE [--draw N]] [--exercise TICKS [--seed S]]";
}
