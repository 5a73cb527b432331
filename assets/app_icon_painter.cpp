/*
 * Paints the icon from plain shapes in a 512-unit square and saves it as a PNG for each theme
 * size. `icon` scales the painter once, then draws felt, back card and front card in that order,
 * as each covers part of the one before. The card functions move and turn the painter, so each
 * restores it for the next.
 */
#include "assets/app_icon_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <array>

#include "assets/art_style.h"
#include "assets/paint_kit.h"

using namespace art;

namespace {

// Designed in a square of this many units, then scaled to the asked size.
constexpr double DESIGN = 512.0;
constexpr std::array<int, 9> HICOLOR_SIZES = {16, 22, 24, 32, 48, 64, 128, 256, 512};

constexpr QRgb FELT_LIGHT = 0xff2b4d3b;
constexpr QRgb FELT_DARK = 0xff1f3b2d;
constexpr QRgb TABLE_GOLD = 0xffe0b04a;

const QSizeF CARD{210.0, 300.0};
constexpr double CARD_CORNER = 26.0;
constexpr double CARD_EDGE = 16.0;

// Centred on the origin, so that a rotation turns the card about its own middle and the
// translation says where that middle lies.
QRectF card_at_origin() {
  return QRectF(-CARD.width() / 2, -CARD.height() / 2, CARD.width(), CARD.height());
}

void draw_felt(QPainter& painter) {
  // The 12-unit pen straddles the edge, so 6 units of the 20-unit inset are border and 14 stay
  // transparent.
  const QRectF tile(20, 20, DESIGN - 40, DESIGN - 40);
  QLinearGradient felt(tile.topLeft(), tile.bottomRight());
  felt.setColorAt(0, QColor(FELT_LIGHT));
  felt.setColorAt(1, QColor(FELT_DARK));
  painter.setPen(QPen(QColor(TABLE_GOLD), 12));
  painter.setBrush(felt);
  painter.drawRoundedRect(tile, 96, 96);
}

// The card lying behind: its back, dark with a gold diamond, as a deck shows it.
void draw_card_back(QPainter& painter) {
  painter.save();
  painter.translate(176, 272);
  painter.rotate(-16);
  painter.setPen(QPen(QColor(GLYPH_CREAM), CARD_EDGE / 2));
  painter.setBrush(QColor(RIM_DARK));
  painter.drawRoundedRect(card_at_origin(), CARD_CORNER, CARD_CORNER);
  QPainterPath diamond;
  // The diamond sits 30 units left of the card's middle, from -82 to 22, because the front card
  // covers the right side.
  diamond.moveTo(-30, -80);
  diamond.lineTo(22, 0);
  diamond.lineTo(-30, 80);
  diamond.lineTo(-82, 0);
  diamond.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(TABLE_GOLD));
  painter.drawPath(diamond);
  painter.restore();
}

// A "+1" from plain shapes, so no font has to be present when the icon is drawn.
QPainterPath plus_one() {
  QPainterPath bar;
  bar.addRoundedRect(QRectF(-86, -14, 92, 28), 8, 8);
  QPainterPath post;
  post.addRoundedRect(QRectF(-54, -46, 28, 92), 8, 8);
  // The bars cross in a 28 by 28 square. As two shapes in one path, the default odd-even fill
  // would leave that square empty; the union fills it.
  const QPainterPath mark = bar.united(post);
  QPainterPath one;
  one.moveTo(30, -40);
  one.lineTo(62, -72);
  one.lineTo(86, -72);
  one.lineTo(86, 72);
  one.lineTo(58, 72);
  one.lineTo(58, -32);
  one.lineTo(42, -18);
  one.closeSubpath();
  return mark.united(one);
}

// The card drawn last: a parchment +1 in its green frame.
void draw_card_face(QPainter& painter) {
  painter.save();
  painter.translate(304, 250);
  painter.rotate(10);
  painter.setPen(QPen(QColor(PLUS1_GREEN), CARD_EDGE));
  painter.setBrush(QColor(PARCHMENT_LIGHT));
  painter.drawRoundedRect(card_at_origin(), CARD_CORNER, CARD_CORNER);
  // Without this the 16-unit frame pen would also outline the +1 and thicken it.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(PLUS1_GREEN));
  painter.drawPath(plus_one());
  painter.restore();
}

}  // namespace

QImage AppIconPainter::icon(int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  prepare(painter);
  // `DESIGN` is a double, so the division keeps its fraction: 16 pixels give 0.03125, and the
  // 210-unit card comes out about 6.6 pixels wide.
  painter.scale(pixels / DESIGN, pixels / DESIGN);
  draw_felt(painter);
  draw_card_back(painter);
  draw_card_face(painter);
  return image;
}

bool AppIconPainter::write_theme(const QDir& theme_root) {
  for (int pixels : HICOLOR_SIZES) {
    const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(pixels);
    const QString file = theme_root.filePath(folder + QStringLiteral("/") + ICON_NAME + ".png");
    // The folder must exist before saving, as QImage creates none. The first failure ends the
    // loop, and sizes already written stay on disk.
    if (!theme_root.mkpath(folder) || !icon(pixels).save(file, "PNG")) {
      QTextStream(stderr) << "brevask_artgen: cannot write " << file << "\n";
      return false;
    }
  }
  return true;
}
