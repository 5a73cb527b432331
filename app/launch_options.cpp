#include "app/launch_options.h"

#include <algorithm>
#include <charconv>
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

// False when the value cannot be read. Flags without a value get an empty one.
using Apply = bool (*)(LaunchOptions& options, std::string_view value);

struct Option {
  std::string_view flag;
  std::string_view short_flag;  // empty for none
  std::string_view value_name;  // empty for a flag that takes no value
  std::string_view help;
  Apply apply;
};

// Every option of the command line: the parser and the usage both read this table.
constexpr Option OPTIONS[] = {
    {"--screenshot", "", "FILE", "render the play screen into a PNG file and exit",
     [](LaunchOptions& o, std::string_view v) {
       o.screenshot_file = std::string(v);
       return true;
     }},
    {"--draw", "", "N", "with --screenshot: draw N cards first (needs BREVASK_DATA_DIR)",
     [](LaunchOptions& o, std::string_view v) {
       const auto n = parse_number<int>(v);
       if (n) o.screenshot_draws = *n;
       return n.has_value();
     }},
    {"--size", "", "WxH", "with --screenshot: the window's size in the picture",
     [](LaunchOptions& o, std::string_view v) {
       o.screenshot_size = parse_size(v);
       return o.screenshot_size.has_value();
     }},
    {"--show", "", "SCREEN",
     "with --screenshot: play, menu, chooser, shuffle (needs --draw), prefs, help, editor, "
     "addcard, perks, reset, endround, curse, bless or active",
     [](LaunchOptions& o, std::string_view v) {
       o.screenshot_show = std::string(v);
       return true;
     }},
    {"--exercise", "", "TICKS", "play TICKS random actions headless (needs BREVASK_DATA_DIR)",
     [](LaunchOptions& o, std::string_view v) {
       o.exercise_ticks = parse_number<long>(v);
       return o.exercise_ticks.has_value();
     }},
    {"--seed", "", "S", "with --exercise or --draw: replay the run that seed S gave",
     [](LaunchOptions& o, std::string_view v) {
       o.seed = parse_number<unsigned long>(v);
       return o.seed.has_value();
     }},
    {"--odds", "", "DECKNAME", "print the odds of that deck's next attack as JSON and exit",
     [](LaunchOptions& o, std::string_view v) {
       o.odds_deck = std::string(v);
       return true;
     }},
    {"--attack", "", "A", "with --odds: the base attack, 1 to 6 (3 when not given)",
     [](LaunchOptions& o, std::string_view v) {
       const auto attack = parse_attack(v);
       if (attack) o.odds_attack = *attack;
       return attack.has_value();
     }},
    {"--quit-after-first-frame", "", "",
     "quit once the play screen is first painted, printing the moment in microseconds",
     [](LaunchOptions& o, std::string_view) { return o.quit_after_first_frame = true; }},
    {"--help", "-h", "", "print this help and exit",
     [](LaunchOptions& o, std::string_view) { return o.show_help = true; }},
    {"--version", "", "", "print the version and exit",
     [](LaunchOptions& o, std::string_view) { return o.show_version = true; }},
};

const Option* find_option(std::string_view flag) {
  for (const Option& option : OPTIONS) {
    if (flag == option.flag || (!option.short_flag.empty() && flag == option.short_flag))
      return &option;
  }
  return nullptr;
}

std::string usage_line(const Option& option) {
  std::string words(option.flag);
  if (!option.short_flag.empty()) words = std::string(option.short_flag) + ", " + words;
  if (!option.value_name.empty()) words.append(" ").append(option.value_name);
  constexpr std::size_t COLUMN = 28;
  words.resize(std::max(COLUMN, words.size() + 1), ' ');
  return "  " + words + std::string(option.help) + "\n";
}

}  // namespace

LaunchOptions LaunchOptions::parse(int argc, char** argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const Option* option = find_option(flag);
    if (option == nullptr) {
      if (flag.substr(0, 2) != "--") continue;  // Qt's own arguments, such as -platform
      options.error = unreadable(flag, "");
      return options;
    }
    const bool takes_value = !option->value_name.empty();
    const std::string_view value = takes_value && i + 1 < argc ? argv[i + 1] : "";
    if ((takes_value && i + 1 >= argc) || !option->apply(options, value)) {
      options.error = unreadable(flag, value);
      return options;
    }
    if (takes_value) ++i;
  }
  return options;
}

std::string LaunchOptions::usage() {
  std::string text = "usage: brevask [OPTION]... [Qt options such as -platform NAME]\n";
  for (const Option& option : OPTIONS) text += usage_line(option);
  return text;
}

std::string LaunchOptions::version() {
  return std::string("brevask ") + BREVASK_VERSION;
}
