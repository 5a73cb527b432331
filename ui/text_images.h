#pragma once

// Inline images of rich text (the perk list's sentences) come from the image store like every
// other image: Qt's text documents ask the provider installed here before reading a file of
// their own, and it answers for the application's images, fitted to the height text shows
// them at.
class TextImages {
 public:
  // Safe to call again; the last height wins.
  static void install(int shown_height);
};
