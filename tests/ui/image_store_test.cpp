#include "ui/image_store.h"
#include "image/packed_image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>

namespace {

// Every side icon is square, so each of these takes side * side * 4 bytes at ratio 1.
constexpr int SIDE = 32;
constexpr qsizetype ICON_BYTES = SIDE * SIDE * 4;

ImageRequest icon(const char* name, int side = SIDE, qreal ratio = 1.0) {
  return {std::string(name), QSize(side, side), ratio};
}

TEST(ImageStoreTest, DropsTheLeastRecentlyUsedImagesBeyondItsBudget) {
  ImageStore store(ICON_BYTES * 5 / 2);
  store.image(icon("air.png"));
  store.image(icon("dark.png"));
  EXPECT_EQ(store.bytes_held(), 2 * ICON_BYTES);

  store.image(icon("air.png"));  // used again, so "dark" is now the oldest
  store.image(icon("earth.png"));
  EXPECT_TRUE(store.holds(icon("air.png")));
  EXPECT_FALSE(store.holds(icon("dark.png")));
  EXPECT_TRUE(store.holds(icon("earth.png")));
  EXPECT_EQ(store.bytes_held(), 2 * ICON_BYTES);
  EXPECT_EQ(store.decode_count(), 3);

  store.image(icon("dark.png"));  // dropped, so decoded again; "air" is the oldest now
  EXPECT_EQ(store.decode_count(), 4);
  EXPECT_FALSE(store.holds(icon("air.png")));

  store.set_budget(ICON_BYTES);
  EXPECT_EQ(store.image_count(), 1);
  EXPECT_TRUE(store.holds(icon("dark.png")));
}

TEST(ImageStoreTest, KeepsEachSizeOnceAndOnlyAtThatSize) {
  ImageStore store;
  const QPixmap small = store.image(icon("fire.png", 24));
  const QPixmap sharp = store.image(icon("fire.png", 24, 2.0));
  store.image(icon("fire.png", 24));
  EXPECT_EQ(store.decode_count(), 2);
  EXPECT_EQ(small.size(), QSize(24, 24));
  EXPECT_EQ(sharp.size(), QSize(48, 48));
  EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(24, 24));
  EXPECT_EQ(store.bytes_held(), (24 * 24 + 48 * 48) * 4);

  // A card image is upright: fitted into a square box it takes the box's height.
  const QPixmap card = store.image({std::string("plus1_card.png"), QSize(200, 200), 1.0});
  EXPECT_EQ(card.height(), 200);
  EXPECT_EQ(card.width(), 140);
}

TEST(ImageStoreTest, AnImageOverTheBudgetIsStillShownAndHeldAlone) {
  ImageStore store(ICON_BYTES);
  store.image(icon("air.png"));
  const QPixmap large = store.image(icon("ice.png", 4 * SIDE));
  EXPECT_FALSE(large.isNull());
  EXPECT_EQ(store.image_count(), 1);
  EXPECT_TRUE(store.holds(icon("ice.png", 4 * SIDE)));
}

TEST(ImageStoreTest, NothingToShowGivesANullImageAndAMissingFileIsLookedForOnce) {
  ImageStore store;
  EXPECT_TRUE(store.image({std::nullopt, QSize(SIDE, SIDE), 1.0}).isNull());
  EXPECT_TRUE(store.image(icon("air.png", 0)).isNull());
  EXPECT_EQ(store.decode_count(), 0);

  EXPECT_TRUE(store.image(icon("no_such_image.png")).isNull());
  EXPECT_TRUE(store.image(icon("no_such_image.png")).isNull());
  EXPECT_EQ(store.decode_count(), 1);
  EXPECT_EQ(store.bytes_held(), 0);
  EXPECT_FALSE(store.can_read("no_such_image.png"));
  EXPECT_TRUE(store.can_read("air.png"));
}

// Views showed each image scaled smoothly from the whole picture before the store. The store
// scales from a packed twin, halved where that is still large enough, and a small step with a
// bilinear filter, so edges may differ by a few levels of anti-aliasing, but the picture must be
// the same.
TEST(ImageStoreTest, ImagesLookAsWhenScaledFromTheWholePicture) {
  struct Case {
    const char* name;
    QSize box;
    qreal ratio;
  };
  const Case cases[] = {
      {"plus1_card.png", QSize(200, 286), 1.0}, {"qv_minus1_card.png", QSize(120, 172), 2.0},
      {"plus1_card.png", QSize(420, 600), 1.0}, {"fire.png", QSize(40, 40), 1.0},
      {"wh_lantern.png", QSize(52, 52), 1.5},   {"wh_lantern.png", QSize(200, 200), 1.0},
      {"wh_lantern.png", QSize(63, 63), 1.0},   {"wh_lantern.png", QSize(120, 120), 1.0},
      {"plus1_card.png", QSize(130, 186), 1.0}, {"null_curse.png", QSize(37, 37), 1.0}};
  ImageStore store;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const QImage shown = store.image({std::string(test.name), test.box, test.ratio})
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The whole picture is the full-size packed twin, the one image of it the folder holds.
    const QImage whole = PackedImage::read(
        QString::fromStdString(platform::Assets::path(PackedImage::twin_of(test.name)).string()));
    const QImage before =
        whole.scaled(test.box * test.ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), before.size());
    long long total = 0;
    int worst = 0;
    int channels = 0;
    for (int y = 0; y < before.height(); y += 3) {
      for (int x = 0; x < before.width(); x += 3) {
        const QRgb a = shown.pixel(x, y);
        const QRgb b = before.pixel(x, y);
        for (const int difference : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b),
                                     qAlpha(a) - qAlpha(b)}) {
          total += std::abs(difference);
          worst = std::max(worst, std::abs(difference));
          ++channels;
        }
      }
    }
    EXPECT_LE(static_cast<double>(total) / channels, 1.5);
    EXPECT_LE(worst, 64);
  }
}

}  // namespace
