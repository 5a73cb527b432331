#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <string>

// An application image packed for fast loading: the premultiplied pixels as a view paints them,
// in one byte order on every host (stated in the header, see packed_image.cpp), behind a small
// header, LZ4-compressed unless the image is small. Unpacking one is
// many times quicker than decoding its PNG (no filtering, no conversion of every pixel),
// which is what lets the first frame and each step of decoding ahead stay short. The build writes
// one beside every PNG, from the decoded PNG, so both give the same pixels, and a halved one.
class PackedImage {
 public:
  // The file name of the packed twin of the image `name`, at full size or at half its width
  // and height (`halved`), which is all most views need and unpacks four times quicker.
  static std::string twin_of(const std::string& name, bool halved = false);

  // False when the file cannot be written.
  static bool write(const QImage& image, const QString& path);
  // A null image for a file that is missing or not a packed image, and, without reading its
  // pixels, for an image whose size `wanted` turns down.
  static QImage read(const QString& path, const std::function<bool(QSize)>& wanted = {});
};
