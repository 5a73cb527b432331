/*
 * Renders a rich-text label with an inline image twice and checks, through the shared image
 * store's decode counter, that the picture was decoded just once. The store outlives the test, so
 * the counter is compared with its value beforehand, and the image must not have been decoded
 * earlier.
 */
#include "ui/text_images.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QUrl>

#include "ui/image_store.h"

namespace {

QString html_showing(const std::string& name) {
  return QStringLiteral("a <img src=\"%1\" height=32> b")
      .arg(TextImages::url_of(name).toString(QUrl::FullyEncoded));
}

// Rich text draws its inline application images from the store, once, at the height shown.
TEST(TextImagesTest, RichTextTakesApplicationImagesFromTheStore) {
  TextImages::install(32);
  const long long before = ImageStore::shared().decode_count();
  QLabel label;
  label.setTextFormat(Qt::RichText);
  label.setText(html_showing("fire.png"));
  label.resize(label.sizeHint());
  QImage canvas(label.size(), QImage::Format_ARGB32_Premultiplied);
  label.render(&canvas);
  label.render(&canvas);
  EXPECT_EQ(ImageStore::shared().decode_count(), before + 1);
  // The store's key holds the size asked for, here a box 256 wide and 32 high, at pixel ratio 1.
  EXPECT_TRUE(ImageStore::shared().holds({std::string("fire.png"), QSize(32 * 8, 32), 1.0}));
}

}  // namespace
