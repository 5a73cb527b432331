#pragma once

#include <string>

class Brevask;

// Renders the window as it is shown after start-up (with `draws` cards drawn from the active
// deck first) into a PNG file. Returns the process exit code.
int take_screenshot(Brevask& window, const std::string& file, int draws);
