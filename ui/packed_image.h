#pragma once

#include <QImage>
#include <QString>
#include <string>

// An application image packed for fast loading: the premultiplied pixels exactly as a view
// paints them, zlib-compressed behind a small header. Unpacking one is three to five times
// quicker than decoding its PNG (no filtering, no conversion of every pixel), which is what
// lets the first frame and each step of decoding ahead stay short. The build writes one beside
// every PNG, from the decoded PNG, so both give the same pixels.
class PackedImage {
 public:
  // The file name of the packed twin of the image `name`.
  static std::string twin_of(const std::string& name);

  // False when the file cannot be written.
  static bool write(const QImage& image, const QString& path);
  // A null image for a file that is missing or not a packed image.
  static QImage read(const QString& path);
};
