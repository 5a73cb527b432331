// The small value in a modifier card's corner, as the build drew it: its ink must read as text
// (4.5:1) on the darker end of the card's face, whatever the hue of the modifier.

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>

#include "assets/art_style.h"
#include "image/packed_image.h"
#include "model/contrast_ratio.h"
#include "platform/assets.h"

namespace {

// Every modifier card of both editions, the ones a plain grey, green or gold would fail first.
constexpr const char* MODIFIER_CARDS[] = {
    "null",      "double",   "minus2",     "minus1",       "plus0",      "plus1",   "plus2",
    "plus3",     "plus4",    "null_curse", "double_bless", "plus2_next", "qv_null", "qv_double",
    "qv_minus1", "qv_plus0", "qv_plus1",   "qv_plus2",     "qv_plus3",
};

bool is_qv(const std::string& name) {
  return name.rfind("qv_", 0) == 0;
}

// The corner's ink: the commonest colour of the corner that is neither face nor outline. The
// glyphs' insides are one flat colour, where the face is a gradient with specks.
QRgb corner_ink(const QImage& card, QRgb face, QRgb outline) {
  const double ratio = card.width() / static_cast<double>(art::CARD_SIZE.width());
  // Inside the face's inner line, which runs in the frame's hue.
  const int left = static_cast<int>((art::CARD_CORNER_AT - 22) * ratio);
  const int top = static_cast<int>((art::CARD_CORNER_AT - art::CARD_CORNER_HEIGHT / 2) * ratio);
  const int side = static_cast<int>(44 * ratio);
  const int height = static_cast<int>(art::CARD_CORNER_HEIGHT * ratio);
  std::map<QRgb, int> counts;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + side; ++x) {
      const QRgb pixel = card.pixel(x, y) | 0xff000000u;
      if (contrast::ratio(pixel, face) > 1.3 && contrast::ratio(pixel, outline) > 1.3)
        ++counts[pixel];
    }
  }
  QRgb ink = face;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) {
      ink = colour;
      most = count;
    }
  }
  return ink;
}

TEST(CardCornerTest, TheSmallValueReadsOnTheFace) {
  for (const std::string name : MODIFIER_CARDS) {
    const QImage card = PackedImage::read(
        QString::fromStdString(platform::Assets::path(name + "_card.png.brvp").string()));
    ASSERT_FALSE(card.isNull()) << name;
    const QRgb face = is_qv(name) ? art::QV_IVORY_DARK : art::PARCHMENT_DARK;
    const QRgb outline = is_qv(name) ? art::QV_SLATE : art::RIM_DARK;
    const QRgb ink = corner_ink(card, face, outline);
    EXPECT_GE(contrast::ratio(ink, face), contrast::NORMAL_TEXT)
        << name << ": ink " << std::hex << ink;
  }
}

}  // namespace
