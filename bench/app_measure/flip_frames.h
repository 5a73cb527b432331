#pragma once

class Brevask;

// Draws every card of three decks in turn with tap-to-draw, each deck's images decoded ahead
// while the screen was at rest, and times every frame of every flip in the thread's own CPU
// time (so another program taking the core does not count). A flip is cold when its card's
// image was never shown before in the run. Prints the figures as "name value" lines.
int measure_flip_frames(Brevask& app);
