#pragma once

struct LaunchOptions;
class Brevask;

// Renders the window as it is shown after start-up into the PNG file the options name: at the
// size they ask (else the window's own), with their cards drawn from the active deck first, and
// showing the screen they name. Returns the process exit code.
int take_screenshot(Brevask& window, const LaunchOptions& options);
