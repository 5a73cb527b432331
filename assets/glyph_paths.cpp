/*
 * Builds the glyph silhouettes as painter paths in a square of GLYPH_UNITS with y pointing down,
 * and turns text into paths of a given capital height. Small helpers make lines, polygons, stars
 * and arrows; each glyph function joins and cuts such pieces into one fillable shape, and build
 * picks the function for an enum value. The first call of glyph_path builds the complete table,
 * and later calls only read it. One glyph is made from a font, so a QGuiApplication must exist
 * before that first call.
 */
#include "assets/glyph_paths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "assets/art_style.h"

namespace art {

namespace {

// Many shapes write the middle as a literal 50 while others use this constant, so GLYPH_UNITS
// can't be changed on its own.
constexpr QPointF CENTRE{GLYPH_UNITS / 2, GLYPH_UNITS / 2};

// Merges the parts into one outline without inner edges, so a rim drawn around the result follows
// only the outside and overlapping parts don't cancel each other under the odd-even fill rule.
QPainterPath united(std::initializer_list<QPainterPath> parts) {
  QPainterPath whole;
  for (const QPainterPath& part : parts) whole = whole.united(part);
  return whole.simplified();
}

// The result is an open path meant for stroking; filled or cut as it is, it would be treated as
// closed from its last point to its first.
QPainterPath polyline(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (QPointF point : points) {
    if (first)
      path.moveTo(point);
    else
      path.lineTo(point);
    first = false;
  }
  return path;
}

// A QTransform applies its steps in the reverse of the written order: the path is moved to the
// origin, turned and moved back. Positive degrees turn clockwise on screen, the opposite of
// on_circle. A point at (50, 2) turned by 40 about (50, 50) lands near (81, 13), up and to the
// right.
QPainterPath rotated(const QPainterPath& path, double degrees, QPointF about = CENTRE) {
  QTransform turn;
  turn.translate(about.x(), about.y());
  turn.rotate(degrees);
  turn.translate(-about.x(), -about.y());
  return turn.map(path);
}

// The point `about` stays where it is. With a factor of 0.72 about (50, 50), an edge at x = 18
// moves to 50 - 32 * 0.72, about 27.
QPainterPath scaled(const QPainterPath& path, double factor, QPointF about = CENTRE) {
  QTransform scale;
  scale.translate(about.x(), about.y());
  scale.scale(factor, factor);
  scale.translate(-about.x(), -about.y());
  return scale.map(path);
}

// Cuts a clear gap around the front shape out of the back one, so two overlapping silhouettes
// stay two shapes when they are drawn in one colour.
QPainterPath behind(const QPainterPath& back, const QPainterPath& front, double gap) {
  // Half of a stroke lies on each side of its line, so a width of 2 * gap reaches exactly gap
  // beyond the front shape. The front itself is cut out too and isn't part of the result; the
  // caller adds it back.
  return back.subtracted(front.united(stroked(front, 2 * gap))).simplified();
}

// Places 2 * points corners that alternate between the outer and inner radius, 180 / points
// degrees apart. Five points give ten corners at 36 degree steps, and the default turn of 90 puts
// the first tip at the top.
QPainterPath star(QPointF centre, int points, double outer, double inner, double turn = 90.0) {
  QPolygonF corners;
  for (int i = 0; i < 2 * points; ++i)
    corners << on_circle(centre, i % 2 == 0 ? outer : inner, turn + i * 180.0 / points);
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

// The turn of 90 puts a corner at the top, so the upright sides face left and right and neighbours
// in a row meet along them.
QPainterPath hexagon_at(QPointF centre, double radius) {
  return regular_polygon(centre, radius, 6, 90.0);
}

// A triangle whose base is centred on `base` and whose tip lies `length` along `direction`.
QPainterPath arrow_head(QPointF base, QPointF direction, double length, double half_width) {
  // Only the direction counts, not its length, but it must not be zero because it is divided by
  // its norm.
  const double norm = std::hypot(direction.x(), direction.y());
  const QPointF along = direction / norm;
  const QPointF across(-along.y(), along.x());
  return polygon({base + along * length, base + across * half_width, base - across * half_width});
}

QPainterPath arrow(QPointF from, QPointF to, double shaft, double head, double half_width) {
  const QPointF direction = to - from;
  const double norm = std::hypot(direction.x(), direction.y());
  // The shaft stops where the head begins, so the tip lands exactly on `to`. For the arrow from
  // (92, 50) to (27, 50) with a head of 28, the shaft ends at x = 55. The two points must differ.
  const QPointF head_base = to - direction / norm * head;
  return united({stroked(line(from, head_base), shaft, Qt::FlatCap),
                 arrow_head(head_base, direction, head, half_width)});
}

// An arc stroked around `centre`, from `start` sweeping `sweep` degrees (counter-clockwise when
// positive), with an arrow head at its end.
QPainterPath arc_arrow(QPointF centre, double radius, double start, double sweep, double width) {
  QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  // arcMoveTo sets the starting point on the arc; without it arcTo would draw a straight line from
  // the origin first.
  arc.arcMoveTo(box, start);
  arc.arcTo(box, start, sweep);
  const double end = (start + sweep) * std::numbers::pi / 180.0;
  // The tangent is the derivative of the circle with y pointing down, and its sign follows the
  // sweep. Start 200 with sweep -250 ends at -50 degrees, the lower right, where the tangent
  // (-0.77, 0.64) points down and left, onward in a clockwise turn. The head adds 1.7 widths past
  // the end of the sweep.
  const double turning = sweep < 0 ? 1.0 : -1.0;
  const QPointF tangent(turning * std::sin(end), turning * std::cos(end));
  return united({stroked(arc, width, Qt::FlatCap),
                 arrow_head(arc.currentPosition(), tangent, width * 1.7, width * 1.3)});
}

QPainterPath droplet(double top, double bottom, double half_width) {
  const double width = half_width;
  // The belly, the widest level, lies half_width above the bottom, which makes the lower part
  // nearly round. droplet(6, 94, 31) is widest at y = 63, from x = 19 to 81. The last two curves
  // mirror the first two.
  const double belly = bottom - width;
  QPainterPath path(QPointF(50, top));
  path.cubicTo(QPointF(50 + width * 0.35, top + (belly - top) * 0.45),
               QPointF(50 + width, belly - width * 0.55), QPointF(50 + width, belly));
  path.cubicTo(QPointF(50 + width, bottom - width * 0.3), QPointF(50 + width * 0.55, bottom),
               QPointF(50, bottom));
  path.cubicTo(QPointF(50 - width * 0.55, bottom), QPointF(50 - width, bottom - width * 0.3),
               QPointF(50 - width, belly));
  path.cubicTo(QPointF(50 - width, belly - width * 0.55),
               QPointF(50 - width * 0.35, top + (belly - top) * 0.45), QPointF(50, top));
  path.closeSubpath();
  return path;
}

// This outline is the base of several glyphs, which scale it, cut it or put it behind another
// shape, so a change here moves all of them.
QPainterPath heater_shield() {
  QPainterPath path(QPointF(18, 12));
  path.lineTo(82, 12);
  path.lineTo(82, 44);
  path.cubicTo(QPointF(82, 70), QPointF(64, 84), QPointF(50, 94));
  path.cubicTo(QPointF(36, 84), QPointF(18, 70), QPointF(18, 44));
  path.closeSubpath();
  return path;
}

// Stands upright with the tip at the top; the users turn it. Each part overlaps the next by a few
// units, so the union is a single piece.
QPainterPath sword() {
  return united({
      polygon({{50, 2}, {60, 15}, {60, 60}, {40, 60}, {40, 15}}),
      rounded({26, 58, 48, 11}, 5),
      rounded({44.5, 67, 11, 18}, 3),
      circle({50, 90}, 7.5),
  });
}

// Both sizes stand on y = 90. The scale changes the head and the width of the shoulders, but not
// their height: the control points stay at 58, so the shoulders peak at y = 66 at any scale.
QPainterPath person(double x, double scale) {
  QPainterPath shoulders(QPointF(x - 22 * scale, 90));
  shoulders.cubicTo(QPointF(x - 22 * scale, 58), QPointF(x + 22 * scale, 58),
                    QPointF(x + 22 * scale, 90));
  shoulders.closeSubpath();
  return united({circle({x, 90 - 52 * scale}, 14 * scale), shoulders});
}

// half_height is the offset of the control points, and the curve reaches only three quarters of
// it: 34 gives lids 25.5 above and below the middle.
QPainterPath eye_outline(double half_height) {
  QPainterPath path(QPointF(6, 50));
  path.cubicTo(QPointF(26, 50 - half_height), QPointF(74, 50 - half_height), QPointF(94, 50));
  path.cubicTo(QPointF(74, 50 + half_height), QPointF(26, 50 + half_height), QPointF(6, 50));
  path.closeSubpath();
  return path;
}

QPainterPath rolling() {
  return arc_arrow({52, 52}, 30, 200, -250, 12);
}

QPainterPath air() {
  QPainterPath upper(QPointF(8, 36));
  upper.lineTo(58, 36);
  upper.cubicTo(QPointF(74, 36), QPointF(76, 14), QPointF(62, 13));
  upper.cubicTo(QPointF(53, 12), QPointF(50, 22), QPointF(56, 26));
  QPainterPath middle(QPointF(8, 54));
  middle.lineTo(76, 54);
  middle.cubicTo(QPointF(94, 54), QPointF(96, 76), QPointF(82, 78));
  middle.cubicTo(QPointF(72, 79), QPointF(68, 69), QPointF(75, 65));
  QPainterPath lower(QPointF(20, 72));
  lower.lineTo(46, 72);
  lower.cubicTo(QPointF(58, 72), QPointF(60, 88), QPointF(49, 89));
  return united({stroked(upper, 8), stroked(middle, 8), stroked(lower, 8)});
}

QPainterPath dark() {
  const QPainterPath moon = circle({46, 52}, 38).subtracted(circle({64, 40}, 30));
  return united({moon, star({72, 58}, 4, 13, 4)});
}

QPainterPath earth() {
  QPainterPath leaf(QPointF(50, 6));
  leaf.cubicTo(QPointF(86, 24), QPointF(88, 64), QPointF(50, 86));
  leaf.cubicTo(QPointF(12, 64), QPointF(14, 24), QPointF(50, 6));
  leaf.closeSubpath();
  QPainterPath veins = polyline({{50, 20}, {50, 84}});
  veins.addPath(polyline({{34, 40}, {50, 52}, {66, 40}}));
  veins.addPath(polyline({{32, 58}, {50, 70}, {68, 58}}));
  const QPainterPath stem = stroked(line({50, 80}, {50, 96}), 7);
  // The stem is added after the veins are cut out, so the middle vein doesn't split it. The turn
  // comes last and tilts leaf and stem together.
  return rotated(united({leaf.subtracted(stroked(veins, 4)), stem}), 20);
}

QPainterPath fire() {
  QPainterPath flame(QPointF(50, 4));
  flame.cubicTo(QPointF(58, 24), QPointF(82, 36), QPointF(80, 62));
  flame.cubicTo(QPointF(78, 84), QPointF(64, 95), QPointF(50, 95));
  flame.cubicTo(QPointF(36, 95), QPointF(20, 84), QPointF(20, 62));
  flame.cubicTo(QPointF(20, 46), QPointF(32, 36), QPointF(35, 22));
  flame.cubicTo(QPointF(43, 32), QPointF(45, 40), QPointF(45, 48));
  flame.cubicTo(QPointF(52, 38), QPointF(55, 22), QPointF(50, 4));
  flame.closeSubpath();
  QPainterPath tongue(QPointF(50, 54));
  tongue.cubicTo(QPointF(56, 64), QPointF(66, 70), QPointF(64, 80));
  tongue.cubicTo(QPointF(62, 88), QPointF(56, 90), QPointF(50, 90));
  tongue.cubicTo(QPointF(42, 90), QPointF(36, 86), QPointF(36, 78));
  tongue.cubicTo(QPointF(36, 70), QPointF(46, 66), QPointF(50, 54));
  tongue.closeSubpath();
  // Cutting the tongue out leaves a hole rather than a second colour; below it, 5 units of flame
  // remain.
  return flame.subtracted(tongue).simplified();
}

QPainterPath ice() {
  QPainterPath flake;
  for (int arm = 0; arm < 6; ++arm) {
    const double angle = 90.0 + arm * 60.0;
    const QPointF tip = on_circle(CENTRE, 42, angle);
    const QPointF fork = on_circle(CENTRE, 26, angle);
    flake.addPath(line(CENTRE, tip));
    // Each fork is a V whose ends lie back towards the centre, since 135 degrees from the arm's
    // direction points inwards; its corner therefore points out. All the lines are stroked
    // together, which merges their crossings.
    flake.addPath(
        polyline({on_circle(fork, 14, angle + 135), fork, on_circle(fork, 14, angle - 135)}));
  }
  return stroked(flake, 7);
}

QPainterPath light() {
  QPainterPath sun = circle(CENTRE, 21);
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = ray * 45.0;
    // Adding the rays without a union works because they start beyond radius 27 and the disc ends
    // at 21. If they overlapped, the odd-even rule would turn the shared area into a hole.
    sun.addPath(polygon({on_circle(CENTRE, 46, angle), on_circle(CENTRE, 28, angle + 11),
                         on_circle(CENTRE, 28, angle - 11)}));
  }
  return sun.simplified();
}

QPainterPath wild() {
  return united({star(CENTRE, 4, 46, 13), star(CENTRE, 4, 26, 10, 45)});
}

QPainterPath pull() {
  // The same post as in push, but the arrow runs towards it and its tip stops 6 units short, so
  // the two stay apart.
  return united({rounded({8, 16, 13, 68}, 5), arrow({92, 50}, {27, 50}, 14, 28, 24)});
}

QPainterPath push() {
  return united({rounded({8, 16, 13, 68}, 5), arrow({30, 50}, {95, 50}, 14, 28, 24)});
}

QPainterPath pierce() {
  const QPainterPath spear = arrow({10, 90}, {94, 6}, 9, 26, 16);
  return united({behind(scaled(heater_shield(), 0.8, {46, 54}), spear, 3.5), spear});
}

QPainterPath target() {
  const QPainterPath rings =
      united({stroked(circle(CENTRE, 33), 8), stroked(circle(CENTRE, 15), 7), circle(CENTRE, 5)});
  QPainterPath ticks;
  for (int side = 0; side < 4; ++side)
    ticks.addPath(line(on_circle(CENTRE, 24, side * 90.0), on_circle(CENTRE, 48, side * 90.0)));
  // The ticks start at radius 24, clear of the inner ring that ends at 18.5, and cross the outer
  // ring. Flat caps keep them from growing into that gap.
  return united({rings, stroked(ticks, 7, Qt::FlatCap)});
}

QPainterPath poison() {
  QPainterPath face = united({circle({40, 64}, 6.5), circle({60, 64}, 6.5)});
  face.addPath(rounded({42, 76, 16, 5}, 2));
  return droplet(6, 94, 31).subtracted(face).simplified();
}

QPainterPath wound() {
  QPainterPath main = droplet(6, 94, 30);
  QTransform shift;
  shift.translate(-8, 0);
  main = shift.map(main);
  QPainterPath small = scaled(droplet(6, 94, 30), 0.34, {50, 50});
  QTransform place;
  // After scaling, the small drop is about 20 wide around x = 50; this moves it to x = 74 to 94,
  // just clear of the main drop, whose right side ends at 72.
  place.translate(34, -14);
  const QPainterPath shine = rounded({28, 58, 7, 18}, 3.5);
  return united({main.subtracted(shine), place.map(small)});
}

QPainterPath immobilize() {
  const QPainterPath left = stroked(rounded({10, 35, 46, 30}, 15), 9);
  const QPainterPath right = stroked(rounded({44, 35, 46, 30}, 15), 9);
  const QPainterPath crossing = rounded({40, 30, 20, 10}, 3);
  // The links overlap at two crossings, but only the upper one gets a gap, because the front shape
  // passed on is limited to that small box. At the lower one they merge, which makes the links
  // look threaded through each other.
  return rotated(united({behind(left, right.intersected(crossing), 3), right}), -35);
}

QPainterPath disarm() {
  // The crack spans x = 36 to 64 and the blade only 40 to 60, so it cuts the blade right through
  // and leaves a loose tip.
  QPainterPath crack = polygon({{36, 31}, {50, 38}, {64, 29}, {64, 37}, {50, 46}, {36, 39}});
  return rotated(sword().subtracted(crack), 40);
}

QPainterPath stun() {
  QPainterPath ring;
  ring.addEllipse(QPointF(50, 66), 42, 13);
  const QPainterPath orbit = stroked(ring, 6);
  const QPainterPath stars =
      united({star({50, 34}, 5, 26, 11), star({17, 62}, 5, 13, 5.5), star({83, 62}, 5, 13, 5.5)});
  return united({behind(orbit, stars, 3), stars});
}

QPainterPath muddle() {
  // text_path centres its result on the origin, so a plain move puts it in the middle. This is the
  // glyph that needs a font.
  QPainterPath mark = text_path("?", 86);
  QTransform place;
  place.translate(50, 52);
  return place.map(mark);
}

QPainterPath curse() {
  QPainterPath skull = united({circle({50, 40}, 33), rounded({32, 54, 36, 32}, 8)});
  QPainterPath holes = united({circle({37, 44}, 9.5), circle({63, 44}, 9.5)});
  holes.addPath(polygon({{50, 56}, {44, 67}, {56, 67}}));
  // The slits end at y = 88, past the jaw's edge at 86, so they open downwards and leave separate
  // teeth.
  for (double x : {41.0, 50.0, 59.0}) holes.addPath(rounded({x - 2, 74, 4, 14}, 2));
  return skull.subtracted(holes).simplified();
}

QPainterPath invisible() {
  const QPainterPath eye = eye_outline(34).subtracted(circle(CENTRE, 17)).united(circle(CENTRE, 9));
  const QPainterPath slash = line({14, 88}, {86, 12});
  // The cut is 16 wide and the slash put back only 7, which leaves 4.5 units clear on either side
  // of it.
  return united({eye.subtracted(stroked(slash, 16)), stroked(slash, 7)});
}

QPainterPath shield() {
  const QPainterPath inner = scaled(heater_shield(), 0.72, {50, 50});
  return heater_shield().subtracted(stroked(inner, 4)).simplified();
}

QPainterPath retaliate() {
  const QPainterPath front = scaled(heater_shield(), 0.72, {50, 52});
  return united({behind(star({50, 52}, 9, 48, 30), front, 4), front});
}

QPainterPath heal() {
  return united({rounded({35, 10, 30, 80}, 7), rounded({10, 35, 80, 30}, 7)});
}

QPainterPath heart() {
  QPainterPath path(QPointF(50, 90));
  path.cubicTo(QPointF(20, 68), QPointF(4, 50), QPointF(10, 30));
  path.cubicTo(QPointF(16, 10), QPointF(42, 8), QPointF(50, 27));
  path.cubicTo(QPointF(58, 8), QPointF(84, 10), QPointF(90, 30));
  path.cubicTo(QPointF(96, 50), QPointF(80, 68), QPointF(50, 90));
  path.closeSubpath();
  return path;
}

QPainterPath regen() {
  const QPainterPath cross = united({rounded({44, 30, 12, 36}, 3), rounded({32, 42, 36, 12}, 3)});
  return heart().subtracted(cross).simplified();
}

QPainterPath area() {
  const QPainterPath hit = hexagon_at({50, 28}, 20);
  QPainterPath around = hexagon_at({32, 59}, 17);
  around.addPath(hexagon_at({68, 59}, 17));
  // The outlined hexagons have radius 17 and a stroke that adds 3 outwards, so they look as large
  // as the filled one with radius 20.
  return united({hit, stroked(around, 6)});
}

QPainterPath refresh() {
  // Both arcs turn counter-clockwise and end 40 degrees before the other begins; the arrow heads,
  // 17 long at radius 32, take up about 30 of those degrees.
  return united({arc_arrow(CENTRE, 32, 100, 140, 10), arc_arrow(CENTRE, 32, 280, 140, 10)});
}

QPainterPath strengthen() {
  QPainterPath chevrons;
  for (double y : {84.0, 60.0, 36.0}) chevrons.addPath(polyline({{18, y}, {50, y - 26}, {82, y}}));
  return stroked(chevrons, 11);
}

QPainterPath brittle() {
  // The crack starts above the shield and ends below it, so the cut falls through and the shield
  // is left in two pieces.
  const QPainterPath crack = polyline({{52, 4}, {42, 32}, {58, 50}, {44, 70}, {50, 98}});
  return heater_shield().subtracted(stroked(crack, 7)).simplified();
}

QPainterPath allies() {
  const QPainterPath front = person(62, 1.0);
  return united({behind(person(34, 0.85), front, 3), front});
}

QPainterPath hourglass() {
  return united({
      polygon({{26, 12},
               {74, 12},
               {74, 18},
               {55, 50},
               {74, 82},
               {74, 88},
               {26, 88},
               {26, 82},
               {45, 50},
               {26, 18}}),
      rounded({16, 4, 68, 10}, 4),
      rounded({16, 86, 68, 10}, 4),
  });
}

QPainterPath trophy() {
  QPainterPath cup(QPointF(27, 12));
  cup.lineTo(73, 12);
  cup.lineTo(73, 32);
  cup.cubicTo(QPointF(73, 52), QPointF(62, 62), QPointF(50, 62));
  cup.cubicTo(QPointF(38, 62), QPointF(27, 52), QPointF(27, 32));
  cup.closeSubpath();
  QPainterPath handles;
  handles.addEllipse(QRectF(10, 18, 26, 26));
  handles.addEllipse(QRectF(64, 18, 26, 26));
  // The handles are whole rings whose inner sides reach under the cup; the union swallows those
  // parts.
  return united({cup, stroked(handles, 6).subtracted(circle({50, 30}, 22)),
                 rounded({45, 60, 10, 16}, 2), rounded({30, 76, 40, 12}, 4)});
}

QPainterPath token() {
  return circle(CENTRE, 42).subtracted(stroked(circle(CENTRE, 31), 5)).simplified();
}

QPainterPath hexagon() {
  return hexagon_at(CENTRE, 46).subtracted(stroked(hexagon_at(CENTRE, 35), 4)).simplified();
}

// `heel` marks the spot between the two ovals, not the middle of one: the sole ends 4 above it and
// the heel starts 1 above it, which leaves a gap of 3.
QPainterPath footprint(QPointF heel) {
  QPainterPath print;
  print.addEllipse(QRectF(heel.x() - 11, heel.y() - 34, 22, 30));
  print.addEllipse(QRectF(heel.x() - 8, heel.y() - 1, 16, 15));
  return print;
}

QPainterPath footprints() {
  return united(
      {rotated(footprint({30, 80}), -12, {30, 70}), rotated(footprint({68, 48}), 12, {68, 38})});
}

QPainterPath transfer() {
  return united({arrow({10, 32}, {92, 32}, 11, 22, 17), arrow({90, 68}, {8, 68}, 11, 22, 17)});
}

QPainterPath pressure() {
  QRectF dial(12, 24, 76, 76);
  QPainterPath arc;
  arc.arcMoveTo(dial, 180);
  // The negative sweep runs clockwise from the left end over the top to the right. The rectangle's
  // centre is (50, 62), which the ticks and the hub repeat as literals, so they have to move
  // together.
  arc.arcTo(dial, 180, -180);
  QPainterPath ticks;
  for (int tick = 0; tick <= 4; ++tick)
    ticks.addPath(line(on_circle({50, 62}, 24, tick * 45.0), on_circle({50, 62}, 30, tick * 45.0)));
  const QPainterPath needle = polygon({{46, 66}, {54, 58}, {78, 36}});
  return united(
      {stroked(arc, 9, Qt::FlatCap), stroked(ticks, 5, Qt::FlatCap), needle, circle({50, 62}, 9)});
}

QPainterPath hazard() {
  // The stroke alone is only a band along the edges; joined with the filled triangle it gives a
  // solid sign, 6 units larger all round, with rounded corners from the round joins.
  const QPainterPath sign = stroked(polygon({{50, 12}, {90, 84}, {10, 84}}), 12)
                                .united(polygon({{50, 12}, {90, 84}, {10, 84}}));
  QPainterPath mark = rounded({44.5, 34, 11, 30}, 4);
  mark.addPath(circle({50, 74}, 6));
  return sign.subtracted(mark).simplified();
}

QPainterPath eye() {
  // Only a ring is cut away, from radius 16 to 22, so the pupil stays solid inside it.
  return eye_outline(36).subtracted(stroked(circle(CENTRE, 19), 6)).simplified();
}

QPainterPath bless() {
  return united({star(CENTRE, 4, 47, 12), star(CENTRE, 4, 30, 11, 45)});
}

QPainterPath ward() {
  return heater_shield().subtracted(star({50, 46}, 5, 22, 9)).simplified();
}

// An open jaw trap: a toothed half ring on its spring plate.
QPainterPath trap() {
  const QPointF hinge(50, 40);
  QPainterPath jaws;
  jaws.arcMoveTo(QRectF(10, 0, 80, 80), 180);
  jaws.arcTo(QRectF(10, 0, 80, 80), 180, 180);
  QPainterPath teeth;
  for (int tooth = 0; tooth < 7; ++tooth) {
    // The seven angles run from 198 to 342, evenly about 270, the bottom of the half ring. The
    // teeth start at radius 38, within the jaw's stroke of 35.5 to 44.5, so they join it, and
    // their tips reach in to 21.
    const QPointF at = on_circle(hinge, 38, 198.0 + tooth * 24.0);
    teeth.addPath(arrow_head(at, hinge - at, 17, 6.5));
  }
  return united({stroked(jaws, 9), teeth, rounded({16, 80, 68, 11}, 4), circle({50, 80}, 9)});
}

QPainterPath resonance() {
  QPainterPath waves;
  for (double radius : {24.0, 42.0, 60.0}) {
    QRectF box(20 - radius, 50 - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(box, 48);
    // A sweep of -96 from 48 ends at -48 degrees, so the waves open evenly to the right of the
    // dot. Radii 18 apart with a stroke of 8 leave gaps of 10.
    arc.arcTo(box, 48, -96);
    waves.addPath(arc);
  }
  return united({circle({20, 50}, 10), stroked(waves, 8)});
}

QPainterPath chest() {
  QPainterPath plate(QPointF(28, 12));
  plate.lineTo(40, 9);
  plate.cubicTo(QPointF(44, 20), QPointF(56, 20), QPointF(60, 9));
  plate.lineTo(72, 12);
  plate.lineTo(90, 30);
  plate.lineTo(78, 44);
  plate.lineTo(76, 86);
  plate.cubicTo(QPointF(60, 94), QPointF(40, 94), QPointF(24, 86));
  plate.lineTo(22, 44);
  plate.lineTo(10, 30);
  plate.closeSubpath();
  QPainterPath seams = line({50, 26}, {50, 86});
  seams.addPath(polyline({{24, 56}, {50, 64}, {76, 56}}));
  return plate.subtracted(stroked(seams, 4)).simplified();
}

QPainterPath head() {
  QPainterPath helmet(QPointF(16, 90));
  helmet.lineTo(16, 48);
  helmet.cubicTo(QPointF(16, 22), QPointF(32, 8), QPointF(50, 8));
  helmet.cubicTo(QPointF(68, 8), QPointF(84, 22), QPointF(84, 48));
  helmet.lineTo(84, 90);
  helmet.closeSubpath();
  // The upright slot ends at y = 92, below the helmet's edge at 90, so the visor is open at the
  // bottom.
  const QPainterPath visor = united({rounded({24, 44, 52, 10}, 3), rounded({45, 44, 10, 48}, 3)});
  return helmet.subtracted(visor).simplified();
}

QPainterPath feet() {
  QPainterPath boot(QPointF(28, 8));
  boot.lineTo(60, 8);
  boot.lineTo(60, 54);
  boot.lineTo(84, 64);
  boot.cubicTo(QPointF(96, 69), QPointF(96, 90), QPointF(84, 90));
  boot.lineTo(28, 90);
  boot.closeSubpath();
  QPainterPath seams = line({28, 78}, {94, 78});
  // Both seams run from edge to edge, so the cut divides the boot into cuff, leg and sole.
  seams.addPath(line({28, 20}, {60, 20}));
  return boot.subtracted(stroked(seams, 4, Qt::FlatCap)).simplified();
}

QPainterPath hand() {
  const QPainterPath thumb = rotated(rounded({6, 52, 30, 12}, 6), -40, {32, 62});
  // The fingers reach down past the top of the palm at y = 44, so the union joins them to it
  // without a seam.
  return united({rounded({28, 44, 46, 46}, 14), rounded({28, 16, 11, 40}, 5.5),
                 rounded({40.5, 8, 11, 46}, 5.5), rounded({53, 11, 11, 44}, 5.5),
                 rounded({65.5, 20, 10, 36}, 5), thumb});
}

// There is no default case, so a compiler that checks switches over enums can point out a glyph
// without a shape. Values outside the enum fall through to the empty path at the end.
QPainterPath build(Glyph glyph) {
  switch (glyph) {
    case Glyph::none:
      return {};
    case Glyph::rolling:
      return rolling();
    case Glyph::air:
      return air();
    case Glyph::dark:
      return dark();
    case Glyph::earth:
      return earth();
    case Glyph::fire:
      return fire();
    case Glyph::ice:
      return ice();
    case Glyph::light:
      return light();
    case Glyph::wild:
      return wild();
    case Glyph::pull:
      return pull();
    case Glyph::push:
      return push();
    case Glyph::pierce:
      return pierce();
    case Glyph::target:
      return target();
    case Glyph::poison:
      return poison();
    case Glyph::wound:
      return wound();
    case Glyph::immobilize:
      return immobilize();
    case Glyph::disarm:
      return disarm();
    case Glyph::stun:
      return stun();
    case Glyph::muddle:
      return muddle();
    case Glyph::curse:
      return curse();
    case Glyph::invisible:
      return invisible();
    case Glyph::shield:
      return shield();
    case Glyph::heal:
      return heal();
    case Glyph::area:
      return area();
    case Glyph::refresh:
      return refresh();
    case Glyph::regen:
      return regen();
    case Glyph::retaliate:
      return retaliate();
    case Glyph::strengthen:
      return strengthen();
    case Glyph::brittle:
      return brittle();
    case Glyph::allies:
      return allies();
    case Glyph::hourglass:
      return hourglass();
    case Glyph::trophy:
      return trophy();
    case Glyph::token:
      return token();
    case Glyph::hexagon:
      return hexagon();
    case Glyph::footprints:
      return footprints();
    case Glyph::transfer:
      return transfer();
    case Glyph::pressure:
      return pressure();
    case Glyph::hazard:
      return hazard();
    case Glyph::eye:
      return eye();
    case Glyph::bless:
      return bless();
    case Glyph::ward:
      return ward();
    case Glyph::trap:
      return trap();
    case Glyph::resonance:
      return resonance();
    case Glyph::damage:
      // The same sword at the same angle as in disarm, only unbroken, so the two read as a pair.
      return rotated(sword(), 40);
    case Glyph::chest:
      return chest();
    case Glyph::head:
      return head();
    case Glyph::feet:
      return feet();
    case Glyph::hand:
      return hand();
  }
  return {};
}

}  // namespace

// Boolean path operations are the slow part of drawing a glyph, and every glyph is drawn many
// times (icons, cards, corners), so each shape is built once.
QPainterPath glyph_path(Glyph glyph) {
  // C++ runs this initialiser once, on the first call, even when several threads arrive together.
  // It builds every glyph, so asking for any one of them needs the font system to be ready.
  static const std::array<QPainterPath, GLYPH_COUNT> shapes = [] {
    std::array<QPainterPath, GLYPH_COUNT> built;
    // The enumerators must run from 0 to GLYPH_COUNT - 1 without gaps, since the value is both the
    // number cast here and the index used below.
    for (int i = 0; i < GLYPH_COUNT; ++i) built[i] = build(static_cast<Glyph>(i));
    return built;
  }();
  // The index isn't range-checked, so the glyph must be a declared one. The returned copy is
  // cheap, as Qt shares a path's data until one side changes it.
  return shapes[static_cast<std::size_t>(glyph)];
}

// Angles start at the right and grow counter-clockwise on screen; the sine is subtracted because y
// points down. Radius 42 at 90 degrees about (50, 50) gives (50, 8).
QPointF on_circle(QPointF centre, double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

QPainterPath stroked(const QPainterPath& line, double width, Qt::PenCapStyle cap) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(cap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // The stroke comes back as a shape to fill, reaching half the width to each side of the line,
  // and can be united or cut like any other. Simplifying removes the overlaps where the line bends
  // or crosses itself.
  return stroker.createStroke(line).simplified();
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(points));
  // addPolygon leaves the path open when the last point differs from the first; closing it gives a
  // stroke a proper join at that corner.
  path.closeSubpath();
  return path;
}

QPainterPath circle(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

QPainterPath rounded(QRectF rect, double radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

// The path has no area, so it shows nothing when filled and has to go through stroked first.
QPainterPath line(QPointF from, QPointF to) {
  QPainterPath path(from);
  path.lineTo(to);
  return path;
}

QPainterPath regular_polygon(QPointF centre, double radius, int corners, double turn_degrees) {
  QPolygonF points;
  for (int i = 0; i < corners; ++i)
    points << on_circle(centre, radius, turn_degrees + i * 360.0 / corners);
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  return path;
}

QPainterPath text_path(const QString& text, double pixel_height, bool serif) {
  QFont font(serif ? QStringLiteral("DejaVu Serif") : QString::fromLatin1(TEXT_FONT));
  font.setBold(true);
  // Laid out at a fixed large size and scaled afterwards, so the letter shapes are the same at
  // every requested height.
  font.setPixelSize(100);
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Sized and centred by the height of capitals, so "+1" and "−2" stand equally tall.
  const double cap_height = QFontMetricsF(font).capHeight();
  QTransform fit;
  // The move is applied before the scaling, though it is written after it. With a cap height of 70
  // and a wanted height of 86, capitals span -70 to 0 above the baseline, move to -35 to 35 and
  // scale to -43 to 43. Sideways the drawn outline is centred, not the text's advance width.
  fit.scale(pixel_height / cap_height, pixel_height / cap_height);
  fit.translate(-path.boundingRect().center().x(), cap_height / 2);
  return fit.map(path);
}

}  // namespace art
