/*
 * Shows a card as four stacked child images, with a painted blank plate behind them for when the
 * main image is missing. set_card() and set_class_icon() hand textures to the children; resizing
 * and set_scale_y() both lead to lay_out_images(), which places them from element_rects(). The
 * same rectangles give the sizes in the image requests, so a picture asked for ahead of time
 * matches the one drawn at that face size.
 */
#include "ui/common/card_face.h"

#include <QPainter>

#include "model/deck_data.h"
#include "ui/common/card_image.h"
#include "ui/common/play_constants.h"
#include "ui/spoken_words.h"
#include "ui/theme.h"

namespace {

// The casts cut fractions off, so for positive values the square never reaches past its computed
// edges.
QRect square_at(double left, double top, double side) {
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(side),
               static_cast<int>(side));
}

}  // namespace

CardFace::CardFace(QWidget* parent)
    : QWidget(parent),
      main_(new CardImage(QStringLiteral("CardMain"), this)),
      left_(new CardImage(QStringLiteral("CardLeft"), this)),
      right_(new CardImage(QStringLiteral("CardRight"), this)),
      symbol_(new CardImage(QStringLiteral("CardSymbol"), this)),
      plate_(theme::text_colour(), theme::text_colour(), 0.0) {
  setObjectName(QStringLiteral("CardFace"));
  setAttribute(Qt::WA_NoSystemBackground);
}

void CardFace::set_card(const CardRecord& card_data, const DeckData& deck_data) {
  // The children repaint themselves, but the plate is painted by the face, so the face needs its
  // own update when the main image appears or goes away.
  const bool had_image = main_->texture().has_value();
  main_->set_texture(deck_data.get_card_texture(card_data.main));
  if (main_->texture().has_value() != had_image) update();
  left_->set_texture(deck_data.get_side_texture(card_data.left));
  right_->set_texture(deck_data.get_side_texture(card_data.right));
  const QString words = spoken_words::card(card_data);
  setAccessibleName(words);
  setToolTip(words);
}

void CardFace::set_class_icon(const platform::Texture& icon_texture) {
  symbol_->set_texture(icon_texture);
}

void CardFace::set_scale_y(double scale) {
  if (scale == scale_y_) return;
  scale_y_ = scale;
  // Moving the children does not redraw the plate, hence the update() that follows.
  lay_out_images();
  update();
}

const platform::Texture& CardFace::main_texture() const {
  return main_->texture();
}
const platform::Texture& CardFace::left_texture() const {
  return left_->texture();
}
const platform::Texture& CardFace::right_texture() const {
  return right_->texture();
}
const platform::Texture& CardFace::class_icon() const {
  return symbol_->texture();
}

// From the face's own rectangles, since a hidden face has not laid out its images yet.
std::vector<ImageRequest> CardFace::image_requests(const CardRecord& card_data,
                                                   const DeckData& deck_data) const {
  const ElementRects rects = element_rects();
  const qreal ratio = devicePixelRatioF();
  // The sizes are those of the unfolded face, so a flip in progress does not change what is
  // requested.
  return {{deck_data.get_card_texture(card_data.main), rects.main.size(), ratio},
          {deck_data.get_side_texture(card_data.left), rects.left.size(), ratio},
          {deck_data.get_side_texture(card_data.right), rects.right.size(), ratio}};
}

ImageRequest CardFace::class_icon_request(const platform::Texture& icon_texture) const {
  return {icon_texture, element_rects().symbol.size(), devicePixelRatioF()};
}

QSize CardFace::sizeHint() const {
  return QSize(140, static_cast<int>(140 / play::CARD_ASPECT));
}

void CardFace::resizeEvent(QResizeEvent*) {
  lay_out_images();
}

CardFace::ElementRects CardFace::element_rects() const {
  const double width = this->width();
  const double height = this->height();
  const double side = width * play::SIDE_ICON_WIDTH;
  const double side_top = height * play::SIDE_ICON_TOP;
  const double inset = width * play::SIDE_ICON_INSET;
  const double symbol = width * play::SYMBOL_WIDTH;
  const double symbol_inset = width * play::SYMBOL_INSET;
  // The right icon and the symbol are measured from the right edge: with width 200, inset 10 and
  // side 40, the right icon starts at 200 - 10 - 40 = 150.
  return {rect(), square_at(inset, side_top, side), square_at(width - inset - side, side_top, side),
          square_at(width - symbol_inset - symbol, symbol_inset, symbol)};
}

void CardFace::lay_out_images() {
  // All four images fold about the middle of the face rather than their own middles, so they move
  // as one card. On a face 200 high at scale 0.5, an image from 10 to 30 lands at 55 to 65.
  const int pivot = this->height() / 2;
  const ElementRects rects = element_rects();
  main_->place(rects.main, scale_y_, pivot);
  left_->place(rects.left, scale_y_, pivot);
  right_->place(rects.right, scale_y_, pivot);
  symbol_->place(rects.symbol, scale_y_, pivot);
}

// The blank card shows only where the card image is missing; the image is the whole card.
void CardFace::paintEvent(QPaintEvent*) {
  if (main_->texture()) return;
  // Uses the same fold and pivot as the images, so the plate keeps in step with the side icons
  // during a flip.
  const QRect card = CardImage::folded(rect(), scale_y_, height() / 2);
  QPainter painter(this);
  // Read again at each paint, so the plate does not keep the colours it was constructed with.
  plate_.set_colours(theme::text_colour(), theme::text_colour());
  plate_.paint(painter, card, size(), devicePixelRatioF());
}
