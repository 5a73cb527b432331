#include "ui/common/deck_button.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <deque>

#include "ui/common/card_image.h"
#include "ui/common/play_constants.h"
#include "ui/deck_names.h"
#include "ui/theme.h"

namespace {

double radius_for(QSizeF size) {
  return std::min(size.width(), size.height()) * 0.18;
}

// The plate of a deck button at rest. Every one in a row looks the same, and stroking a rounded
// outline costs ten copies of it: the bar of ten decks drew ten at start-up. So each look is drawn
// once per size and then copied; the few sizes and looks in use are kept.
const QPixmap& resting_plate(QSize size, qreal ratio, bool lit) {
  struct Drawn {
    QSize size;
    qreal ratio;
    bool lit;
    const ThemeColours* look;
    QPixmap picture;
  };
  constexpr std::size_t KEPT = 8;
  static std::deque<Drawn> drawn;
  for (const Drawn& plate : drawn) {
    if (plate.size == size && plate.ratio == ratio && plate.lit == lit &&
        plate.look == &theme::colours())
      return plate.picture;
  }
  QPixmap picture(size * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF plate = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
  const double radius = radius_for(size);
  painter.setPen(QPen(lit ? theme::accent_colour() : QColor(theme::colours().rest_rim), 2.0));
  painter.setBrush(lit ? theme::accent_colour().darker(160) : theme::panel_colour());
  painter.drawRoundedRect(plate, radius, radius);
  painter.end();
  if (drawn.size() == KEPT) drawn.pop_back();
  drawn.push_front({size, ratio, lit, &theme::colours(), std::move(picture)});
  return drawn.front().picture;
}

}  // namespace

DeckButton::DeckButton(QWidget* parent)
    : QAbstractButton(parent), symbol_(new CardImage(QStringLiteral("DeckSymbol"), this)) {
  setObjectName(QStringLiteral("DeckButton"));
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { emit icon_pressed(deck_name_); });
  name_after_deck();
}

void DeckButton::set_deck(const QString& in_name, const platform::Texture& texture) {
  deck_name_ = in_name;
  symbol_->set_texture(texture);
  name_after_deck();
}

void DeckButton::name_after_deck() {
  const QString shown = display_name_of(deck_name_);
  setAccessibleName(active_ ? tr("%1, active").arg(shown) : shown);
}

const platform::Texture& DeckButton::get_texture() const {
  return symbol_->texture();
}

QSize DeckButton::sizeHint() const {
  return QSize(theme::TOUCH_TARGET + 16, theme::TOUCH_TARGET + 16);
}

void DeckButton::set_active(bool active) {
  if (active == active_) return;
  active_ = active;
  setAccessibleDescription(active ? tr("The active deck") : tr("Makes this deck active"));
  name_after_deck();
  place_symbol();
  update();
}

void DeckButton::resizeEvent(QResizeEvent*) {
  place_symbol();
}

// The plate of the active deck stands raised by its shadow's depth; the icon rises with it.
void DeckButton::place_symbol() {
  const int side = std::min(width(), height());
  const int margin = static_cast<int>(side * play::BUTTON_ICON_MARGIN);
  const int lift = active_ ? static_cast<int>(side * play::BUTTON_RAISE) : 0;
  symbol_->place(rect().adjusted(margin, margin, -margin, -margin - lift), 1.0, 0);
}

void DeckButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!active_) {
    painter.drawPixmap(
        0, 0,
        resting_plate(size(), painter.device()->devicePixelRatioF(), isDown() || isChecked()));
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = std::min(width(), height());
  const double radius = radius_for(size());
  const QRectF plate = QRectF(rect()).adjusted(1, 1, -1, -1);
  const double lift = side * play::BUTTON_RAISE;
  const double frame = std::max(3.0, side * play::BUTTON_ACTIVE_FRAME);
  const QRectF raised = plate.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2 - lift);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 190));
  painter.drawRoundedRect(raised.translated(0, lift), radius, radius);
  painter.setPen(QPen(theme::accent_colour(), frame));
  painter.setBrush(theme::panel_colour().lighter(isDown() ? 120 : 150));
  painter.drawRoundedRect(raised, radius, radius);
  // A notch under the plate points at it from the bottom edge.
  const double notch = side * 0.11;
  const QPointF tip(plate.center().x(), plate.bottom() - notch);
  painter.setPen(QPen(theme::table_colour(), 1.5));
  painter.setBrush(theme::text_colour());
  painter.drawPolygon(QPolygonF({tip, tip + QPointF(-notch, notch), tip + QPointF(notch, notch)}));
}
