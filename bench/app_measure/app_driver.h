#pragma once

#include <QString>
#include <QStringList>

class Brevask;
class PlayWindow;
class QWidget;

// Drives the real application as a player does: real clicks on buttons found by their names,
// frames advanced as the frame clock would, and the event loop run so that every change is
// painted.
class AppDriver {
 public:
  explicit AppDriver(Brevask& app);

  PlayWindow& play() const;
  // Runs the event loop until nothing is left to do now (painting included).
  void settle() const;
  // Advances the frames of `seconds` and paints each.
  void run_frames(double seconds) const;
  // Lets the play screen decode ahead until it has nothing left to decode.
  void finish_decoding_ahead() const;

  // False when the screen or the button is missing or hidden.
  bool press(const char* screen, const char* button) const;
  bool press_deck_bar(const QString& name) const;
  // A tap on the deck pile; in tap-to-draw mode a draw.
  void tap_deck_pile() const;
  QString visible_screen() const;

  // The preferences screen's toggle flipped and the preferences confirmed.
  void flip_preference(const char* toggle) const;

 private:
  Brevask& app_;
};

// Peak resident memory of this process so far, from the kernel, in KiB.
long peak_resident_kib();
