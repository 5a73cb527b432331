/*
 * Fits a card face into whatever space the widget gets, centred and without distortion. The two
 * heights given at construction only advise the layout.
 */
#include "ui/dialogs/fitted_card.h"

#include "ui/common/card_face.h"
#include "ui/common/play_constants.h"

namespace {

QSize card_size(int height) {
  return QSize(qRound(height * play::CARD_ASPECT), height);
}

}  // namespace

FittedCard::FittedCard(int smallest_height, int preferred_height, QWidget* parent)
    : QWidget(parent),
      face_(new CardFace(this)),
      smallest_height_(smallest_height),
      preferred_height_(preferred_height) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize FittedCard::sizeHint() const {
  return card_size(preferred_height_);
}

QSize FittedCard::minimumSizeHint() const {
  return card_size(smallest_height_);
}

void FittedCard::resizeEvent(QResizeEvent*) {
  // The preferred size supplies just the proportions here: the card grows or shrinks until it
  // touches the nearer pair of edges, so it may exceed the preferred height.
  QRect card(QPoint(), card_size(preferred_height_).scaled(size(), Qt::KeepAspectRatio));
  card.moveCenter(rect().center());
  face_->setGeometry(card);
}
