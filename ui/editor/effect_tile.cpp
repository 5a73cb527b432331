#include "ui/editor/effect_tile.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/image_store.h"
#include "ui/play/play_constants.h"
#include "ui/theme.h"

namespace {

// In lines of the tile's text, so the tiles grow with the text of the screen.
constexpr double PICTURE_LINES = 4.5;
constexpr double TILE_WIDTH_LINES = 6.5;
constexpr int NAME_LINES = 2;
constexpr int PADDING = 6;
constexpr int CORNER = 8;
constexpr int CHOSEN_BORDER = 3;

}  // namespace

EffectTile::EffectTile(bool card_shaped, QWidget* parent)
    : QAbstractButton(parent), card_shaped_(card_shaped) {
  setObjectName(QStringLiteral("EffectTile"));
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void EffectTile::show_effect(int effect, const platform::Texture& picture, const QString& name) {
  effect_ = effect;
  picture_ = picture;
  setText(name);
  setAccessibleName(name);
  update();
}

int EffectTile::line_height() const {
  return fontMetrics().lineSpacing();
}

QSize EffectTile::sizeHint() const {
  const int line = line_height();
  return QSize(qRound(line * TILE_WIDTH_LINES) + 2 * PADDING,
               qRound(line * PICTURE_LINES) + NAME_LINES * line + 3 * PADDING);
}

QRect EffectTile::picture_box() const {
  const int height = qRound(line_height() * PICTURE_LINES);
  const int width = card_shaped_ ? qRound(height * play::CARD_ASPECT) : height;
  return QRect((this->width() - width) / 2, PADDING, width, height);
}

void EffectTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath plate;
  plate.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), CORNER, CORNER);
  painter.fillPath(plate, isDown() ? theme::accent_colour().darker() : theme::panel_colour());
  if (isChecked()) painter.strokePath(plate, QPen(theme::accent_colour(), CHOSEN_BORDER));

  const QRect box = picture_box();
  const QPixmap picture = ImageStore::shared().image({picture_, box.size(), devicePixelRatioF()});
  if (!picture.isNull()) {
    const QSize shown = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(QPoint(box.center().x() - shown.width() / 2 + 1,
                                    box.center().y() - shown.height() / 2 + 1),
                             shown),
                       picture);
  }
  painter.setPen(theme::text_colour());
  const QRect name_box(PADDING, box.bottom() + PADDING, width() - 2 * PADDING,
                       NAME_LINES * line_height());
  painter.drawText(name_box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}
