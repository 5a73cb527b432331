/*
 * Paints one card image from back to front on a single QPainter: the frame, then the modifier or
 * the effect glyph, then a ribbon when the art has a label. The edition chooses between two frame
 * painters and two modifier painters, while effects share one painter that passes the edition on
 * to IconPainter. All layers use the same fixed card geometry and a later one covers what lies
 * below it, so the order of calls matters. A clip set while drawing a face is undone by save and
 * restore before the next layer starts.
 */
#include "assets/card_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdint>
#include <random>

#include "assets/art_style.h"
#include "assets/glyph_paths.h"
#include "assets/icon_painter.h"
#include "assets/paint_kit.h"
#include "model/contrast_ratio.h"

using namespace art;

namespace {

// Half a unit inside the image on every side, because a pen is centred on its path: the 1.5 wide
// rim reaches 0.75 outwards and would otherwise lose half its width at the image edge.
constexpr QRectF WHOLE{0.5, 0.5, CARD_SIZE.width() - 1.0, CARD_SIZE.height() - 1.0};
// The lower part of a card is left to the side icons the card face lays over it.
constexpr QPointF MIDDLE{CARD_SIZE.width() / 2.0, CARD_CONTENT_Y};
// The left margin of 44 is taken off the width twice, which keeps the ribbon centred at any card
// width.
constexpr QRectF CARD_RIBBON{44, CARD_LABEL_TOP, CARD_SIZE.width() - 88.0, CARD_LABEL_HEIGHT};

// A string_view need not end in a zero byte, so the length is passed along; the text is read as
// UTF-8, which signs such as "−" need.
QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A stable seed per card, so every build draws the same parchment.
std::uint32_t seed_of(std::string_view name) {
  // This is the FNV-1a hash. It relies on unsigned 32-bit multiplication wrapping around, and the
  // cast to unsigned char keeps bytes above 127 from being sign-extended, so the seed doesn't
  // depend on whether char is signed. An empty name gives the start value.
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Only the first glyph of a modifier counts; an effect card that shows the same glyph isn't a
// bless and keeps the plain frame.
bool is_bless(const IconArt& art) {
  return art.look == Look::modifier && art.glyphs[0] == Glyph::bless;
}

// The bless test comes first because a bless is also a modifier and would otherwise get its own
// hue.
QRgb frame_hue(const IconArt& art) {
  if (is_bless(art)) return BLESS_FRAME;
  return art.look == Look::modifier ? art.hue : EFFECT_FRAME;
}

void draw_frame_star(QPainter& painter, QPointF centre) {
  const QRectF box(centre.x() - BLESS_STAR_SIZE / 2, centre.y() - BLESS_STAR_SIZE / 2,
                   BLESS_STAR_SIZE, BLESS_STAR_SIZE);
  draw_outlined(painter, fit_glyph(glyph_path(Glyph::bless), box), QColor(BLESS_STAR),
                QColor(RIM_DARK), GLYPH_OUTLINE * 0.6);
}

// Stars along the middle of the frame, evenly spaced on every side.
void draw_frame_stars(QPainter& painter) {
  // Pulling the card outline in by half the frame width puts the stars' centres on the middle line
  // of the frame.
  const QRectF band =
      WHOLE.adjusted(CARD_FRAME / 2, CARD_FRAME / 2, -CARD_FRAME / 2, -CARD_FRAME / 2);
  for (int i = 0; i < BLESS_STARS_ACROSS; ++i) {
    // The half step keeps the stars off the corners, so the rows across and the columns down never
    // put two stars on one spot. Four stars would stand at 1/8, 3/8, 5/8 and 7/8 of the width.
    const double x = band.left() + band.width() * (i + 0.5) / BLESS_STARS_ACROSS;
    draw_frame_star(painter, QPointF(x, band.top()));
    draw_frame_star(painter, QPointF(x, band.bottom()));
  }
  for (int i = 0; i < BLESS_STARS_DOWN; ++i) {
    const double y = band.top() + band.height() * (i + 0.5) / BLESS_STARS_DOWN;
    draw_frame_star(painter, QPointF(band.left(), y));
    draw_frame_star(painter, QPointF(band.right(), y));
  }
}

// Fills the whole card with the metal colour first and lays the smaller parchment face over it, so
// the frame is simply the ring that stays uncovered.
void draw_base_frame(QPainter& painter, const IconArt& art) {
  const QColor hue(frame_hue(art));
  QLinearGradient metal(WHOLE.topLeft(), WHOLE.bottomRight());
  metal.setColorAt(0, hue.lighter(135));
  metal.setColorAt(0.5, hue);
  metal.setColorAt(1, hue.darker(150));
  painter.setPen(QPen(QColor(RIM_DARK), 1.5));
  painter.setBrush(metal);
  painter.drawRoundedRect(WHOLE, CARD_RADIUS, CARD_RADIUS);

  const QRectF face = WHOLE.adjusted(CARD_FRAME, CARD_FRAME, -CARD_FRAME, -CARD_FRAME);
  // The gradient reaches its dark end 0.62 face heights from the centre and stays at that colour
  // beyond, which darkens the corners.
  QRadialGradient parchment(face.center(), face.height() * 0.62);
  parchment.setColorAt(0, QColor(PARCHMENT_LIGHT));
  parchment.setColorAt(1, QColor(PARCHMENT_DARK));
  painter.setPen(QPen(hue.darker(170), 1.2));
  painter.setBrush(parchment);
  const double face_radius = CARD_RADIUS - CARD_FRAME / 2;
  painter.drawRoundedRect(face, face_radius, face_radius);

  painter.save();
  QPainterPath clip;
  clip.addRoundedRect(face, face_radius, face_radius);
  // Speck centres are picked from the face's bounding rectangle, so without the clip some would
  // land on the frame at the rounded corners or spill over an edge.
  painter.setClipPath(clip);
  std::minstd_rand random(seed_of(art.name));
  std::uniform_real_distribution<double> across(face.left(), face.right());
  std::uniform_real_distribution<double> down(face.top(), face.bottom());
  std::uniform_real_distribution<double> size(0.4, 1.5);
  std::uniform_int_distribution<int> alpha(25, 80);
  painter.setPen(Qt::NoPen);
  // Every speck takes its values from the one seeded generator, so adding, removing or reordering
  // a draw changes the specks that follow and with them the look of every base card.
  for (int i = 0; i < PARCHMENT_SPECKS; ++i) {
    QColor speck(PARCHMENT_SPECK);
    speck.setAlpha(alpha(random));
    painter.setBrush(speck);
    const double radius = size(random);
    painter.drawEllipse(QPointF(across(random), down(random)), radius, radius);
  }
  painter.restore();

  // The stars come after the face because they may be wider than the frame, and the parchment
  // would then cover their inner tips.
  if (is_bless(art)) draw_frame_stars(painter);

  const QRectF line =
      face.adjusted(CARD_INNER_LINE, CARD_INNER_LINE, -CARD_INNER_LINE, -CARD_INNER_LINE);
  QColor ink = hue;
  ink.setAlpha(170);
  painter.setPen(QPen(ink, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(line, face_radius - 3, face_radius - 3);
}

// Here the frame is the same slate for every card; the card's own hue shows only in the thin line
// inside the face.
void draw_qv_frame(QPainter& painter, const IconArt& art) {
  QLinearGradient slate(WHOLE.topLeft(), WHOLE.bottomRight());
  slate.setColorAt(0, QColor(QV_SLATE_LIGHT));
  slate.setColorAt(1, QColor(QV_SLATE));
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(slate);
  painter.drawPath(octagon(WHOLE, QV_CARD_CHAMFER));

  const double inset = CARD_FRAME - 2;
  const QRectF face = WHOLE.adjusted(inset, inset, -inset, -inset);
  QLinearGradient ivory(face.topLeft(), face.bottomLeft());
  ivory.setColorAt(0, QColor(QV_IVORY));
  ivory.setColorAt(1, QColor(QV_IVORY_DARK));
  painter.setPen(QPen(QColor(QV_SILVER), 1.5));
  painter.setBrush(ivory);
  const QPainterPath face_shape = octagon(face, QV_CARD_CHAMFER - inset / 2);
  painter.drawPath(face_shape);

  // Fine engraving lines instead of the base edition's parchment grain.
  painter.save();
  painter.setClipPath(face_shape);
  painter.setPen(QPen(QColor(0, 0, 0, 14), 1));
  // Each line climbs to the right at 45 degrees, as it runs one face height across and one up.
  // Starting a full face height left of the face is what fills the upper left part; the clip trims
  // the rest.
  for (double x = face.left() - face.height(); x < face.right(); x += 7)
    painter.drawLine(QPointF(x, face.bottom()), QPointF(x + face.height(), face.top()));
  painter.restore();

  const QRectF line = face.adjusted(8, 8, -8, -8);
  painter.setPen(QPen(QColor(art.hue), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(octagon(line, QV_CARD_CHAMFER - inset));
}

// The modifier again, small, in the top left corner, which the card face leaves free: in the
// effect's hue, darkened where the hue alone would not read as text on the face.
void draw_corner_text(QPainter& painter, const IconArt& art, Edition edition) {
  const QPainterPath small = text_path(to_qstring(art.text), CARD_CORNER_HEIGHT);
  const QColor outline = edition == Edition::qv ? QColor(QV_SLATE) : QColor(RIM_DARK);
  draw_outlined(painter, place_centred(small, QPointF(CARD_CORNER_AT, CARD_CORNER_AT), 60),
                QColor(CardPainter::corner_ink(art.hue, edition)), outline, 1.2);
}

void draw_corner_icon(QPainter& painter, const IconArt& art, Edition edition) {
  // Works back from the centre to the box's top left corner, so the icon is centred on the same
  // point as the corner text of modifier cards.
  const double inset = CARD_CORNER_AT - CARD_CORNER_ICON / 2;
  IconPainter::paint(painter, QRectF(inset, inset, CARD_CORNER_ICON, CARD_CORNER_ICON), art,
                     edition, false);
}

// A bless shines behind its double.
void draw_rays(QPainter& painter, const IconArt& art) {
  QColor tint(art.hue);
  tint.setAlpha(90);
  const double size = CARD_SIZE.width() - 10.0;
  const QRectF box(MIDDLE.x() - size / 2, MIDDLE.y() - size / 2, size, size);
  draw_outlined(painter, fit_glyph(glyph_path(Glyph::light), box), tint, Qt::transparent, 0);
}

// Curse and bless carry their mark above the modifier, so they stand apart from null and
// double at a glance.
void draw_mark(QPainter& painter, const IconArt& art) {
  const QRectF box(MIDDLE.x() - CARD_MARK_BOX / 2, CARD_MARK_TOP, CARD_MARK_BOX, CARD_MARK_BOX);
  // The gradient is set in card coordinates, so it has to follow the box: move the mark and the
  // shading moves with it.
  QLinearGradient fill(0, box.top(), 0, box.bottom());
  fill.setColorAt(0, shade(art.hue, 125));
  fill.setColorAt(1, shade(art.hue, 85));
  draw_outlined(painter, fit_glyph(glyph_path(art.glyphs[0]), box), fill, QColor(RIM_DARK),
                GLYPH_OUTLINE * 0.8);
}

// A label or a mark shrinks the numeral to 76% and shifts it: up by 20 to clear the ribbon, or
// down by 44 to clear the mark. With both present the label wins and the numeral moves up.
void draw_base_modifier(QPainter& painter, const IconArt& art) {
  const Glyph mark = art.glyphs[0];
  if (mark == Glyph::bless) draw_rays(painter, art);
  if (mark != Glyph::none) draw_mark(painter, art);
  const bool raised = !art.label.empty();
  const bool lowered = mark != Glyph::none;
  const double height = raised || lowered ? CARD_MODIFIER_HEIGHT * 0.76 : CARD_MODIFIER_HEIGHT;
  const QPointF centre = MIDDLE + QPointF(0, raised ? -20 : lowered ? 44 : 0);
  const QPainterPath numeral =
      place_centred(text_path(to_qstring(art.text), height), centre, CARD_SIZE.width() - 70);
  // The shadow is the same outline moved by (3, 5) and must be painted before the numeral that
  // covers most of it.
  draw_outlined(painter, numeral.translated(3, 5), QColor(0, 0, 0, 55), Qt::transparent, 0);
  QLinearGradient fill(0, centre.y() - height / 2, 0, centre.y() + height / 2);
  fill.setColorAt(0, shade(art.hue, 125));
  fill.setColorAt(1, shade(art.hue, 85));
  draw_outlined(painter, numeral, fill, QColor(RIM_DARK), 4);
  draw_corner_text(painter, art, Edition::base);
}

void draw_qv_modifier(QPainter& painter, const IconArt& art) {
  const bool labelled = !art.label.empty();
  const double radius = labelled ? QV_MEDALLION_RADIUS * 0.82 : QV_MEDALLION_RADIUS;
  const QPointF centre = labelled ? QPointF(MIDDLE.x(), MIDDLE.y() - 18) : MIDDLE;
  // The highlight sits up and to the left of the centre. The farthest rim point is about 1.42
  // radii from it, so a gradient of 1.4 radii reaches its end colour just at the lower right rim.
  QRadialGradient medal(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
  medal.setColorAt(0, shade(art.hue, 135));
  medal.setColorAt(1, shade(art.hue, 75));
  painter.setPen(QPen(QColor(QV_SLATE), 6));
  painter.setBrush(medal);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(QColor(QV_SILVER), 2));
  painter.setBrush(Qt::NoBrush);
  // The slate rim covers radius - 3 to radius + 3 and this ring radius - 7 to radius - 5, which
  // leaves 2 units of the medal's colour between them.
  painter.drawEllipse(centre, radius - 6, radius - 6);
  const QPainterPath numeral =
      place_centred(text_path(to_qstring(art.text), radius * 1.05), centre, radius * 1.6);
  draw_outlined(painter, numeral, QColor(Qt::white), QColor(QV_SLATE), 2.5);
  draw_corner_text(painter, art, Edition::qv);
}

// Shows the icon twice, large in the middle and small in the corner; a label makes the large one
// smaller and raises it by 20 to leave room for the ribbon.
void draw_effect(QPainter& painter, const IconArt& art, Edition edition) {
  const bool labelled = !art.label.empty();
  const double size = labelled ? CARD_GLYPH_BOX * 0.84 : CARD_GLYPH_BOX;
  const QPointF centre = labelled ? QPointF(MIDDLE.x(), MIDDLE.y() - 20) : MIDDLE;
  IconPainter::paint(painter, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), art,
                     edition, false);
  draw_corner_icon(painter, art, edition);
}

}  // namespace

QImage CardPainter::card(const IconArt& art, Edition edition) {
  QImage image = blank_image(CARD_SIZE);
  QPainter painter(&image);
  prepare(painter);
  const bool qv = edition == Edition::qv;
  if (qv)
    draw_qv_frame(painter, art);
  else
    draw_base_frame(painter, art);
  if (art.look == Look::modifier) {
    if (qv)
      draw_qv_modifier(painter, art);
    else
      draw_base_modifier(painter, art);
  } else {
    draw_effect(painter, art, edition);
  }
  // The ribbon goes on last so that it lies over any content that reaches into its strip.
  if (!art.label.empty()) draw_ribbon(painter, CARD_RIBBON, to_qstring(art.label), edition);
  return image;
}

QRgb CardPainter::corner_ink(QRgb hue, Edition edition) {
  // The darker end of the face's gradient lies under the corner.
  const QRgb ground = edition == Edition::qv ? QV_IVORY_DARK : PARCHMENT_DARK;
  // Dark ink contrasts more with a lighter ground, so a hue that passes here also passes on the
  // rest of the face. The qv face reaches this colour at its bottom edge, which makes it the
  // strictest case for a corner at the top.
  return contrast::darkened_to(hue, ground, contrast::NORMAL_TEXT);
}
