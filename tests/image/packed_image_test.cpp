#include "image/packed_image.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// A small image is kept raw, a large one compressed; both come back pixel for pixel.
QImage sample(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) image.setPixel(x, y, qRgba(x * 7 % 256, y * 5 % 256, 90, 255));
  }
  return image;
}

class PackedImageTest : public ::testing::TestWithParam<int> {
 protected:
  QString written(const QImage& image) const {
    const QString path = folder_.filePath(QStringLiteral("image.brvp"));
    EXPECT_TRUE(PackedImage::write(image, path));
    return path;
  }

  QByteArray bytes_of(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void overwrite(const QString& path, const QByteArray& content) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }

  QTemporaryDir folder_;
};

TEST_P(PackedImageTest, ReadsBackWhatWasWritten) {
  const QImage image = sample(GetParam());
  const QString path = written(image);
  EXPECT_EQ(PackedImage::read(path), image);
}

// The reader is asked about the size before the pixels are read, so a twin too small for a view
// costs no unpacking.
TEST_P(PackedImageTest, AnImageOfAnUnwantedSizeIsNotRead) {
  const QImage image = sample(GetParam());
  const QString path = written(image);
  QSize asked;
  EXPECT_TRUE(PackedImage::read(path, [&asked](QSize size) {
                asked = size;
                return false;
              }).isNull());
  EXPECT_EQ(asked, image.size());
  EXPECT_EQ(PackedImage::read(path, [](QSize) { return true; }), image);
}

// A damaged file gives no image rather than pixels from beyond its end or a torn picture.
TEST_P(PackedImageTest, ADamagedFileGivesNoImage) {
  const QString path = written(sample(GetParam()));
  const QByteArray whole = bytes_of(path);
  // A header that claims the largest image over the same few pixels.
  QByteArray huge = whole;
  huge.replace(8, 8, QByteArray::fromHex("0020000000200000"));
  QByteArray later_layout = whole;
  later_layout[4] = 2;
  const QByteArray damaged[] = {
      whole.left(whole.size() - 1),
      whole.left(16),
      QByteArrayLiteral("XYZ") + whole.mid(3),
      huge,
      later_layout,
  };
  for (const QByteArray& content : damaged) {
    overwrite(path, content);
    EXPECT_TRUE(PackedImage::read(path).isNull()) << content.size() << " bytes";
  }
  EXPECT_TRUE(PackedImage::read(folder_.filePath(QStringLiteral("missing.brvp"))).isNull());
}

// The file is the same on every host: the header's numbers and each pixel little-endian, so the
// bytes of a pixel are blue, green, red, alpha.
TEST(PackedImageLayout, IsLittleEndianOnEveryHost) {
  QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(qRgba(0x11, 0x22, 0x33, 0xff));
  image.setPixel(2, 1, qRgba(0x40, 0x50, 0x60, 0x80));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("layout.brvp"));
  ASSERT_TRUE(PackedImage::write(image, path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_EQ(bytes.size(), 16 + 3 * 2 * 4);
  EXPECT_EQ(bytes.left(16), QByteArray::fromHex("4252565001520000"
                                                "0300000002000000"));
  EXPECT_EQ(bytes.mid(16, 4), QByteArray::fromHex("332211ff"));
  EXPECT_EQ(bytes.right(4), QByteArray::fromHex("60504080"));
  EXPECT_EQ(PackedImage::read(path), image);
}

// 16 px fits the raw limit; 64 px and 200 px are compressed.
INSTANTIATE_TEST_SUITE_P(Sizes, PackedImageTest, ::testing::Values(16, 64, 200));

}  // namespace
