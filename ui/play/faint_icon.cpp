/*
 * Paints a texture at reduced opacity in a centred square, asking the shared image store for it at
 * each paint.
 */
#include "ui/play/faint_icon.h"

#include <QPainter>

#include "ui/image_store.h"

namespace {

constexpr double OPACITY = 0.3;

}  // namespace

FaintIcon::FaintIcon(const QString& name, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FaintIcon::set_texture(const platform::Texture& texture) {
  texture_ = texture;
  update();
}

void FaintIcon::set_icon_side(int side) {
  icon_side_ = side;
  update();
}

void FaintIcon::paintEvent(QPaintEvent*) {
  // The side starts at 0, so nothing is painted until set_icon_side() gives a size.
  if (icon_side_ <= 0) return;
  const QPixmap image =
      ImageStore::shared().image({texture_, QSize(icon_side_, icon_side_), devicePixelRatioF()});
  // With no image to show, the label stays blank.
  if (image.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setOpacity(OPACITY);
  const QRect place((width() - icon_side_) / 2, (height() - icon_side_) / 2, icon_side_,
                    icon_side_);
  // Drawing into a rectangle fits the image to the square whatever its own size, hence the smooth
  // transform above.
  painter.drawPixmap(place, image);
}
