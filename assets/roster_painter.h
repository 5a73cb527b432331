#pragma once

#include <QImage>
#include <QString>
#include <string_view>

// The roster icons: one round badge per deck name with a picture of its symbol, taken from the
// colour emoji font where it shows the symbol well and drawn otherwise. Without the emoji font
// a badge shows the name's initial.
class RosterPainter {
 public:
  RosterPainter();

  bool has_emoji_font() const { return !emoji_family_.isEmpty(); }
  // A badge for a roster name; an unknown name gets a plain badge with its initial.
  QImage badge(std::string_view name) const;

 private:
  QImage emoji_picture(std::string_view emoji) const;

  QString emoji_family_;
};
