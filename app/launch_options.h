#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the command line asks of this run besides opening the window.
struct LaunchOptions {
  std::optional<std::string> screenshot_file;  // --screenshot FILE: render the window and exit
  int screenshot_draws = 0;                    // --draw N: draw N cards first (for pictures)
  struct Size {
    int width = 0;
    int height = 0;
  };
  std::optional<Size> screenshot_size;         // --size WxH: the window's size in the picture
  std::optional<std::string> screenshot_show;  // --show SCREEN: the screen in the picture
  std::optional<long> exercise_ticks;          // --exercise N: headless soak of N driver ticks
  std::optional<unsigned long> seed;           // --seed S: a reproducible soak
  std::optional<std::string> odds_deck;        // --odds DECKNAME: print the odds and exit
  int odds_attack = 3;                         // --attack A: the base attack for --odds, 1..6
  bool odds_advantage = false;                 // --advantage: --odds adds an advantage draw
  bool odds_disadvantage = false;              // --disadvantage: and a disadvantage draw
  bool quit_after_first_frame = false;  // --quit-after-first-frame: time start-up as a process
  bool show_help = false;               // --help, -h: print the usage and exit
  bool show_version = false;            // --version, -v: print the version and exit
  std::optional<std::string> error;     // why the command line could not be read, one line

  bool headless() const { return screenshot_file || exercise_ticks; }
  // A run that a script drives or reads: it never greets a newcomer nor remembers the window.
  bool scripted() const {
    return screenshot_file || exercise_ticks || screenshot_draws > 0 || quit_after_first_frame;
  }
  // The soak and scripted draws change the decks they meet.
  bool changes_decks() const { return exercise_ticks || screenshot_draws > 0; }

  // False when the value cannot be read. Flags without a value get an empty one.
  using Apply = bool (*)(LaunchOptions& options, std::string_view value);
  struct Option {
    std::string_view name;        // the long form, without its dashes
    char short_name;              // '\0' for none
    std::string_view value_name;  // empty for a flag that takes no value
    std::string_view help;
    Apply apply;
  };
  struct Variable {
    std::string_view name;
    std::string_view help;
  };

  // The one table of options: the parser, the help and the manual page all read it.
  static std::span<const Option> options();
  static std::span<const Variable> environment();
  static constexpr std::string_view SUMMARY =
      "draw and shuffle the attack-modifier decks of a board game";
  static constexpr std::string_view DESCRIPTION =
      "Brevask keeps the attack-modifier decks of a co-operative fantasy board game: pick up to "
      "ten decks, then draw, browse the discards, shuffle, add curses and blesses, and rebuild a "
      "deck from its perks. Every change is saved at once. Without options it opens its window.";
  static constexpr std::string_view QT_OPTIONS =
      "Qt's own options, such as -platform NAME or -style NAME, are passed on to Qt.";
  static constexpr std::string_view FAULTS_ADDRESS = "https://brevask.org/issues";
  static constexpr std::string_view LICENCE =
      "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.";

  // Reads the words as GNU programs do: "--attack 4" or "--attack=4", "-h", "-v".
  static LaunchOptions parse(int argc, char** argv);
  // The help: every option, the environment and where to report faults, within 80 columns.
  static std::string usage();
  // "brevask" and the project's version, then the licence.
  static std::string version();
};
