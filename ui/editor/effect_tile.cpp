/*
 * Paints one pressable choice as a rounded plate with a picture above a wrapped name. The setters
 * store what to show and ask for a repaint, and painting works out both areas afresh. Picture and
 * text sizes come from the line height of the tile's own font, so the size hint and the two areas
 * must change together.
 */
#include "ui/editor/effect_tile.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/common/play_constants.h"
#include "ui/control_keys.h"
#include "ui/image_store.h"
#include "ui/theme.h"

namespace {

// In lines of the tile's text, so the tiles grow with the text of the screen.
constexpr double PICTURE_LINES = 3.5;
constexpr double TILE_WIDTH_LINES = 6.0;
constexpr int NAME_LINES = 3;
// A long name is set smaller, down to this share of the text size, rather than cut.
constexpr double SMALLEST_NAME = 0.7;
constexpr double NAME_STEP = 0.1;
constexpr int NAME_FLAGS = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
constexpr int PADDING = 6;
constexpr int CORNER = 8;
constexpr int CHOSEN_BORDER = 3;

}  // namespace

EffectTile::EffectTile(bool card_shaped, QWidget* parent)
    : QAbstractButton(parent), card_shaped_(card_shaped) {
  setObjectName(QStringLiteral("EffectTile"));
  // Fixed both ways, so a layout keeps the tile at its size hint.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Tab, Enter and the arrows walk the grid as they walk every screen's controls.
  ControlKeys::attach(this);
}

void EffectTile::show_effect(int effect, const platform::Texture& picture, const QString& name) {
  effect_ = effect;
  picture_ = picture;
  setText(name);
  setAccessibleName(name);
  update();
}

void EffectTile::set_current(bool current) {
  current_ = current;
  //: Said of the tile of the effect the card being built has now
  setAccessibleDescription(current ? tr("On the card now") : QString());
  update();
}

int EffectTile::line_height() const {
  return fontMetrics().lineSpacing();
}

QSize EffectTile::sizeHint() const {
  const int line = line_height();
  // A line height of 20 gives 120 + 12 = 132 wide and 70 + 60 + 18 = 148 high. The three paddings
  // lie above the picture, between it and the name, and below the name.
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
  if (current_) painter.strokePath(plate, QPen(theme::accent_colour(), CHOSEN_BORDER));

  const QRect box = picture_box();
  const QPixmap picture = ImageStore::shared().image({picture_, box.size(), devicePixelRatioF()});
  if (!picture.isNull()) {
    const QSize shown = picture.deviceIndependentSize().toSize();
    // QRect::center() rounds down, and the 1 makes up for it: in a box 70 wide starting at 31 the
    // centre is 65, so a picture 70 wide starts at 65 - 35 + 1 = 31.
    painter.drawPixmap(QRect(QPoint(box.center().x() - shown.width() / 2 + 1,
                                    box.center().y() - shown.height() / 2 + 1),
                             shown),
                       picture);
  }
  painter.setPen(theme::text_colour());
  painter.setFont(name_font());
  painter.drawText(name_box(), NAME_FLAGS, text());
}

// The height counts lines of the tile's own font, not of the reduced one, so a smaller name gains
// room to wrap.
QRect EffectTile::name_box() const {
  return QRect(PADDING, picture_box().bottom() + PADDING, width() - 2 * PADDING,
               NAME_LINES * line_height());
}

bool EffectTile::name_fits(const QFont& font) const {
  return QFontMetrics(font).boundingRect(name_box(), NAME_FLAGS, text()).height() <=
         name_box().height();
}

QFont EffectTile::name_font() const {
  QFont shown = font();
  // Tries 1.0, 0.9, 0.8 and 0.7 of the text size and stops at the first that fits. If none does,
  // the smallest is kept and shows_whole_name() gives false.
  for (double share = 1.0; share >= SMALLEST_NAME; share -= NAME_STEP) {
    shown.setPointSizeF(font().pointSizeF() * share);
    if (name_fits(shown)) break;
  }
  return shown;
}

bool EffectTile::shows_whole_name() const {
  return name_fits(name_font());
}
