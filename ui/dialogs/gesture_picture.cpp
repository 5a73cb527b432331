/*
 * Paints one of five small pictures showing how cards and counters are handled. paintEvent() maps
 * a fixed box of units onto the widget and then calls the function for the chosen gesture, so the
 * scenes use plain coordinates and never need the widget's size. The scenes are composed from
 * helpers for cards, empty places, arrows, fingers and counters. Each helper restores the
 * painter's state, so the order of calls matters only for what covers what: later shapes lie on
 * top.
 */
#include "ui/dialogs/gesture_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/theme.h"

namespace {

// Pictures are drawn in a box of this many units and scaled to the widget, keeping the aspect.
constexpr QSizeF UNITS{160.0, 110.0};
// Scenes place a card by its top left corner, so its centre is at corner + (21, 30), an offset
// used for several fingers and arrows.
constexpr QSizeF CARD{42.0, 60.0};

QColor parchment() {
  return QColor(0xf1, 0xe4, 0xc4);
}

// A card face up carries a green plus, one face down a disc. An opacity below 1 gives the ghost of
// a card on its way.
void draw_card(QPainter& painter, QPointF corner, bool face_up, double opacity = 1.0) {
  painter.save();
  painter.setOpacity(opacity);
  const QRectF card(corner, CARD);
  painter.setPen(QPen(theme::accent_colour(), 2.0));
  painter.setBrush(face_up ? parchment() : theme::panel_colour().darker(130));
  painter.drawRoundedRect(card, 4, 4);
  if (face_up) {
    painter.setPen(QPen(QColor(0x2e, 0x8b, 0x3a), 3.0));
    const QPointF middle = card.center();
    painter.drawLine(middle - QPointF(8, 0), middle + QPointF(8, 0));
    painter.drawLine(middle - QPointF(0, 8), middle + QPointF(0, 8));
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::accent_colour());
    painter.drawEllipse(card.center(), 9, 9);
  }
  painter.restore();
}

void draw_place(QPainter& painter, QPointF corner) {
  painter.save();
  painter.setPen(QPen(QColor(theme::colours().empty_place), 1.5, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(corner, CARD), 4, 4);
  painter.restore();
}

void draw_arrow(QPainter& painter, QPointF from, QPointF to, double bend) {
  const QPointF middle = (from + to) / 2.0;
  // The line from start to end turned by a quarter, so `bend` is a share of the arrow's length. As
  // y grows downwards, a negative bend lifts an arrow that points right, and a positive one lifts
  // an arrow that points left.
  const QPointF across(-(to.y() - from.y()), to.x() - from.x());
  // From (44, 44) to (98, 54) with a bend of -0.25, the middle (71, 49) moves by (2.5, -13.5) to
  // (73.5, 35.5).
  const QPointF control = middle + across * bend;
  QPainterPath path(from);
  path.quadTo(control, to);
  painter.save();
  painter.setPen(QPen(theme::text_colour(), 2.5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  // A quadratic curve arrives along the line from its control point, so the head follows the
  // curve's end and not the straight line between the ends.
  const QPointF direction = to - control;
  const double length = std::hypot(direction.x(), direction.y());
  // With the control point on the end there is no direction to divide by, and the head is left
  // out.
  if (length > 0) {
    const QPointF unit = direction / length;
    const QPointF side(-unit.y(), unit.x());
    const QPointF back = to - unit * 8.0;
    painter.setBrush(theme::text_colour());
    painter.drawPolygon(QPolygonF({to, back + side * 5.0, back - side * 5.0}));
  }
  painter.restore();
}

// A fingertip where the pointer presses, with rings when it taps.
void draw_finger(QPainter& painter, QPointF at, bool tapping) {
  painter.save();
  if (tapping) {
    painter.setPen(QPen(theme::text_colour(), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, 13, 13);
    painter.drawEllipse(at, 18, 18);
  }
  painter.setPen(QPen(theme::table_colour(), 1.5));
  painter.setBrush(QColor(0xf0, 0xc8, 0xa0));
  painter.drawEllipse(at, 8, 8);
  painter.restore();
}

// The square at the left end holds the mark and the rest is for the text: a box 44 by 20 has its
// mark centred 10 units in and its number in the remaining 24.
void draw_counter(QPainter& painter, QRectF box, const QColor& mark, const QString& text) {
  painter.save();
  painter.setPen(QPen(theme::accent_colour(), 1.5));
  painter.setBrush(theme::panel_colour());
  painter.drawRoundedRect(box, 4, 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(mark);
  painter.drawEllipse(QPointF(box.left() + box.height() / 2, box.center().y()), box.height() * 0.32,
                      box.height() * 0.32);
  painter.setPen(theme::text_colour());
  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(box.height() * 0.6));
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(box.adjusted(box.height(), 0, 0, 0), Qt::AlignCenter, text);
  painter.restore();
}

// Top left corners of cards. The deck spans 14 to 56 across, which leaves 22 units before the
// discard place at 78.
constexpr QPointF DECK_AT{14, 24};
constexpr QPointF DISCARD_AT{78, 24};
constexpr QPointF SIDE_AT{104, 24};

void paint_drag_to_draw(QPainter& painter) {
  draw_card(painter, DECK_AT, false);
  draw_place(painter, DISCARD_AT);
  // Halfway between the two places and lifted by 12, at (46, 12), to look carried.
  draw_card(painter, (DECK_AT + DISCARD_AT) / 2.0 - QPointF(0, 12), false, 0.5);
  draw_arrow(painter, DECK_AT + QPointF(30, 20), DISCARD_AT + QPointF(20, 30), -0.25);
  draw_finger(painter, DISCARD_AT + QPointF(20, 30), false);
}

void paint_tap_to_draw(QPainter& painter) {
  draw_card(painter, DECK_AT, false);
  draw_card(painter, DISCARD_AT, true);
  // Runs only through the gap between the cards, from 60 to 74, 4 units clear of both.
  draw_arrow(painter, DECK_AT + QPointF(46, 30), DISCARD_AT + QPointF(-4, 30), -0.2);
  draw_finger(painter, DECK_AT + QPointF(21, 30), true);
}

void paint_slide_to_look_back(QPainter& painter) {
  const QPointF shown = DECK_AT + QPointF(20, 0);
  draw_card(painter, shown, true);
  draw_place(painter, SIDE_AT - QPointF(10, 0));
  // The 10 units come off the side place before halving, so the ghost at x = 64 lies midway
  // between the card at 34 and the place at 94.
  draw_card(painter, (shown + SIDE_AT - QPointF(10, 0)) / 2.0, true, 0.5);
  draw_arrow(painter, shown + QPointF(21, 40), SIDE_AT + QPointF(16, 40), 0.2);
  draw_finger(painter, SIDE_AT + QPointF(16, 40), false);
}

// The dropped card opens a short list of commands beside the deck.
void paint_drop_on_deck(QPainter& painter) {
  draw_card(painter, DECK_AT, false);
  draw_card(painter, DISCARD_AT, true);
  draw_arrow(painter, DISCARD_AT + QPointF(20, 30), DECK_AT + QPointF(26, 34), 0.3);
  draw_finger(painter, DECK_AT + QPointF(26, 34), false);
  painter.save();
  painter.setPen(QPen(theme::text_colour(), 2.0, Qt::SolidLine, Qt::RoundCap));
  for (int line = 0; line < 3; ++line) {
    // The lines fall at 92, 98 and 104, between the deck's lower edge at 84 and the end of the box
    // at 110.
    const double y = 92 + line * 6;
    painter.drawLine(QPointF(14, y), QPointF(56, y));
  }
  painter.restore();
}

void paint_counters(QPainter& painter) {
  draw_card(painter, QPointF(59, 8), false);
  // The card above ends at 68. Fingers centred 25 below this line reach from 93 to 109, just
  // inside the box.
  const double top = 76;
  draw_counter(painter, QRectF(10, top, 44, 20), QColor(0x6a, 0x1b, 0x9a), QStringLiteral("2"));
  // A transparent mark leaves its square empty but keeps the number aligned with those of the
  // other counters.
  draw_counter(painter, QRectF(58, top, 44, 20), Qt::transparent, QStringLiteral("17"));
  draw_counter(painter, QRectF(106, top, 44, 20), QColor(0xe3, 0xb2, 0x1c), QStringLiteral("1"));
  // The fingers press from below, leaving the marks and numbers in view.
  draw_finger(painter, QPointF(32, top + 25), false);
  draw_finger(painter, QPointF(128, top + 25), false);
}

}  // namespace

GesturePicture::GesturePicture(Gesture gesture, QWidget* parent)
    : QWidget(parent), gesture_(gesture) {
  // Presses pass through to the widget behind the picture.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize GesturePicture::sizeHint() const {
  return UNITS.toSize();
}

QSize GesturePicture::minimumSizeHint() const {
  return (UNITS * 0.5).toSize();
}

// Rounded to the nearest pixel: a width of 320 gives 220. width_for_height() is the reverse, 55
// giving 80.
int GesturePicture::heightForWidth(int width) const {
  return static_cast<int>(std::lround(width * UNITS.height() / UNITS.width()));
}

int GesturePicture::width_for_height(int height) {
  return static_cast<int>(std::lround(height * UNITS.width() / UNITS.height()));
}

void GesturePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The smaller ratio makes the whole box fit: a widget of 320 by 110 gets a scale of 1 and a
  // margin of 80 on either side.
  const double scale = std::min(width() / UNITS.width(), height() / UNITS.height());
  // Moved before scaling, so the margins are in widget pixels; after scaling they would be
  // multiplied by the scale.
  painter.translate((width() - UNITS.width() * scale) / 2, (height() - UNITS.height() * scale) / 2);
  painter.scale(scale, scale);
  switch (gesture_) {
    case Gesture::drag_to_draw:
      paint_drag_to_draw(painter);
      break;
    case Gesture::tap_to_draw:
      paint_tap_to_draw(painter);
      break;
    case Gesture::slide_to_look_back:
      paint_slide_to_look_back(painter);
      break;
    case Gesture::drop_on_deck:
      paint_drop_on_deck(painter);
      break;
    case Gesture::counters:
      paint_counters(painter);
      break;
  }
}
