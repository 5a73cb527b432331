#include "ui/play/card_back.h"

#include <QPainter>

#include "ui/common/card_image.h"
#include "ui/common/card_plate.h"
#include "ui/common/play_constants.h"
#include "ui/theme.h"

namespace {

// The deck pile and the card under way are backs of one size, so one drawing of the plate
// serves both, and the first flip only paints it.
CardPlate& back_plate() {
  static CardPlate plate(theme::accent_colour(), theme::panel_colour().darker(130),
                         play::BACK_RIM_WIDTH);
  plate.set_colours(theme::accent_colour(), theme::panel_colour().darker(130));
  return plate;
}

}  // namespace

CardBack::CardBack(QWidget* parent)
    : QWidget(parent), icon_(new CardImage(QStringLiteral("DeckIcon"), this)) {
  setObjectName(QStringLiteral("CardBack"));
  setAttribute(Qt::WA_NoSystemBackground);
}

void CardBack::set_deck_icon(const platform::Texture& icon_texture) {
  icon_->set_texture(icon_texture);
}

const platform::Texture& CardBack::get_deck_icon() const {
  return icon_->texture();
}

// From the back's own rectangle, since a hidden back has not laid out its icon yet.
ImageRequest CardBack::icon_request(const platform::Texture& icon_texture) const {
  return {icon_texture, icon_rect().size(), devicePixelRatioF()};
}

void CardBack::set_scale_y(double scale) {
  if (scale == scale_y_) return;
  scale_y_ = scale;
  lay_out_icon();
  update();
}

void CardBack::set_dimmed(bool dimmed) {
  if (dimmed == dimmed_) return;
  dimmed_ = dimmed;
  icon_->set_opacity(dimmed ? play::EMPTY_PILE_OPACITY : 1.0);
  update();
}

QSize CardBack::sizeHint() const {
  return QSize(140, static_cast<int>(140 / play::CARD_ASPECT));
}

void CardBack::resizeEvent(QResizeEvent*) {
  lay_out_icon();
}

QRect CardBack::icon_rect() const {
  const int side = static_cast<int>(width() * play::BACK_ICON_WIDTH);
  return QRect((width() - side) / 2, (height() - side) / 2, side, side);
}

void CardBack::lay_out_icon() {
  icon_->place(icon_rect(), scale_y_, height() / 2);
}

void CardBack::paintEvent(QPaintEvent*) {
  const QRect card = CardImage::folded(rect(), scale_y_, height() / 2);
  QPainter painter(this);
  if (dimmed_) painter.setOpacity(play::EMPTY_PILE_OPACITY);
  back_plate().paint(painter, card, size(), devicePixelRatioF());
}
