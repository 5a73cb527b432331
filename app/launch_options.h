#pragma once

#include <optional>
#include <string>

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
  bool show_version = false;            // --version: print the version and exit
  std::optional<std::string> error;     // why the command line could not be read

  bool headless() const { return screenshot_file || exercise_ticks; }
  // A run that a script drives or reads: it never greets a newcomer nor remembers the window.
  bool scripted() const {
    return screenshot_file || exercise_ticks || screenshot_draws > 0 || quit_after_first_frame;
  }
  // The soak and scripted draws change the decks they meet.
  bool changes_decks() const { return exercise_ticks || screenshot_draws > 0; }

  static LaunchOptions parse(int argc, char** argv);
  // Every option, one line each.
  static std::string usage();
  // "brevask" and the project's version.
  static std::string version();
};
