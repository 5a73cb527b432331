/*
 * Builds the man(7) source of the manual page as one string, section by section in a fixed order.
 * The options and environment sections are loops over the tables in LaunchOptions, so a new table
 * entry reaches the page without a change here. Names and help strings from those tables pass
 * through escaped(), while the requests and font switches around them are written literally.
 */
#include "app/manual_page.h"

#include "app/launch_options.h"

namespace {

// Dashes are minus signs in options.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // A backslash begins a troff escape, so a literal one has to be written as \e. The name
    // "dry-run" comes out as "dry\-run".
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// A line of running text; it must not start with a control character.
std::string text_line(std::string_view text) {
  return "\\&" + escaped(text) + "\n";
}

std::string option_heading(const LaunchOptions::Option& option) {
  std::string words;
  // A null short_name marks an option with a long form only. Short name 'h' with name "help" and
  // no value gives \fB\-h\fR, \fB\-\-help\fR.
  if (option.short_name != '\0') words += "\\fB\\-" + std::string(1, option.short_name) + "\\fR, ";
  words += "\\fB\\-\\-" + escaped(option.name) + "\\fR";
  if (!option.value_name.empty()) words += "=\\fI" + escaped(option.value_name) + "\\fR";
  return words;
}

std::string options_section() {
  std::string text = ".SH OPTIONS\n";
  for (const LaunchOptions::Option& option : LaunchOptions::options())
    text += ".TP\n" + option_heading(option) + "\n" + text_line(option.help);
  // .PP ends the indentation of the last .TP entry, so this text stands as a paragraph of its own.
  text += ".PP\n" + text_line(LaunchOptions::QT_OPTIONS);
  return text;
}

std::string environment_section() {
  std::string text = ".SH ENVIRONMENT\n";
  for (const LaunchOptions::Variable& variable : LaunchOptions::environment())
    text += ".TP\n\\fB" + escaped(variable.name) + "\\fR\n" + text_line(variable.help);
  return text;
}

}  // namespace

std::string ManualPage::troff(std::string_view version, std::string_view date) {
  std::string page = ".TH BREVASK 6 \"" + std::string(date) + "\" \"brevask " +
                     std::string(version) + "\" \"Games\"\n";
  page += ".SH NAME\nbrevask \\- " + escaped(LaunchOptions::SUMMARY) + "\n";
  page += ".SH SYNOPSIS\n\\fBbrevask\\fR [\\fIOPTION\\fR]...\n";
  page += ".SH DESCRIPTION\n" + text_line(LaunchOptions::DESCRIPTION);
  page += options_section();
  page += environment_section();
  page += ".SH FILES\n.TP\n\\fI$XDG_DATA_HOME/brevask\\fR\n" +
          text_line("the decks and settings, saved at every change");
  page += ".SH BUGS\nReport faults at \\fB" + escaped(LaunchOptions::FAULTS_ADDRESS) + "\\fR\n";
  return page;
}
