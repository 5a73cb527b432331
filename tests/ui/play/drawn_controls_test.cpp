#include <gtest/gtest.h>
#include <QImage>

#include "ui/play/framed_label.h"
#include "ui/play/play_button.h"
#include "ui/theme.h"

namespace {

constexpr QSize BUTTON(120, 60);

QImage picture_of(QWidget& widget) {
  widget.resize(BUTTON);
  QImage image(BUTTON, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Without the window background, so only what the control draws shows.
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

struct ButtonCase {
  const char* state;
  bool checked;
  bool down;
  bool enabled;
  QColor plate;
  QColor rim;
};

// Drawn without a style sheet, the play screen's buttons still show every state apart: lit when
// pressed or switched on, a muted rim when they cannot be used.
TEST(DrawnControlsTest, PlayButtonsShowTheirStateInPlateAndRim) {
  const ButtonCase cases[] = {
      {"at rest", false, false, true, theme::panel_colour(), theme::accent_colour()},
      {"switched on", true, false, true, theme::accent_colour(), theme::accent_colour()},
      {"held down", false, true, true, theme::accent_colour(), theme::accent_colour()},
      {"unusable", false, false, false, theme::panel_colour(), theme::muted_line_colour()},
  };
  for (const ButtonCase& test : cases) {
    PlayButton button(QStringLiteral("Probe"), QString(), nullptr);
    button.setCheckable(test.checked);
    button.setChecked(test.checked);
    button.setDown(test.down);
    button.setEnabled(test.enabled);
    const QImage image = picture_of(button);
    EXPECT_EQ(QColor(image.pixel(BUTTON.width() / 2, BUTTON.height() / 2)), test.plate)
        << test.state;
    EXPECT_EQ(QColor(image.pixel(BUTTON.width() / 2, 1)), test.rim) << test.state;
    // The corners stay clear, so the plate reads as rounded.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << test.state;
  }
}

TEST(DrawnControlsTest, PlayButtonsCaptionTakesTheTextColourOfItsState) {
  PlayButton button(QStringLiteral("Probe"), QStringLiteral("\u2588\u2588"), nullptr);
  QFont font = button.font();
  font.setPixelSize(30);
  button.setFont(font);
  const QPoint middle(BUTTON.width() / 2, BUTTON.height() / 2);
  EXPECT_EQ(QColor(picture_of(button).pixel(middle)), theme::text_colour());
  button.setDown(true);
  EXPECT_EQ(QColor(picture_of(button).pixel(middle)), theme::table_colour());
  button.setDown(false);
  button.setEnabled(false);
  EXPECT_EQ(QColor(picture_of(button).pixel(middle)), theme::muted_text_colour());
}

TEST(DrawnControlsTest, FramedLabelsDrawAPlateOrADashedOutlineAndKeepTheirTextInside) {
  FramedLabel plate(FramedLabel::Frame::FILLED, theme::accent_colour, 8, nullptr);
  const QImage plate_image = picture_of(plate);
  EXPECT_EQ(QColor(plate_image.pixel(BUTTON.width() / 2, BUTTON.height() / 2)),
            theme::accent_colour());
  EXPECT_EQ(qAlpha(plate_image.pixel(0, 0)), 0);

  FramedLabel outline(FramedLabel::Frame::DASHED, theme::muted_line_colour, 12, nullptr);
  const QImage outline_image = picture_of(outline);
  EXPECT_EQ(qAlpha(outline_image.pixel(BUTTON.width() / 2, BUTTON.height() / 2)), 0);
  // The first dash of the left side starts where the corner's arc ends.
  EXPECT_EQ(QColor(outline_image.pixel(1, 12)), theme::muted_line_colour());
  EXPECT_TRUE(outline.contentsRect().adjusted(-10, -10, 10, 10) == outline.rect());
}

}  // namespace
