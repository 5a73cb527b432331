/*
 * Paints a picture that can be squashed vertically about a pivot and turned upside down, as a card
 * flip needs. place() sets the widget's geometry to the folded rectangle but remembers the natural
 * size; paintEvent() takes a pixmap scaled for that natural size and squashes it through the
 * painter's transform. A flip therefore changes geometry and transform without scaling the picture
 * again. Nothing is painted until there is both a texture and a non-empty natural size.
 */
#include "ui/play/card_image.h"

#include <QCache>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/accessible_factory.h"
#include "ui/image_cache.h"

namespace {

// Scaled pictures shared by every element, so an image is scaled once per size, not each time
// a discard face shows another card. Bounded, since every window size makes new ones.
constexpr int SCALED_CACHE_KILOBYTES = 64 * 1024;

QCache<QString, QPixmap>& scaled_cache() {
  static QCache<QString, QPixmap> cache(SCALED_CACHE_KILOBYTES);
  return cache;
}

// `texture` must hold a value, since the key is built from it; paintEvent() checks that before it
// gets here.
QPixmap scaled_image(const platform::Texture& texture, QSize size, qreal ratio) {
  const QString key = QStringLiteral("%1@%2x%3@%4")
                          .arg(QString::fromStdString(*texture))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(ratio);
  if (const QPixmap* found = scaled_cache().object(key)) return *found;
  const QPixmap source = ImageCache::get(texture);
  QPixmap scaled;
  if (!source.isNull()) {
    scaled = source.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
  }
  // The cost is four bytes a pixel, so 200 by 300 pixels count as 234 kilobytes. The floor of 1
  // gives tiny and null pixmaps a cost too.
  const qsizetype kilobytes = std::max<qsizetype>(1, scaled.width() * scaled.height() * 4 / 1024);
  // The cache owns the copy and deletes it at once if it costs more than the whole budget, so the
  // local pixmap is what gets returned.
  scaled_cache().insert(key, new QPixmap(scaled), kilobytes);
  return scaled;
}

}  // namespace

CardImage::CardImage(const QString& name, QWidget* parent) : QWidget(parent) {
  install_accessible_factory();
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void CardImage::set_texture(const platform::Texture& texture) {
  if (texture == texture_) return;
  texture_ = texture;
  scaled_ = QPixmap();
  // An invalid size never equals one that can be painted, so the next paint fetches the new
  // picture.
  scaled_for_ = QSize();
  update();
}

// A rectangle from 0 to 100 with pivot 50 and scale 0.5 becomes 25 to 75. Scale -0.5 swaps the two
// edges, and sorting them gives the same rectangle, so the sign is lost here and place() keeps it
// in `mirrored_`.
QRect CardImage::folded(const QRect& natural, double scale_y, int pivot_y) {
  const double top = pivot_y + (natural.top() - pivot_y) * scale_y;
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
  // A turn from 0.5 to -0.5 about the middle leaves the geometry as it was, so the repaint has to
  // be asked for.
  update();
}

// The widget's own copy holds for one natural size and pixel ratio; a change of either, such as a
// move to another screen, looks the picture up again.
const QPixmap& CardImage::scaled_pixmap() {
  const qreal ratio = devicePixelRatioF();
  if (scaled_for_ == natural_size_ && scaled_ratio_ == ratio) return scaled_;
  scaled_for_ = natural_size_;
  scaled_ratio_ = ratio;
  scaled_ = natural_size_.isEmpty() ? QPixmap() : scaled_image(texture_, natural_size_, ratio);
  return scaled_;
}

void CardImage::paintEvent(QPaintEvent*) {
  if (!texture_ || natural_size_.isEmpty() || height() == 0) return;
  const QPixmap& pixmap = scaled_pixmap();
  if (pixmap.isNull()) return;
  // Scaling keeps the aspect ratio, so the pixmap may be narrower or shorter than the natural
  // rectangle and is centred in it.
  const QSizeF drawn = pixmap.deviceIndependentSize();
  const QPointF corner((natural_size_.width() - drawn.width()) / 2.0,
                       (natural_size_.height() - drawn.height()) / 2.0);
  QPainter painter(this);
  // Stretch the natural rectangle onto the folded one; the pixmap itself is never rescaled.
  const double fold = static_cast<double>(height()) / natural_size_.height();
  // These act on the picture in reverse order: its middle moves to the origin, it is squashed or
  // mirrored there, then moved to the widget's middle. At half height, the top of a 100 pixel
  // picture goes from 0 to -50 to -25 to 0; mirrored, it ends at 50, the bottom edge.
  painter.translate(0.0, height() / 2.0);
  painter.scale(1.0, mirrored_ ? -fold : fold);
  painter.translate(0.0, -natural_size_.height() / 2.0);
  painter.drawPixmap(corner, pixmap);
}
