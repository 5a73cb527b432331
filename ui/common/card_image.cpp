/*
 * Draws one texture inside a widget whose geometry is squeezed vertically to show a card turning.
 * place() stores the unfolded size and the mirroring and sets the folded geometry; paintEvent()
 * fetches the pixmap for the unfolded size and lets the painter do the squeezing. The store is
 * thus asked for the same size at every stage of a flip.
 */
#include "ui/common/card_image.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/accessible_factory.h"
#include "ui/decoration_accessible.h"
#include "ui/image_store.h"

CardImage::CardImage(const QString& name, QWidget* parent) : QWidget(parent) {
  install_accessible_factory("CardImage", DecorationAccessible::make);
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void CardImage::set_texture(const platform::Texture& texture) {
  if (texture == texture_) return;
  texture_ = texture;
  update();
}

QRect CardImage::folded(const QRect& natural, double scale_y, int pivot_y) {
  // With pivot 100 and scale 0.5, a rectangle from 0 to 200 becomes 50 to 150. At -0.5 the two
  // edges come out swapped, which the min and max below put right.
  const double top = pivot_y + (natural.top() - pivot_y) * scale_y;
  // Adds the height instead of using QRect::bottom(), which lies one pixel short of the edge.
  const double bottom = pivot_y + (natural.top() + natural.height() - pivot_y) * scale_y;
  const int folded_top = static_cast<int>(std::lround(std::min(top, bottom)));
  const int folded_bottom = static_cast<int>(std::lround(std::max(top, bottom)));
  return QRect(natural.left(), folded_top, natural.width(), folded_bottom - folded_top);
}

void CardImage::place(const QRect& natural, double scale_y, int pivot_y) {
  const bool mirrored = scale_y < 0.0;
  const QRect target = folded(natural, scale_y, pivot_y);
  if (natural.size() == natural_size_ && mirrored == mirrored_ && target == geometry()) return;
  natural_size_ = natural.size();
  mirrored_ = mirrored;
  setGeometry(target);
  update();
}

ImageRequest CardImage::request_for(const platform::Texture& texture) const {
  return {texture, natural_size_, devicePixelRatioF()};
}

void CardImage::set_opacity(double opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  update();
}

void CardImage::paintEvent(QPaintEvent*) {
  // An edge-on image has height 0 and nothing to draw; the check for an empty natural size also
  // keeps the division below from dividing by zero.
  if (!texture_ || natural_size_.isEmpty() || height() == 0) return;
  const QPixmap pixmap = ImageStore::shared().image(request_for(texture_));
  if (pixmap.isNull()) return;
  // Measured in logical pixels, like natural_size_, so the centring holds at any device pixel
  // ratio.
  const QSizeF drawn = pixmap.deviceIndependentSize();
  const QPointF corner((natural_size_.width() - drawn.width()) / 2.0,
                       (natural_size_.height() - drawn.height()) / 2.0);
  QPainter painter(this);
  painter.setOpacity(opacity_);
  // Stretch the natural rectangle onto the folded one; the pixmap itself is never rescaled.
  const double fold = static_cast<double>(height()) / natural_size_.height();
  // Painter transforms act on a point in reverse order: it is centred on 0, scaled, then moved to
  // the widget's middle. With 200 folded to 100, y = 0 goes to -100, -50 and 0; mirrored, it ends
  // at 100.
  painter.translate(0.0, height() / 2.0);
  painter.scale(1.0, mirrored_ ? -fold : fold);
  painter.translate(0.0, -natural_size_.height() / 2.0);
  painter.drawPixmap(corner, pixmap);
}
