/*
 * Paints the hand-drawn symbols as vector shapes on a grid that runs from about 0 to 100 each way,
 * with y pointing down. paint_picture picks one function per symbol and brackets it with save and
 * restore, so those functions may leave the pen and brush changed. Symbols are built from back to
 * front, and later shapes often cover the loose ends of earlier ones, so the order of the calls
 * matters. Bodies mostly go through solid, which adds the shared outline, and fine detail through
 * lines, often inside a clip that trims it to the body.
 */
#include "assets/roster_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <initializer_list>

#include "assets/art_style.h"
#include "assets/glyph_paths.h"
#include "assets/paint_kit.h"

namespace art {

namespace {

// In picture units, so the outline grows and shrinks with the scale the caller has set on the
// painter.
constexpr double EDGE = 1.6;

QColor edge_colour() {
  QColor edge(RIM_DARK);
  edge.setAlpha(200);
  return edge;
}

void solid(QPainter& painter, const QPainterPath& shape, const QBrush& fill) {
  draw_outlined(painter, shape, fill, edge_colour(), EDGE);
}

// Strokes without filling. Clearing the brush matters because drawPath would otherwise fill an
// open path such as a hoop with the brush left by an earlier step. The saved state keeps the
// caller's pen and brush intact.
void lines(QPainter& painter, const QPainterPath& path, QRgb colour, double width) {
  painter.save();
  painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.restore();
}

// The stops are painter coordinates, not fractions of the shape, so callers pass roughly the
// shape's own extent; beyond it the end colours continue.
QLinearGradient vertical(double top, double bottom, QRgb light, QRgb dark) {
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setColorAt(0, QColor(light));
  gradient.setColorAt(1, QColor(dark));
  return gradient;
}

// The brightest stop sits just left of the middle, which makes flat shapes look round: from 18 to
// 82 it falls at 18 + 0.45 * 64 = 46.8.
QLinearGradient horizontal(double left, double right, QRgb light, QRgb dark) {
  QLinearGradient gradient(left, 0, right, 0);
  gradient.setColorAt(0, QColor(light));
  gradient.setColorAt(0.45, QColor(light).lighter(115));
  gradient.setColorAt(1, QColor(dark));
  return gradient;
}

void harp(QPainter& painter) {
  QPainterPath neck(QPointF(24, 20));
  neck.cubicTo(QPointF(42, 2), QPointF(60, 34), QPointF(84, 22));
  const QPointF board_top(84, 22);
  const QPointF board_bottom(30, 90);
  QPainterPath strings;
  // Dividing by 8 while counting from 1 to 7 skips both ends of the neck, where a string would
  // coincide with the column or have no length.
  for (int i = 1; i <= 7; ++i) {
    const QPointF top = neck.pointAtPercent(i / 8.0);
    // How far down the sloping board the string's x lies, so that each string hangs vertically and
    // ends on the board. For x = 57, t = (84 - 57) / 54 = 0.5 and the lower end is at y = 22 + 0.5
    // * 68 = 56.
    const double t = (board_top.x() - top.x()) / (board_top.x() - board_bottom.x());
    strings.addPath(line(top, {top.x(), board_top.y() + t * (board_bottom.y() - board_top.y())}));
  }
  lines(painter, strings, FEATHER, 1.6);
  solid(painter, stroked(line(board_top, board_bottom), 11), horizontal(30, 84, WOOD, WOOD_DARK));
  // Column, neck and foot are united into one shape so that no outline shows where they join.
  solid(painter,
        stroked(line({24, 20}, {24, 90}), 9)
            .united(stroked(neck, 9))
            .united(rounded({14, 86, 26, 8}, 3)),
        horizontal(14, 84, GOLD, GOLD_DARK));
}

void pyramid(QPainter& painter) {
  QPainterPath dune;
  dune.addEllipse(QRectF(-10, 78, 120, 30));
  solid(painter, dune, QColor(SAND_DARK));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(GLOW_HOT));
  painter.drawEllipse(QPointF(82, 20), 9, 9);
  const QPainterPath left = polygon({{50, 12}, {8, 84}, {60, 84}});
  const QPainterPath right = polygon({{50, 12}, {60, 84}, {92, 84}});
  // The silhouette gets one outline for both faces; the darker right face is then painted over it
  // with no pen, so no outline runs between them.
  solid(painter, left.united(right), QColor(SAND));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(SAND_DARK));
  painter.drawPath(right);
  painter.save();
  painter.setClipPath(left.united(right));
  QPainterPath courses;
  for (double y : {32.0, 48.0, 64.0}) courses.addPath(line({0, y}, {100, y}));
  lines(painter, courses, SAND_DARK, 1.4);
  painter.restore();
}

void barrel(QPainter& painter) {
  QPainterPath body(QPointF(28, 14));
  body.cubicTo(QPointF(16, 40), QPointF(16, 60), QPointF(28, 88));
  body.lineTo(72, 88);
  body.cubicTo(QPointF(84, 60), QPointF(84, 40), QPointF(72, 14));
  body.closeSubpath();
  solid(painter, body, horizontal(18, 82, WOOD, WOOD_DARK));
  painter.save();
  painter.setClipPath(body);
  QPainterPath staves;
  for (double x : {36.0, 50.0, 64.0}) {
    QPainterPath stave(QPointF(x, 12));
    // The bend grows with the distance from the middle: the control point of x = 36 moves out to
    // 29, that of 64 to 71, and 50 stays straight.
    stave.quadTo(QPointF(x + (x - 50) * 0.5, 50), QPointF(x, 90));
    staves.addPath(stave);
  }
  lines(painter, staves, WOOD_DARK, 1.4);
  for (double y : {30.0, 72.0}) {
    QPainterPath hoop(QPointF(0, y));
    hoop.quadTo(QPointF(50, y + 6), QPointF(100, y));
    lines(painter, hoop, STEEL_DARK, 6);
  }
  painter.restore();
  QPainterPath lid;
  lid.addEllipse(QRectF(28, 8, 44, 12));
  solid(painter, lid, QColor(WOOD).lighter(115));
}

void bridge(QPainter& painter) {
  solid(painter, rounded({-4, 80, 108, 24}, 0), vertical(80, 100, WATER, INK_BLUE));
  QPainterPath ripples;
  for (double x : {18.0, 46.0, 74.0}) {
    QPainterPath ripple(QPointF(x, 90));
    ripple.quadTo(QPointF(x + 6, 86), QPointF(x + 12, 90));
    ripples.addPath(ripple);
  }
  lines(painter, ripples, FEATHER, 1.6);
  QPainterPath arch;
  // The ellipse is centred on y = 84, the lower edge of the span, so subtracting it cuts out
  // exactly its upper half: an opening 48 wide and 30 high.
  arch.addEllipse(QRectF(26, 54, 48, 60));
  const QPainterPath span = rounded({6, 44, 88, 40}, 0).subtracted(arch);
  solid(painter, span, vertical(44, 84, STONE, STONE_DARK));
  painter.save();
  painter.setClipPath(span);
  QPainterPath joints;
  for (double y : {56.0, 68.0}) joints.addPath(line({0, y}, {100, y}));
  for (double x : {16.0, 84.0}) joints.addPath(line({x, 44}, {x, 84}));
  lines(painter, joints, STONE_DARK, 1.2);
  painter.restore();
  solid(painter, rounded({2, 36, 96, 9}, 2), QColor(STONE_DARK));
  for (double x : {8.0, 28.0, 48.0, 68.0, 88.0})
    solid(painter, rounded({x, 26, 5, 11}, 1.5), QColor(STONE));
}

void wheel(QPainter& painter) {
  const QPointF centre(50, 50);
  // Spokes go first: the rim, a band from radius 32.5 to 43.5, hides their outer ends and the hub
  // hides where they meet.
  QPainterPath spokes;
  for (int i = 0; i < 8; ++i) spokes.addPath(line(centre, on_circle(centre, 38, i * 45.0)));
  solid(painter, stroked(spokes, 6), QColor(WOOD));
  QPainterPath rim;
  rim.addEllipse(centre, 38, 38);
  solid(painter, stroked(rim, 11), horizontal(10, 90, WOOD, WOOD_DARK));
  QPainterPath tyre;
  tyre.addEllipse(centre, 44, 44);
  lines(painter, tyre, STEEL_DARK, 3.5);
  QPainterPath hub;
  hub.addEllipse(centre, 11, 11);
  solid(painter, hub, QColor(WOOD_DARK));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(STEEL));
  painter.drawEllipse(centre, 4.5, 4.5);
}

void quill(QPainter& painter) {
  QPainterPath vane(QPointF(40, 60));
  vane.cubicTo(QPointF(44, 34), QPointF(66, 12), QPointF(92, 4));
  vane.cubicTo(QPointF(90, 26), QPointF(74, 48), QPointF(46, 62));
  vane.closeSubpath();
  solid(painter, vane, horizontal(40, 92, FEATHER, STONE));
  QPainterPath barbs;
  for (double t : {0.3, 0.45, 0.6, 0.75}) {
    const QPointF at(40 + t * 52, 60 - t * 56);
    barbs.addPath(line(at, at + QPointF(8, 6)));
  }
  lines(painter, barbs, STONE_DARK, 1.2);
  QPainterPath spine(QPointF(34, 70));
  spine.cubicTo(QPointF(48, 44), QPointF(66, 22), QPointF(90, 6));
  lines(painter, spine, STONE_DARK, 2);
  // Painted after the spine so that the quill's lower end at (34, 70) disappears into the ink
  // bottle.
  const QPainterPath bottle = rounded({12, 66, 38, 26}, 8).united(rounded({22, 58, 18, 10}, 2));
  solid(painter, bottle, vertical(58, 92, INK_BLUE, COAL));
  QPainterPath shine;
  shine.addEllipse(QRectF(17, 71, 6, 12));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 90));
  painter.drawPath(shine);
}

void tower(QPainter& painter) {
  lines(painter, line({50, 18}, {50, 2}), WOOD_DARK, 2.5);
  solid(painter, polygon({{51, 3}, {70, 8}, {51, 13}}), QColor(ROOF_RED));
  QPainterPath top = rounded({24, 18, 52, 16}, 1.5);
  // Each notch starts at y = 17, one unit above the wall's top edge, so the cut passes cleanly
  // through that edge.
  for (double x : {31.0, 45.0, 59.0}) top = top.subtracted(rounded({x, 17, 8, 7}, 0));
  const QPainterPath body = rounded({30, 32, 40, 62}, 2).united(top);
  solid(painter, body, horizontal(24, 76, STONE, STONE_DARK));
  painter.save();
  painter.setClipPath(body);
  QPainterPath joints;
  for (double y : {46.0, 60.0, 74.0}) joints.addPath(line({0, y}, {100, y}));
  lines(painter, joints, STONE_DARK, 1.1);
  painter.restore();
  QPainterPath door = rounded({42, 74, 16, 20}, 0);
  door.addEllipse(QRectF(42, 66, 16, 16));
  solid(painter, door.simplified(), QColor(WOOD_DARK));
  solid(painter, rounded({47, 42, 6, 14}, 3), QColor(COAL));
}

void veil(QPainter& painter) {
  QPainterPath face;
  face.addEllipse(QRectF(32, 26, 36, 46));
  solid(painter, face, QColor(DARK));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(GLOW_HOT));
  painter.drawEllipse(QPointF(43, 46), 3.5, 2.5);
  painter.drawEllipse(QPointF(57, 46), 3.5, 2.5);
  QPainterPath drape(QPointF(50, 8));
  drape.cubicTo(QPointF(74, 8), QPointF(82, 30), QPointF(80, 48));
  drape.lineTo(92, 88);
  drape.quadTo(QPointF(50, 98), QPointF(8, 88));
  drape.lineTo(20, 48);
  drape.cubicTo(QPointF(18, 30), QPointF(26, 8), QPointF(50, 8));
  drape.closeSubpath();
  for (double x = 12; x <= 88; x += 10.5)
    drape.addEllipse(QPointF(x, 89 + (x - 50) * (x - 50) / 600.0), 5, 4);
  // fromRgba keeps the alpha stored in VEIL, which the plain QColor(QRgb) constructor would drop.
  // The face has to be painted before this so that it lies beneath the cloth.
  solid(painter, drape.simplified(), QColor::fromRgba(VEIL));
  QPainterPath folds;
  for (double x : {30.0, 50.0, 70.0}) {
    QPainterPath fold(QPointF(50 + (x - 50) * 0.3, 20));
    fold.quadTo(QPointF(x, 60), QPointF(x + (x - 50) * 0.4, 90));
    folds.addPath(fold);
  }
  QColor fold_colour(DARK);
  fold_colour.setAlpha(90);
  // The pen is set here because lines takes a QRgb and would lose the alpha of 90.
  painter.setPen(QPen(fold_colour, 1.4));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(folds);
}

void horseshoe(QPainter& painter) {
  QPainterPath shoe(QPointF(22, 12));
  shoe.lineTo(22, 48);
  // Qt measures arc angles anticlockwise from three o'clock, so half a turn from 180 goes from the
  // left arm through the bottom to the right one.
  shoe.arcTo(QRectF(22, 20, 56, 56), 180, 180);
  shoe.lineTo(78, 12);
  const QPainterPath iron = stroked(shoe, 17);
  solid(painter, iron, horizontal(12, 88, STEEL, STEEL_DARK));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(STEEL_DARK).darker(150));
  for (double angle : {195.0, 230.0, 310.0, 345.0})
    painter.drawEllipse(on_circle({50, 48}, 28, angle), 2.6, 2.6);
  for (double x : {22.0, 78.0}) painter.drawEllipse(QPointF(x, 30), 2.6, 2.6);
}

void prism(QPainter& painter) {
  lines(painter, line({0, 66}, {38, 52}), FEATHER, 4);
  const std::array<QRgb, 6> bands = {FIRE, STUN, LIGHT, EARTH, ICE, PLUS4_INDIGO};
  const QPointF exit(62, 52);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // Each wedge starts where the last one ended, so the six fan out without gaps from y = 44 to
    // 92.
    const double top = 44 + i * 8.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(bands[i]));
    painter.drawPath(polygon({exit, {100, top}, {100, top + 8}}));
  }
  // The glass goes over the ray's end and the point where the bands begin, both of which lie
  // inside the triangle. fromRgba keeps the alpha of GLASS.
  const QPainterPath glass = polygon({{50, 12}, {86, 82}, {14, 82}});
  painter.setPen(QPen(QColor(FEATHER), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor::fromRgba(GLASS));
  painter.drawPath(glass);
  painter.setPen(QPen(QColor(255, 255, 255, 160), 2));
  painter.drawLine(QPointF(46, 26), QPointF(28, 70));
}

void spindle(QPainter& painter) {
  lines(painter, line({50, 8}, {50, 96}), WOOD_DARK, 5);
  QPainterPath hook(QPointF(50, 10));
  hook.cubicTo(QPointF(50, 2), QPointF(60, 2), QPointF(58, 10));
  lines(painter, hook, STEEL_DARK, 2.5);
  QPainterPath thread(QPointF(56, 26));
  thread.cubicTo(QPointF(70, 20), QPointF(80, 10), QPointF(96, 6));
  lines(painter, thread, YARN, 2);
  // The cone hides the upper stick and the start of the thread at (56, 26), so the yarn seems to
  // unwind from it.
  QPainterPath cone(QPointF(50, 20));
  cone.cubicTo(QPointF(72, 30), QPointF(74, 50), QPointF(66, 64));
  cone.lineTo(34, 64);
  cone.cubicTo(QPointF(26, 50), QPointF(28, 30), QPointF(50, 20));
  cone.closeSubpath();
  solid(painter, cone, horizontal(28, 72, YARN, QColor(YARN).darker(150).rgb()));
  painter.save();
  painter.setClipPath(cone);
  QPainterPath wraps;
  for (double y = 28; y < 64; y += 6) {
    QPainterPath wrap(QPointF(20, y + 4));
    wrap.quadTo(QPointF(50, y - 3), QPointF(80, y + 4));
    wraps.addPath(wrap);
  }
  lines(painter, wraps, QColor(YARN).darker(170).rgb(), 1.2);
  painter.restore();
  QPainterPath whorl;
  whorl.addEllipse(QRectF(24, 68, 52, 14));
  solid(painter, whorl, horizontal(24, 76, WOOD, WOOD_DARK));
}

void ember(QPainter& painter) {
  QRadialGradient halo(QPointF(50, 62), 48);
  QColor warm(GLOW);
  warm.setAlpha(150);
  halo.setColorAt(0, warm);
  halo.setColorAt(1, Qt::transparent);
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  // The circle has the gradient's own radius of 48, so the glow has faded to nothing when it
  // reaches the edge.
  painter.drawEllipse(QPointF(50, 62), 48, 48);
  const QPainterPath coal = polygon(
      {{18, 78}, {24, 54}, {40, 42}, {58, 40}, {76, 50}, {86, 70}, {78, 86}, {50, 92}, {28, 90}});
  solid(painter, coal, vertical(40, 92, QColor(COAL).lighter(170).rgb(), COAL));
  painter.save();
  painter.setClipPath(coal);
  QPainterPath cracks(QPointF(26, 70));
  cracks.lineTo(40, 64);
  cracks.lineTo(52, 72);
  cracks.lineTo(66, 60);
  cracks.lineTo(80, 68);
  cracks.moveTo(40, 64);
  cracks.lineTo(44, 50);
  cracks.moveTo(52, 72);
  cracks.lineTo(50, 90);
  // The same path is stroked twice, wide and then narrow, which leaves a hot core with a border of
  // the other glow colour.
  lines(painter, cracks, GLOW, 5);
  lines(painter, cracks, GLOW_HOT, 2);
  painter.restore();
  painter.setPen(Qt::NoPen);
  for (const auto& [at, radius] :
       {std::pair{QPointF(40, 26), 3.0}, std::pair{QPointF(60, 16), 2.2},
        std::pair{QPointF(52, 32), 2.6}, std::pair{QPointF(70, 30), 1.8}}) {
    painter.setBrush(QColor(GLOW_HOT));
    painter.drawEllipse(at, radius, radius);
  }
}

void thorn(QPainter& painter) {
  QPainterPath stem(QPointF(12, 92));
  stem.cubicTo(QPointF(30, 56), QPointF(62, 62), QPointF(88, 10));
  QPainterPath thorns;
  for (double t : {0.14, 0.3, 0.46, 0.62, 0.78, 0.92}) {
    const QPointF at = stem.pointAtPercent(t);
    const double angle = stem.angleAtPercent(t) + (static_cast<int>(t * 50) % 2 == 0 ? 90 : -90);
    const QPointF tip = on_circle(at, 19, angle);
    // Half the base of a thorn, at right angles to its direction: 12 wide in all, with the tip 19
    // from the stem's centre line.
    const QPointF side = on_circle({0, 0}, 6, angle + 90);
    thorns.addPath(polygon({tip, at + side, at - side}));
  }
  solid(painter, thorns.simplified(), QColor(THORN));
  // The 9-wide stem covers the thorn bases, so about 14.5 of the 19 units stand clear.
  solid(painter, stroked(stem, 9), horizontal(10, 90, LEAF, BARK));
  QPainterPath leaf(QPointF(44, 66));
  leaf.cubicTo(QPointF(52, 82), QPointF(70, 84), QPointF(78, 78));
  leaf.cubicTo(QPointF(70, 66), QPointF(54, 62), QPointF(44, 66));
  leaf.closeSubpath();
  solid(painter, leaf, QColor(LEAF));
}

}  // namespace

// Picture::none paints nothing. The switch has no default, so compilers that check enum switches
// can report a new Picture without a case.
void paint_picture(QPainter& painter, Picture picture) {
  painter.save();
  switch (picture) {
    case Picture::none:
      break;
    case Picture::harp:
      harp(painter);
      break;
    case Picture::pyramid:
      pyramid(painter);
      break;
    case Picture::barrel:
      barrel(painter);
      break;
    case Picture::bridge:
      bridge(painter);
      break;
    case Picture::wheel:
      wheel(painter);
      break;
    case Picture::quill:
      quill(painter);
      break;
    case Picture::tower:
      tower(painter);
      break;
    case Picture::veil:
      veil(painter);
      break;
    case Picture::horseshoe:
      horseshoe(painter);
      break;
    case Picture::prism:
      prism(painter);
      break;
    case Picture::spindle:
      spindle(painter);
      break;
    case Picture::ember:
      ember(painter);
      break;
    case Picture::thorn:
      thorn(painter);
      break;
  }
  painter.restore();
}

}  // namespace art
