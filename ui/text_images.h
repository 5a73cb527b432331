#pragma once

#include <QString>
#include <QUrl>
#include <string>

// Inline images of rich text (the perk list's sentences) come from the image store like every
// other image. Rich text names them by a URL of their own: a text document reads a file URL
// itself and keeps a full-size copy, but asks the provider installed here for any other, and
// it answers from the store, fitted to the height text shows them at.
class TextImages {
 public:
  // Safe to call again; the last height wins.
  static void install(int shown_height);
  // The URL rich text names the application image `name` by.
  static QUrl url_of(const std::string& name);
};
