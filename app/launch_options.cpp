#include "app/launch_options.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "app/view_state.h"

namespace {

template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<int> parse_attack(std::string_view text) {
  const auto attack = parse_number<int>(text);
  if (!attack || *attack < ViewState::MIN_ATTACK || *attack > ViewState::MAX_ATTACK)
    return std::nullopt;
  return attack;
}

// "WxH", each at least 1.
std::optional<LaunchOptions::Size> parse_size(std::string_view text) {
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = parse_number<int>(text.substr(0, cross));
  const auto height = parse_number<int>(text.substr(cross + 1));
  if (!width || !height || *width < 1 || *height < 1) return std::nullopt;
  return LaunchOptions::Size{*width, *height};
}

// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) for the same text
// built with operator+.
std::string unreadable(std::string_view flag, std::string_view value) {
  std::string text = "cannot read ";
  text.append(flag);
  if (!value.empty()) text.append(" ").append(value);
  return text;
}

}  // namespace

LaunchOptions LaunchOptions::parse(int argc, char** argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const bool has_value = i + 1 < argc;
    const std::string_view value = has_value ? argv[i + 1] : "";
    if (flag == "--quit-after-first-frame") {
      options.quit_after_first_frame = true;
      continue;
    }
    if (flag == "--screenshot" && has_value) {
      options.screenshot_file = std::string(value);
    } else if (flag == "--draw" && has_value && parse_number<int>(value)) {
      options.screenshot_draws = *parse_number<int>(value);
    } else if (flag == "--size" && has_value && parse_size(value)) {
      options.screenshot_size = parse_size(value);
    } else if (flag == "--show" && has_value) {
      options.screenshot_show = std::string(value);
    } else if (flag == "--exercise" && has_value && parse_number<long>(value)) {
      options.exercise_ticks = parse_number<long>(value);
    } else if (flag == "--seed" && has_value && parse_number<unsigned long>(value)) {
      options.seed = parse_number<unsigned long>(value);
    } else if (flag == "--odds" && has_value) {
      options.odds_deck = std::string(value);
    } else if (flag == "--attack" && has_value && parse_attack(value)) {
      options.odds_attack = *parse_attack(value);
    } else if (flag.substr(0, 2) == "--") {
      options.error = unreadable(flag, value);
      return options;
    } else {
      continue;  // Qt's own arguments, such as -platform
    }
    ++i;
  }
  return options;
}

const char* LaunchOptions::usage() {
  return "usage: brevask [--screenshot FILE [--draw N] [--size WxH] [--show SCREEN]]\n"
         "               [--exercise TICKS [--seed S]] [--quit-after-first-frame]\n"
         "               [--odds DECKNAME [--attack 1-6]]\n"
         "  --show SCREEN             play, menu, chooser, shuffle, prefs or help\n"
         "  --quit-after-first-frame  quit once the play screen has first been painted\n"
         "  --odds DECKNAME           print the odds of that deck's next attack as JSON";
}
