/*
 * Shows a card preview out of four sibling widgets: a face for the main effect, with two side
 * icons and a symbol over it. The setters change only what a child shows, while resizeEvent alone
 * places the children, deriving every position from the rectangle that card_rect fits into the
 * widget. A hidden side icon is placed too, so it can be shown later without a new layout.
 */
#include "ui/editor/build_card.h"

#include "model/card_record.h"
#include "ui/common/card_face.h"
#include "ui/common/card_image.h"
#include "ui/common/play_constants.h"

namespace {

constexpr int PREFERRED_HEIGHT = 420;
constexpr int SMALLEST_HEIGHT = 160;

QSize card_size(int height) {
  return QSize(qRound(height * play::CARD_ASPECT), height);
}

// A square of `side` whose corner lies at (left, top) from the card's corner.
QRect square_in(const QRect& card, double left, double top, double side) {
  // Corner and side are rounded separately, so the result stays square whatever the fractions are.
  return QRect(card.left() + qRound(left), card.top() + qRound(top), qRound(side), qRound(side));
}

}  // namespace

// Later siblings stack above earlier ones, so main_ has to be created first, which follows from
// its place in the class declaration.
BuildCard::BuildCard(QWidget* parent)
    : QWidget(parent),
      main_(new CardFace(this)),
      left_(new CardImage(QStringLiteral("BuildLeft"), this)),
      right_(new CardImage(QStringLiteral("BuildRight"), this)),
      icon_(new CardImage(QStringLiteral("BuildIcon"), this)) {
  main_->setObjectName(QStringLiteral("BuildMain"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BuildCard::set_main(int main, const DeckData& deck_data) {
  // The fields are count, main, left and right; -1 leaves both sides of the face empty, as left_
  // and right_ draw them.
  main_->set_card(CardRecord{1, main, -1, -1}, deck_data);
}

void BuildCard::set_left(const platform::Texture& texture, bool shown) {
  left_->set_texture(texture);
  left_->setVisible(shown);
}

void BuildCard::set_right(const platform::Texture& texture, bool shown) {
  right_->set_texture(texture);
  right_->setVisible(shown);
}

void BuildCard::set_class_icon(const platform::Texture& texture) {
  icon_->set_texture(texture);
}

QSize BuildCard::sizeHint() const {
  return card_size(PREFERRED_HEIGHT);
}

QSize BuildCard::minimumSizeHint() const {
  return card_size(SMALLEST_HEIGHT);
}

// The largest card that fits, centred.
QRect BuildCard::card_rect() const {
  // The height of 1000 serves only as a ratio: the larger it is, the less the rounded width
  // distorts the aspect when scaled.
  QRect card(QPoint(), card_size(1000).scaled(size(), Qt::KeepAspectRatio));
  card.moveCenter(rect().center());
  return card;
}

void BuildCard::resizeEvent(QResizeEvent*) {
  const QRect card = card_rect();
  const double width = card.width();
  const double side = width * play::SIDE_ICON_WIDTH;
  const double side_top = card.height() * play::SIDE_ICON_TOP;
  const double inset = width * play::SIDE_ICON_INSET;
  const double symbol = width * play::SYMBOL_WIDTH;
  const double symbol_inset = width * play::SYMBOL_INSET;
  main_->setGeometry(card);
  const int pivot = card.center().y();
  left_->place(square_in(card, inset, side_top, side), 1.0, pivot);
  // Mirrors the left icon: with width 300, inset 30 and side 60 it starts at 210 and ends 30 short
  // of the card's right edge.
  right_->place(square_in(card, width - inset - side, side_top, side), 1.0, pivot);
  icon_->place(square_in(card, width - symbol_inset - symbol, symbol_inset, symbol), 1.0, pivot);
}
