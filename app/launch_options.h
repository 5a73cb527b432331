#pragma once

#include <optional>
#include <string>

// What the command line asks of this run besides opening the window.
struct LaunchOptions {
  std::optional<std::string> screenshot_file;  // --screenshot FILE: render the window and exit
  int screenshot_draws = 0;                    // --draw N: draw N cards first (for pictures)
  std::optional<long> exercise_ticks;          // --exercise N: headless soak of N driver ticks
  std::optional<unsigned long> seed;           // --seed S: a reproducible soak
  bool quit_after_first_frame = false;  // --quit-after-first-frame: time start-up as a process
  bool show_help = false;               // --help, -h: print the usage and exit
  bool show_version = false;            // --version: print the version and exit
  std::optional<std::string> error;     // why the command line could not be read

  bool headless() const { return screenshot_file || exercise_ticks; }
  // The soak and scripted draws change the decks they meet.
  bool changes_decks() const { return exercise_ticks || screenshot_draws > 0; }

  static LaunchOptions parse(int argc, char** argv);
  // Every option, one line each.
  static std::string usage();
  // "brevask" and the project's version.
  static std::string version();
};
