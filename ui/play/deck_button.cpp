/*
 * A button that stands for one deck: it paints its own rounded plate, and a child CardImage on top
 * shows the deck's symbol. set_deck() changes the name, symbol and accessible name together, and a
 * click reports the name held at that moment. The symbol lets mouse events through, so presses on
 * it reach the button.
 */
#include "ui/play/deck_button.h"

#include <QPainter>
#include <algorithm>

#include "model/char_data.h"
#include "ui/play/card_image.h"
#include "ui/play/play_constants.h"
#include "ui/theme.h"

DeckButton::DeckButton(QWidget* parent)
    : QAbstractButton(parent), symbol_(new CardImage(QStringLiteral("DeckSymbol"), this)) {
  setObjectName(QStringLiteral("DeckButton"));
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { emit icon_pressed(deck_name_); });
  // Gives the accessible name a value before the first set_deck(), from a deck name that is still
  // empty.
  name_after_deck();
}

void DeckButton::set_deck(const QString& in_name, const platform::Texture& texture) {
  deck_name_ = in_name;
  symbol_->set_texture(texture);
  name_after_deck();
}

void DeckButton::name_after_deck() {
  setAccessibleName(QString::fromStdString(CharData::display_name(deck_name_.toStdString())));
}

const platform::Texture& DeckButton::get_texture() const {
  return symbol_->texture();
}

QSize DeckButton::sizeHint() const {
  return QSize(theme::TOUCH_TARGET + 16, theme::TOUCH_TARGET + 16);
}

void DeckButton::resizeEvent(QResizeEvent*) {
  const int margin = static_cast<int>(std::min(width(), height()) * play::BUTTON_ICON_MARGIN);
  // Scale 1 leaves the rectangle unfolded, so the pivot has no effect.
  symbol_->place(rect().adjusted(margin, margin, -margin, -margin), 1.0, 0);
}

void DeckButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Lit while pressed as well as while checked, so a touch shows at once.
  const bool lit = isDown() || isChecked();
  const double radius = std::min(width(), height()) * 0.18;
  painter.setPen(QPen(lit ? theme::accent_colour() : theme::panel_colour().lighter(140), 2.0));
  painter.setBrush(lit ? theme::accent_colour().darker(160) : theme::panel_colour());
  // The inset of 1 keeps the border, 2 wide and centred on its path, inside the widget.
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}
