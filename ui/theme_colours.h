#pragma once

#include <QRgb>

// The colours of one look of the application. Every screen takes its colours from the look in
// use, so a look is one table of these, and a second table is a second look.
struct ThemeColours {
  QRgb table;   // behind every screen
  QRgb panel;   // buttons and the panels of dialogs
  QRgb accent;  // rims, pressed and checked buttons, notices
  QRgb text;
  QRgb focus;           // the keyboard focus ring
  QRgb muted_line;      // the rim of a control that cannot be used, the line round an empty place
  QRgb muted_text;      // the caption of a control that cannot be used
  QRgb hint_text;       // a hint that stands where nothing is yet
  QRgb rest_rim;        // the rim of a deck's button that is not the active one
  QRgb empty_place;     // the dashed outline where a pile has no card
  QRgb warning_ground;  // a notice that something the application needs is missing
  QRgb warning_text;
  QRgb go_text;  // the exercise driver's caption while it runs, and stopped
  QRgb stop_text;
};

namespace theme {

// A dark felt table and warm parchment; every text reads at 4.5:1 or more on its ground.
inline constexpr ThemeColours NORMAL_COLOURS{
    .table = 0xff1f3b2d,
    .panel = 0xff2b4d3b,
    .accent = 0xffe0b04a,
    .text = 0xfff4ecd8,
    // Light sky blue: unlike the accent gold of pressed and checked buttons, and bright on the
    // felt.
    .focus = 0xff8cdcff,
    .muted_line = 0xff55675b,
    .muted_text = 0xffadb7af,
    .hint_text = 0xffb8c4b0,
    .rest_rim = 0xff3c6b52,
    .empty_place = 0xff407358,
    .warning_ground = 0xff8e2a20,
    .warning_text = 0xfffff6e2,
    .go_text = 0xff5cd27a,
    .stop_text = 0xffffa098,
};

// For players who need more: white and yellow on black, every text at 7:1 or more, and the
// rims of controls, even of those that cannot be used, plainly apart from their ground.
inline constexpr ThemeColours HIGH_CONTRAST_COLOURS{
    .table = 0xff000000,
    .panel = 0xff1a1a1a,
    .accent = 0xffffd400,
    .text = 0xffffffff,
    .focus = 0xff00e5ff,
    .muted_line = 0xffa6a6a6,
    .muted_text = 0xffc4c4c4,
    .hint_text = 0xffe6e6e6,
    .rest_rim = 0xffa6a6a6,
    .empty_place = 0xff8c8c8c,
    .warning_ground = 0xff000000,
    .warning_text = 0xffffffff,
    .go_text = 0xff6cf58e,
    .stop_text = 0xffff8f8f,
};

}  // namespace theme
