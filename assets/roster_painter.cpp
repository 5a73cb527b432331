/*
 * Builds the round badge for a roster name in layers: shadow, rim and coloured disc first, then a
 * symbol on top. badge looks the name up in ROSTER_ART and takes the first source that works: a
 * vector picture, the emoji rendered by emoji_picture, or the name's first letter. The constructor
 * loads the emoji font once, and the family name it stores decides from then on whether emoji are
 * tried at all. Sizes are in logical units of the badge, except in emoji_picture, which works in
 * the pixels of its own canvas.
 */
#include "assets/roster_painter.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "assets/art_style.h"
#include "assets/glyph_paths.h"
#include "assets/paint_kit.h"
#include "assets/roster_pictures.h"

using namespace art;

namespace {

// Each row fills exactly one source: either emoji holds text and picture is none, or emoji is
// empty and picture names a drawing. badge relies on this, since a row with neither would end up
// as an initial.
struct RosterArt {
  std::string_view name;
  std::string_view emoji;  // UTF-8, empty when the symbol is drawn
  Picture picture;
  QRgb ground;
};

// One row per roster name. Each symbol says its name at a glance; the ground colours keep
// neighbours on the deck chooser apart.
constexpr std::array<RosterArt, 40> ROSTER_ART = {{
    {"lantern", "🏮", Picture::none, 0xff3b4a6b},
    {"anchor", "⚓", Picture::none, 0xff1f4e79},
    {"hourglass", "⏳", Picture::none, 0xff7a5a2f},
    {"crown", "👑", Picture::none, 0xff6d2e8a},
    {"feather", "🪶", Picture::none, 0xff3f7f86},
    {"compass", "🧭", Picture::none, 0xff2f5d46},
    {"owl", "🦉", Picture::none, 0xff40334f},
    {"lotus", "🪷", Picture::none, 0xff2e6f6a},
    {"serpent", "🐍", Picture::none, 0xff5f6b2a},
    {"crescent", "🌙", Picture::none, 0xff1d2b55},
    {"comet", "☄️", Picture::none, 0xff29244d},
    {"harp", "", Picture::harp, 0xff6a3f6e},
    {"raven", "🐦‍⬛", Picture::none, 0xff7b8794},
    {"hammer", "🔨", Picture::none, 0xff8a4b2a},
    {"candle", "🕯️", Picture::none, 0xff3a2c46},
    {"arrows", "🏹", Picture::none, 0xff46663a},
    {"pyramid", "", Picture::pyramid, 0xff4d86b8},
    {"orb", "🔮", Picture::none, 0xff3a2f6b},
    {"barrel", "", Picture::barrel, 0xff4f6b3a},
    {"bridge", "", Picture::bridge, 0xff7fa8c9},
    {"wheel", "", Picture::wheel, 0xff6b7d4a},
    {"quill", "", Picture::quill, 0xff8c6d45},
    {"monsters", "👹", Picture::none, 0xff2a2a2a},
    {"tower", "", Picture::tower, 0xff5a7fae},
    {"wing", "🪽", Picture::none, 0xff4a6fa5},
    {"mask", "🎭", Picture::none, 0xff7a2840},
    {"conch", "🐚", Picture::none, 0xff2a7a8a},
    {"veil", "", Picture::veil, 0xff5c4a7a},
    {"wave", "🌊", Picture::none, 0xffd8c9a0},
    {"boulder", "🪨", Picture::none, 0xff6e8a4a},
    {"horseshoe", "", Picture::horseshoe, 0xff8a5a3a},
    {"mirror", "🪞", Picture::none, 0xff5a4a6e},
    {"prism", "", Picture::prism, 0xff262a3a},
    {"bell", "🔔", Picture::none, 0xff3d5a7a},
    {"spindle", "", Picture::spindle, 0xffc9b58a},
    {"kite", "🪁", Picture::none, 0xff5aa0c8},
    {"ember", "", Picture::ember, 0xff3a2020},
    {"thorn", "", Picture::thorn, 0xffb89a7a},
    {"pine", "🌲", Picture::none, 0xff9ab8c8},
    {"web", "🕸️", Picture::none, 0xffa9b89a},
}};

constexpr double UNITS = ROSTER_SIZE.width();
constexpr QPointF MIDDLE{UNITS / 2, UNITS / 2};
// The 2 units of margin leave room for the shadow, which sits 1.5 lower and so ends 0.5 short of
// the edge.
constexpr double RADIUS = UNITS / 2 - 2;
constexpr QRgb PLAIN_GROUND = 0xff555555;
constexpr int EMOJI_RENDER_SIZE = 220;

// Returns nullptr for an unknown name. Otherwise the pointer leads into the constant table and
// stays valid for the whole run.
const RosterArt* find_row(std::string_view name) {
  const auto found = std::find_if(ROSTER_ART.begin(), ROSTER_ART.end(),
                                  [name](const RosterArt& row) { return row.name == name; });
  return found == ROSTER_ART.end() ? nullptr : &*found;
}

void draw_ground(QPainter& painter, QRgb ground) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  painter.drawEllipse(MIDDLE + QPointF(0, 1.5), RADIUS, RADIUS);
  QLinearGradient rim(0, 0, UNITS, UNITS);
  rim.setColorAt(0, QColor(ROSTER_RIM_LIGHT));
  rim.setColorAt(1, QColor(ROSTER_RIM_DARK));
  painter.setPen(QPen(QColor(RIM_DARK), 1.5));
  painter.setBrush(rim);
  painter.drawEllipse(MIDDLE, RADIUS, RADIUS);
  const double inner = RADIUS - ROSTER_RIM;
  // The highlight is centred up and to the left. The far side of the disc lies about 1.46 inner
  // radii from it, beyond the gradient's 1.3, so that edge takes the plain dark colour.
  QRadialGradient disc(MIDDLE - QPointF(inner * 0.3, inner * 0.35), inner * 1.3);
  disc.setColorAt(0, QColor(ground).lighter(150));
  disc.setColorAt(1, QColor(ground).darker(130));
  painter.setPen(QPen(QColor(RIM_DARK), 1.2));
  painter.setBrush(disc);
  painter.drawEllipse(MIDDLE, inner, inner);
}

void draw_initial(QPainter& painter, std::string_view name) {
  // Takes a single byte, so the name has to be non-empty and begin with an ASCII character.
  const QString initial = QString::fromUtf8(name.data(), 1).toUpper();
  const QPainterPath letter =
      place_centred(text_path(initial, ROSTER_PICTURE_BOX * 0.6, true), MIDDLE, ROSTER_PICTURE_BOX);
  draw_outlined(painter, letter, QColor(GLYPH_CREAM), QColor(RIM_DARK), 2.5);
}

// Smallest rectangle around the pixels with an alpha of 8 or more, so nearly invisible fringes do
// not count. Rows are read as QRgb, which needs a 32-bit format such as the one emoji_picture
// uses.
QRectF alpha_bounds(const QImage& image) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) < 8) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  // Both ends are inclusive, hence the + 1: columns 10 to 19 give a width of 10.
  return QRectF(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace

RosterPainter::RosterPainter() {
  if (!QFile::exists(QString::fromLatin1(EMOJI_FONT_FILE))) return;
  // Needs a running QGuiApplication. addApplicationFont returns -1 on failure, and value(0) gives
  // an empty string for an empty list, so has_emoji_font stays false in both cases.
  const int font = QFontDatabase::addApplicationFont(QString::fromLatin1(EMOJI_FONT_FILE));
  if (font >= 0) emoji_family_ = QFontDatabase::applicationFontFamilies(font).value(0);
}

// Emoji differ in how much of their em box they fill, so each is rendered once, cropped to its
// visible pixels and then scaled to the picture box: every symbol gets the same presence.
QImage RosterPainter::emoji_picture(std::string_view emoji) const {
  // 330 pixels for a 220 pixel font, which leaves room for glyphs that overhang their em box.
  const int side = EMOJI_RENDER_SIZE * 3 / 2;
  QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  QFont font(emoji_family_);
  font.setPixelSize(EMOJI_RENDER_SIZE);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter,
                   QString::fromUtf8(emoji.data(), static_cast<qsizetype>(emoji.size())));
  painter.end();
  const QRectF visible = alpha_bounds(canvas);
  if (visible.isEmpty()) return {};
  return canvas.copy(visible.toRect());
}

QImage RosterPainter::badge(std::string_view name) const {
  QImage image = blank_image(ROSTER_SIZE);
  QPainter painter(&image);
  prepare(painter);
  const RosterArt* row = find_row(name);
  draw_ground(painter, row != nullptr ? row->ground : PLAIN_GROUND);
  const QRectF box(MIDDLE.x() - ROSTER_PICTURE_BOX / 2, MIDDLE.y() - ROSTER_PICTURE_BOX / 2,
                   ROSTER_PICTURE_BOX, ROSTER_PICTURE_BOX);
  if (row != nullptr && row->picture != Picture::none) {
    painter.save();
    painter.translate(MIDDLE - QPointF(ROSTER_DRAWN_BOX / 2, ROSTER_DRAWN_BOX / 2));
    painter.scale(ROSTER_DRAWN_BOX / GLYPH_UNITS, ROSTER_DRAWN_BOX / GLYPH_UNITS);
    paint_picture(painter, row->picture);
    painter.restore();
    return image;
  }
  // A null image covers three cases: an unknown name, no emoji font, and a glyph with no visible
  // pixels. All three fall back to the initial.
  const QImage picture = row != nullptr && has_emoji_font() ? emoji_picture(row->emoji) : QImage();
  if (picture.isNull()) {
    draw_initial(painter, name);
    return image;
  }
  // One side fills the box, whether that enlarges or shrinks the crop: 200 by 100 becomes the full
  // box width and half its height.
  const QSizeF fitted = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
  const QRectF target(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
                      fitted.width(), fitted.height());
  painter.drawImage(target, picture);
  return image;
}
