#pragma once

#include <string>

class Brevask;

// Opens the named screen for a picture the way a player would reach it, by pressing the
// buttons and making the gesture that lead there: "play", "menu", "chooser", "prefs", "help",
// or "shuffle" (which needs a card drawn, to drop on the deck). False for another name or a
// screen that could not be reached.
bool show_screen_for_picture(Brevask& window, const std::string& screen);
