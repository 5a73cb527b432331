/*
 * Turns one row of icon data into a picture, either as a new image or inside a square of a painter
 * that the caller owns. Painting first maps the square to fixed icon units and works out a layout,
 * then draws the badge with its glyph, text or element sectors, and last the small extras on top.
 * The edition is handed down to each drawing step, which picks shapes and colours by it. Helpers
 * that change the painter save and restore its state, so that each step starts from the same pen,
 * brush and clip.
 */
#include "assets/icon_painter.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <vector>

#include "assets/art_style.h"
#include "assets/glyph_paths.h"
#include "assets/paint_kit.h"

using namespace art;

namespace {

// Every position below is in icon units: the icon's square is ICON_SIZE units wide.
constexpr double UNITS = ICON_SIZE.width();
constexpr QPointF MIDDLE{UNITS / 2, UNITS / 2};
// The rim's pen is centred on this radius, so half the rim's width and the shadow extend into the
// margin.
constexpr double BADGE_RADIUS = UNITS / 2 - ICON_BADGE_MARGIN;
constexpr QRectF LABEL_BAND{5, ICON_LABEL_TOP, UNITS - 10, ICON_LABEL_HEIGHT};
constexpr QPointF CORNER_LOW{UNITS - 23, UNITS - 23};
constexpr QPointF CORNER_HIGH_RIGHT{UNITS - 21, 21};
constexpr QPointF CORNER_HIGH_LEFT{21, 21};

// Positions are in icon units, and an empty optional means that this part is not drawn.
struct Layout {
  QRectF glyph_box;
  std::optional<QPointF> number_at;
  std::optional<QPointF> secondary_at;
  bool label = false;
};

// A label takes the bottom of the icon, so the glyph box shrinks by 8 units and its centre rises
// by 9, and the number moves from the lower right to the upper right corner. For heal2_bless_ally
// with its label, "2" sits at the upper right and the bless glyph at the upper left; without the
// label they sit at the lower right and upper right.
Layout layout_of(const IconArt& art, bool with_label) {
  Layout layout;
  layout.label = with_label && !art.label.empty();
  const double size = layout.label ? ICON_GLYPH_BOX - 8 : ICON_GLYPH_BOX;
  const QPointF centre = layout.label ? QPointF(MIDDLE.x(), MIDDLE.y() - 9) : MIDDLE;
  layout.glyph_box = QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size);
  if (!art.number.empty()) layout.number_at = layout.label ? CORNER_HIGH_RIGHT : CORNER_LOW;
  // The look has to be tested because slot 1 of an elements row holds its second element, which
  // would otherwise appear again as a secondary glyph.
  if (art.look == Look::glyph && art.glyphs[1] != Glyph::none)
    layout.secondary_at =
        layout.number_at == CORNER_HIGH_RIGHT ? CORNER_HIGH_LEFT : CORNER_HIGH_RIGHT;
  return layout;
}

// The radius reaches to the corners of the hexagon, one of which points straight up, so the QV
// badge fits inside the base disc of the same radius.
QPainterPath badge_shape(Edition edition, QPointF centre, double radius) {
  if (edition == Edition::qv) return regular_polygon(centre, radius, 6, 90.0);
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  return disc;
}

// QV glyphs are coloured on a dark badge: every hue is lifted to a bright tone of itself, so
// that greyish ones (shield, immobilize) still stand out.
QColor qv_ink(QRgb hue) {
  const QColor colour(hue);
  // The hue angle is kept, saturation drops to four fifths (200 becomes 160), and the value is
  // raised to QV_INK_VALUE if it is lower.
  return QColor::fromHsv(colour.hsvHue(), colour.hsvSaturation() * 4 / 5,
                         std::max(colour.value(), QV_INK_VALUE));
}

QBrush glyph_fill(QRgb hue, Edition edition) {
  return edition == Edition::qv ? QBrush(qv_ink(hue)) : QBrush(QColor(GLYPH_CREAM));
}

// The outline is scaled by the same factor as the shape, so a glyph in a small box keeps its
// proportions instead of being swallowed by its border.
void draw_glyph(QPainter& painter, Glyph glyph, const QRectF& box, QRgb hue, Edition edition) {
  const QPainterPath shape = fit_glyph(glyph_path(glyph), box);
  const double outline = GLYPH_OUTLINE * box.width() / GLYPH_UNITS;
  if (edition == Edition::qv)
    draw_outlined(painter, shape, glyph_fill(hue, edition), QColor(QV_SILVER), outline * 0.35);
  else
    draw_outlined(painter, shape, glyph_fill(hue, edition), QColor(RIM_DARK), outline);
}

void draw_badge(QPainter& painter, QRgb hue, Edition edition) {
  const QPainterPath badge = badge_shape(edition, MIDDLE, BADGE_RADIUS);
  painter.save();
  painter.setPen(Qt::NoPen);
  // The shadow goes down first, shifted 1.8 units, so that the badge covers all but its lower
  // edge.
  painter.setBrush(QColor(0, 0, 0, 60));
  painter.drawPath(badge.translated(0, 1.8));
  QLinearGradient fill(0, MIDDLE.y() - BADGE_RADIUS, 0, MIDDLE.y() + BADGE_RADIUS);
  if (edition == Edition::qv) {
    fill.setColorAt(0, QColor(QV_SLATE_LIGHT));
    fill.setColorAt(1, QColor(QV_SLATE));
    // On the slate QV badge the hue appears in the rim, and the miter join keeps the hexagon's
    // corners sharp.
    painter.setPen(
        QPen(shade(hue, 130), ICON_RIM + 0.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  } else {
    fill.setColorAt(0, shade(hue, 130));
    fill.setColorAt(1, shade(hue, 75));
    painter.setPen(QPen(QColor(RIM_DARK), ICON_RIM));
  }
  painter.setBrush(fill);
  painter.drawPath(badge);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(edition == Edition::qv ? QColor(QV_SILVER) : QColor(255, 255, 255, 90), 1));
  painter.drawPath(badge_shape(edition, MIDDLE, BADGE_RADIUS - ICON_RIM));
  painter.restore();
}

QBrush element_brush(Glyph element) {
  if (element != Glyph::wild) return QColor(element_hue(element));
  QConicalGradient rainbow(MIDDLE, 90);
  // FIRE stands at both ends so that the gradient closes without a seam. The seven entries fall at
  // 0, 1/6, 2/6 and so on up to 1.
  const std::vector<QRgb> hues = {FIRE, LIGHT, EARTH, ICE, AIR, DARK, FIRE};
  for (std::size_t i = 0; i < hues.size(); ++i)
    rainbow.setColorAt(static_cast<double>(i) / (hues.size() - 1), QColor(hues[i]));
  return rainbow;
}

// A disc cut into one sector per element, each with its own colour and glyph.
void draw_elements(QPainter& painter, const IconArt& art, Edition edition) {
  std::vector<Glyph> elements;
  for (Glyph glyph : art.glyphs)
    if (glyph != Glyph::none) elements.push_back(glyph);
  const int count = static_cast<int>(elements.size());
  // Two elements give sectors of 180 degrees centred at 135 and 315, so the cut runs diagonally
  // from 45 to 225. Three give 120 degrees each, centred at 90, 210 and 330. At least one slot
  // must be filled, since the circle is divided by the count.
  const double span = 360.0 / count;
  const double first_centre = count == 2 ? 135.0 : 90.0;
  const double reach = count == 2 ? 0.36 : 0.46;
  const double size = (count == 2 ? 0.8 : 0.62) * BADGE_RADIUS;
  const QPainterPath badge = badge_shape(edition, MIDDLE, BADGE_RADIUS);
  draw_badge(painter, RIM_DARK, edition);
  painter.save();
  // The sectors are drawn far larger than the badge, with a radius of the full icon width, and
  // this clip trims them to its shape.
  painter.setClipPath(badge_shape(edition, MIDDLE, BADGE_RADIUS - ICON_RIM / 2));
  const QRectF around(MIDDLE.x() - UNITS, MIDDLE.y() - UNITS, 2 * UNITS, 2 * UNITS);
  for (int i = 0; i < count; ++i) {
    const double centre_angle = first_centre + i * span;
    QPainterPath sector(MIDDLE);
    sector.arcTo(around, centre_angle - span / 2, span);
    sector.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(element_brush(elements[i]));
    painter.drawPath(sector);
    const QPointF at = on_circle(MIDDLE, reach * BADGE_RADIUS, centre_angle);
    const QRectF box(at.x() - size / 2, at.y() - size / 2, size, size);
    draw_glyph(painter, elements[i], box, element_hue(elements[i]), edition);
  }
  // The dividers follow the loop so that no later sector can paint over half of a line.
  painter.setPen(QPen(QColor(RIM_DARK), 2.5));
  for (int i = 0; i < count; ++i)
    painter.drawLine(MIDDLE, on_circle(MIDDLE, UNITS, first_centre + (i - 0.5) * span));
  // Restoring drops the clip, which would otherwise cut off the outer part of the rim drawn next.
  painter.restore();
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(edition == Edition::qv ? QColor(QV_SILVER) : QColor(RIM_DARK), ICON_RIM));
  painter.drawPath(badge);
  painter.restore();
}

// A mark shares the box with the text, so the text shrinks from 0.66 to 0.5 of the box height and
// moves down by a fifth. In a box 50 units high the mark is 21 units in size and the text 25,
// centred 10 units lower.
void draw_modifier(QPainter& painter, const IconArt& art, const Layout& layout, Edition edition) {
  const Glyph mark = art.glyphs[0];
  const double height = layout.glyph_box.height() * (mark == Glyph::none ? 0.66 : 0.5);
  QPointF centre = layout.glyph_box.center();
  if (mark != Glyph::none) {
    const double size = layout.glyph_box.height() * 0.42;
    draw_glyph(painter, mark, QRectF(centre.x() - size / 2, layout.glyph_box.top() - 6, size, size),
               art.hue, edition);
    centre.ry() += layout.glyph_box.height() * 0.2;
  }
  // The byte length is passed along because a view need not end in a null, and signs such as "−"
  // and "×" take several bytes in UTF-8.
  const QPainterPath text =
      place_centred(text_path(QString::fromUtf8(art.text.data(), art.text.size()), height), centre,
                    layout.glyph_box.width() + 8);
  if (edition == Edition::qv)
    draw_outlined(painter, text, qv_ink(art.hue), QColor(QV_SILVER), 0.8);
  else
    draw_outlined(painter, text, QColor(GLYPH_CREAM), QColor(RIM_DARK), 2.2);
}

void draw_number(QPainter& painter, QPointF at, std::string_view number, QRgb hue,
                 Edition edition) {
  const bool qv = edition == Edition::qv;
  const QPainterPath disc = badge_shape(edition, at, ICON_NUMBER_RADIUS);
  painter.save();
  painter.setPen(QPen(qv ? shade(hue, 130) : QColor(RIM_DARK), 2.2));
  painter.setBrush(qv ? QColor(QV_SILVER) : QColor(GLYPH_CREAM));
  painter.drawPath(disc);
  painter.restore();
  // The digits are 15 units high and shrink only if they would be wider than 26.
  const QPainterPath digits =
      place_centred(text_path(QString::fromUtf8(number.data(), number.size()), 15), at, 26);
  draw_outlined(painter, digits, qv ? QColor(QV_SLATE) : QColor(INK), Qt::transparent, 0);
}

// In the base edition the colours are the reverse of the main badge: the glyph carries the hue and
// the disc is cream.
void draw_secondary(QPainter& painter, QPointF at, Glyph glyph, QRgb hue, Edition edition) {
  const bool qv = edition == Edition::qv;
  painter.save();
  painter.setPen(QPen(qv ? QColor(QV_SILVER) : QColor(RIM_DARK), 2.2));
  painter.setBrush(qv ? QColor(QV_SLATE) : QColor(GLYPH_CREAM));
  painter.drawPath(badge_shape(edition, at, ICON_SECONDARY_BOX / 2));
  painter.restore();
  const double size = ICON_SECONDARY_BOX * 0.62;
  const QPainterPath shape =
      fit_glyph(glyph_path(glyph), QRectF(at.x() - size / 2, at.y() - size / 2, size, size));
  draw_outlined(painter, shape, qv ? qv_ink(hue) : QColor(hue), Qt::transparent, 0);
}

}  // namespace

QImage IconPainter::icon(const IconArt& art, Edition edition) {
  QImage image = blank_image(ICON_SIZE);
  QPainter painter(&image);
  prepare(painter);
  paint(painter, QRectF(QPointF(0, 0), ICON_SIZE), art, edition, true);
  return image;
}

// Sets no render hints, so a caller with its own painter should run prepare on it first, as icon
// does.
void IconPainter::paint(QPainter& painter, const QRectF& square, const IconArt& art,
                        Edition edition, bool with_label) {
  painter.save();
  painter.translate(square.topLeft());
  // After this scaling all the constants above hold for any size; a square twice as wide as
  // ICON_SIZE doubles everything, including pen widths.
  painter.scale(square.width() / UNITS, square.height() / UNITS);
  const Layout layout = layout_of(art, with_label);
  if (art.look == Look::elements) {
    draw_elements(painter, art, edition);
  } else {
    draw_badge(painter, art.hue, edition);
    if (art.look == Look::modifier)
      draw_modifier(painter, art, layout, edition);
    else
      draw_glyph(painter, art.glyphs[0], layout.glyph_box, art.hue, edition);
  }
  // The extras overlap the badge and glyph, so they come after them, with the number on top of
  // all.
  if (layout.secondary_at)
    draw_secondary(painter, *layout.secondary_at, art.glyphs[1], art.hue, edition);
  if (layout.label)
    draw_ribbon(painter, LABEL_BAND, QString::fromUtf8(art.label.data(), art.label.size()),
                edition);
  if (layout.number_at) draw_number(painter, *layout.number_at, art.number, art.hue, edition);
  painter.restore();
}
