#pragma once

// Durations and rates of the short responses the menus and the editor give to a press, kept
// together so that their feel can be tuned in one place. All of them run on the frame update.
namespace feedback {

// A refused press in the deck chooser: the pressed deck shakes sideways a few times.
inline constexpr double SHAKE_SECONDS = 0.45;
inline constexpr double SHAKE_CYCLES = 3.0;
inline constexpr double SHAKE_AMPLITUDE = 0.12;  // fraction of the icon's width

// A card kind just added, revived or found again in the editor wears a lit frame this long.
inline constexpr double HIGHLIGHT_SECONDS = 1.6;

// A held step button of the card builder: one step at the press, then after a pause steps at
// an interval that shrinks with every step down to the fastest one. From "plus0" to the last
// main effect, 83 steps, this takes a little over three seconds.
inline constexpr double REPEAT_DELAY = 0.35;
inline constexpr double REPEAT_FIRST_INTERVAL = 0.15;
inline constexpr double REPEAT_ACCELERATION = 0.88;  // each interval is this much of the last
inline constexpr double REPEAT_FASTEST_INTERVAL = 0.025;

}  // namespace feedback
