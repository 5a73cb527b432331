/*
 * Turns the command line into a LaunchOptions and writes the help and version texts. One table,
 * OPTIONS, drives both: parse() registers its rows with Qt's parser and then calls the apply
 * function of those that were given, and usage() prints the same rows. Qt's own options are
 * registered too, but their values are left for the application object to read. Reading stops at
 * the first fault, which goes into error while other fields may already be filled, so a caller
 * must look at error before the rest.
 */
#include "app/launch_options.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <charconv>

#include "app/text_wrap.h"
#include "app/view_state.h"

namespace {

// Accepts the text only when from_chars consumes all of it, so "12" gives 12 while "12x", "+12", "
// 12" and an empty text give nothing. A number too large for the type is refused, and so is "-1":
// the sign check catches it for signed types, and from_chars takes no minus for unsigned ones.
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
  // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
  // not wholly a number.
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = parse_number<int>(text.substr(0, cross));
  const auto height = parse_number<int>(text.substr(cross + 1));
  if (!width || !height || *width < 1 || *height < 1) return std::nullopt;
  return LaunchOptions::Size{*width, *height};
}

// Rows are applied and printed in this order, whatever order the user typed, so with two
// unreadable values the earlier row is the one reported. An apply function must capture nothing,
// since Apply is a plain function pointer, and must copy any text it keeps, since the view points
// into a string that parse() drops after the call.
constexpr LaunchOptions::Option OPTIONS[] = {
    {"screenshot", '\0', "FILE", "render the play screen into a PNG file and exit",
     [](LaunchOptions& o, std::string_view v) {
       o.screenshot_file = std::string(v);
       return true;
     }},
    {"draw", '\0', "N", "with --screenshot: draw N cards first (needs BREVASK_DATA_DIR)",
     [](LaunchOptions& o, std::string_view v) {
       const auto n = parse_number<int>(v);
       if (n) o.screenshot_draws = *n;
       return n.has_value();
     }},
    {"size", '\0', "WxH", "with --screenshot: the window's size in the picture",
     [](LaunchOptions& o, std::string_view v) {
       o.screenshot_size = parse_size(v);
       return o.screenshot_size.has_value();
     }},
    {"show", '\0', "SCREEN",
     "with --screenshot: the screen in the picture: play, menu, chooser, shuffle (needs --draw), "
     "prefs, help, editor, addcard, perks, reset, endround, curse, bless or active",
     [](LaunchOptions& o, std::string_view v) {
       // Any name is accepted at this point; it is not compared with the list in the help.
       o.screenshot_show = std::string(v);
       return true;
     }},
    {"exercise", '\0', "TICKS", "play TICKS random actions headless (needs BREVASK_DATA_DIR)",
     [](LaunchOptions& o, std::string_view v) {
       o.exercise_ticks = parse_number<long>(v);
       return o.exercise_ticks.has_value();
     }},
    {"seed", '\0', "S", "with --exercise or --draw: replay the run that seed S gave",
     [](LaunchOptions& o, std::string_view v) {
       o.seed = parse_number<unsigned long>(v);
       return o.seed.has_value();
     }},
    {"odds", '\0', "DECKNAME", "print the odds of that deck's next attack as JSON and exit",
     [](LaunchOptions& o, std::string_view v) {
       o.odds_deck = std::string(v);
       return true;
     }},
    {"attack", '\0', "A", "with --odds: the base attack, 1 to 6 (3 when not given)",
     [](LaunchOptions& o, std::string_view v) {
       const auto attack = parse_attack(v);
       if (attack) o.odds_attack = *attack;
       return attack.has_value();
     }},
    {"advantage", '\0', "", "with --odds: also the odds of an advantage draw",
     [](LaunchOptions& o, std::string_view) { return o.odds_advantage = true; }},
    {"disadvantage", '\0', "", "with --odds: also the odds of a disadvantage draw",
     [](LaunchOptions& o, std::string_view) { return o.odds_disadvantage = true; }},
    {"quit-after-first-frame", '\0', "",
     "quit once the play screen is first painted, printing the moment in microseconds",
     [](LaunchOptions& o, std::string_view) { return o.quit_after_first_frame = true; }},
    {"help", 'h', "", "print this help and exit",
     [](LaunchOptions& o, std::string_view) { return o.show_help = true; }},
    {"version", 'v', "", "print the version and exit",
     [](LaunchOptions& o, std::string_view) { return o.show_version = true; }},
};

constexpr LaunchOptions::Variable ENVIRONMENT[] = {
    {"BREVASK_DATA_DIR",
     "the folder of the decks and settings, instead of $XDG_DATA_HOME/brevask "
     "(~/.local/share/brevask)"},
    {"BREVASK_ASSET_DIR", "the folder of the application images, instead of the installed one"},
    {"LANGUAGE", "the languages of the texts in order of preference, such as de:en"},
};

// Qt reads these from the same command line when the application object is made; they are
// accepted here only to be passed on.
struct QtOption {
  const char* name;
  // Has to agree with Qt: were it false for "platform", the NAME in "-platform NAME" would count
  // as a stray word and parse() would refuse the command line.
  bool takes_value;
};
constexpr QtOption QT_OWN_OPTIONS[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"reverse", false},
    {"session", true},         {"display", true},
    {"geometry", true},        {"style", true},
    {"stylesheet", true},      {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

QString to_qstring(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QCommandLineOption parser_option(const LaunchOptions::Option& option) {
  QStringList names{to_qstring(option.name)};
  if (option.short_name != '\0') names.prepend(QString(QChar::fromLatin1(option.short_name)));
  // An empty value name makes the option a flag to Qt's parser; any other text makes it expect a
  // value.
  return QCommandLineOption(names, to_qstring(option.help), to_qstring(option.value_name));
}

QCommandLineOption passed_on(const QtOption& option) {
  QCommandLineOption parsed(QString::fromLatin1(option.name), QString(),
                            option.takes_value ? QStringLiteral("value") : QString());
  parsed.setFlags(QCommandLineOption::HiddenFromHelp);
  return parsed;
}

// The word as it was typed, so "-V" is named "-V" and "--draw=x" "--draw=x".
QString word_naming(const QStringList& words, const QString& name) {
  for (const QString& word : words.mid(1)) {
    if (!word.startsWith(QLatin1Char('-'))) continue;
    QString bare = word.mid(word.startsWith(QStringLiteral("--")) ? 2 : 1);
    // Without an equals sign indexOf() gives -1, and left(-1) keeps the whole word.
    bare = bare.left(bare.indexOf(QLatin1Char('=')));
    if (bare == name) return word;
  }
  return QStringLiteral("-") + name;
}

std::string failure(const QCommandLineParser& parser, const QStringList& words) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty())
    return "unknown option '" + word_naming(words, unknown.front()).toStdString() + "'";
  QString text = parser.errorText();
  // The message is printed in the middle of a line, so Qt's sentence loses its full stop and
  // capital: "Missing value after '--draw'." becomes "missing value after '--draw'".
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  if (!text.isEmpty()) text[0] = text[0].toLower();
  return text.toStdString();
}

std::string flag_words(const LaunchOptions::Option& option) {
  // Four spaces take the place of "-h, ", so the long names line up whether or not there is a
  // short one.
  std::string words =
      option.short_name != '\0' ? std::string("-") + option.short_name + ", " : std::string("    ");
  words.append("--").append(option.name);
  if (!option.value_name.empty()) words.append("=").append(option.value_name);
  return words;
}

constexpr std::size_t HELP_COLUMN = 30;

}  // namespace

std::span<const LaunchOptions::Option> LaunchOptions::options() {
  return OPTIONS;
}

std::span<const LaunchOptions::Variable> LaunchOptions::environment() {
  return ENVIRONMENT;
}

LaunchOptions LaunchOptions::parse(int argc, char** argv) {
  QStringList words;
  for (int i = 0; i < argc; ++i) words.append(QString::fromLocal8Bit(argv[i]));
  // Qt's parser takes the first word for the program's name and refuses an empty list, so an empty
  // argv gets a name here.
  if (words.isEmpty()) words.append(QStringLiteral("brevask"));
  QCommandLineParser parser;
  // Qt's own options are single-dash words ("-platform"), so no compacted short flags.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const Option& option : OPTIONS) parser.addOption(parser_option(option));
  for (const QtOption& option : QT_OWN_OPTIONS) parser.addOption(passed_on(option));

  LaunchOptions options;
  // parse() only reports a fault, where Qt's process() would print it and end the program itself.
  if (!parser.parse(words)) {
    options.error = failure(parser, words);
    return options;
  }
  if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
    options.error = "unexpected argument '" + stray.front().toStdString() + "'";
    return options;
  }
  for (const Option& option : OPTIONS) {
    const QString name = to_qstring(option.name);
    // Asking by the long name also finds "-h" and "-v", since both forms belong to one option.
    if (!parser.isSet(name)) continue;
    // A repeated option is applied once, with its last value: "--draw 2 --draw 5" draws 5.
    // "--draw=" gives an empty text, which parse_number() refuses.
    const std::string value = option.value_name.empty() ? "" : parser.value(name).toStdString();
    if (!option.apply(options, value)) {
      options.error = "cannot read --" + std::string(option.name) + " " + value;
      return options;
    }
  }
  return options;
}

std::string LaunchOptions::usage() {
  std::string text = "Usage: brevask [OPTION]...\n";
  text += wrapped(std::string("Brevask: ") + std::string(SUMMARY) + ".", 0, 0);
  text += "\nOptions:\n";
  for (const Option& option : OPTIONS)
    text += hanging("  " + flag_words(option), option.help, HELP_COLUMN);
  text += wrapped(std::string(QT_OPTIONS), 0, 0);
  text += "\nEnvironment:\n";
  for (const Variable& variable : ENVIRONMENT)
    text += hanging("  " + std::string(variable.name), variable.help, HELP_COLUMN);
  text += "\nReport faults at " + std::string(FAULTS_ADDRESS) + "\n";
  return text;
}

std::string LaunchOptions::version() {
  // Ends without a line break, unlike usage(), so the caller adds one when printing.
  return std::string("brevask ") + BREVASK_VERSION + "\n" + std::string(LICENCE);
}
