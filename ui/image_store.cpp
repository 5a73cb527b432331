#include "ui/image_store.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "image/packed_image.h"

namespace {

QString path_of(const std::string& name) {
  return QString::fromStdString(platform::Assets::path(name).string());
}

// The packed twin where the build wrote one, the halved twin when it is large enough for
// what `request` shows, else the image file itself.
QImage whole_image(const ImageRequest& request) {
  const std::string& name = *request.texture;
  QImage image =
      PackedImage::read(path_of(PackedImage::twin_of(name, true)), [&request](QSize halved) {
        const QSize shown = ImageStore::fitted_size(halved * 2, request.box, request.ratio);
        return halved.width() >= shown.width() && halved.height() >= shown.height();
      });
  const std::string twin = PackedImage::twin_of(name);
  if (image.isNull() && platform::Assets::exists(twin)) image = PackedImage::read(path_of(twin));
  if (image.isNull() && platform::Assets::exists(name)) image = QImageReader(path_of(name)).read();
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  return image;
}

// The store scales from the smallest twin still as large as the target, so nearly always by a
// factor between one and about two. There every target pixel lies on about two source pixels
// each way, and the painter's bilinear filter gives what area averaging would at a fraction of
// its cost (a third of start-up's decoding); larger steps down need the area average.
constexpr double MOST_BILINEAR_STEP = 2.2;

QImage scaled(const QImage& whole, QSize target) {
  const bool small_step = whole.width() <= MOST_BILINEAR_STEP * target.width() &&
                          whole.height() <= MOST_BILINEAR_STEP * target.height();
  if (!small_step || target.width() > whole.width() || target.height() > whole.height())
    return whole.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage image(target, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRect(QPoint(0, 0), target), whole);
  return image;
}

}  // namespace

ImageStore::ImageStore(qsizetype budget_bytes) : budget_(budget_bytes) {}

ImageStore& ImageStore::shared() {
  static ImageStore store;
  return store;
}

QSize ImageStore::fitted_size(QSize natural, QSize box, qreal ratio) {
  if (natural.isEmpty() || box.isEmpty()) return {};
  return natural.scaled(box * ratio, Qt::KeepAspectRatio);
}

QPixmap ImageStore::image(const ImageRequest& request) {
  if (!request.texture || request.box.isEmpty()) return {};
  const QString key = key_of(request);
  if (const Entry* held = find(key)) return held->pixmap;
  return decode(key, request).pixmap;
}

bool ImageStore::prepare(const ImageRequest& request) {
  if (!request.texture || request.box.isEmpty()) return false;
  const QString key = key_of(request);
  if (find(key)) return false;
  decode(key, request);
  return true;
}

bool ImageStore::holds(const ImageRequest& request) const {
  return request.texture && entries_.contains(key_of(request));
}

bool ImageStore::can_read(const std::string& name) const {
  return platform::Assets::exists(PackedImage::twin_of(name)) ||
         (platform::Assets::exists(name) && QImageReader(path_of(name)).canRead());
}

void ImageStore::set_budget(qsizetype budget_bytes) {
  budget_ = budget_bytes;
  drop_beyond_budget();
}

void ImageStore::clear() {
  entries_.clear();
  order_.clear();
  bytes_held_ = 0;
}

QString ImageStore::key_of(const ImageRequest& request) {
  const QSize pixels = request.box * request.ratio;
  // The whole path, so images of the same name from another asset folder never mix.
  return QStringLiteral("%1@%2x%3")
      .arg(path_of(*request.texture))
      .arg(pixels.width())
      .arg(pixels.height());
}

const ImageStore::Entry* ImageStore::find(const QString& key) {
  const auto found = entries_.constFind(key);
  if (found == entries_.constEnd()) return nullptr;
  order_.splice(order_.begin(), order_, *found);
  return &order_.front();
}

// Scaled from the whole image, as smooth scaling gives the same pixels the views showed when
// they scaled the images themselves; only the scaled copy is kept. (A reader told to scale
// while decoding was slower, and its PNG path gives slightly different pixels.)
const ImageStore::Entry& ImageStore::decode(const QString& key, const ImageRequest& request) {
  ++decode_count_;
  const QImage whole = whole_image(request);
  const QSize target = fitted_size(whole.size(), request.box, request.ratio);
  Entry entry{key, QPixmap(), 0};
  if (!target.isEmpty()) {
    entry.pixmap = QPixmap::fromImage(target == whole.size() ? whole : scaled(whole, target));
    entry.pixmap.setDevicePixelRatio(request.ratio);
    entry.bytes = static_cast<qsizetype>(entry.pixmap.width()) * entry.pixmap.height() *
                  entry.pixmap.depth() / 8;
  }
  order_.push_front(std::move(entry));
  entries_.insert(key, order_.begin());
  bytes_held_ += order_.front().bytes;
  drop_beyond_budget();
  return order_.front();
}

// The newest image stays even when it alone is over the budget: its view is about to paint it.
void ImageStore::drop_beyond_budget() {
  while (bytes_held_ > budget_ && order_.size() > 1) {
    bytes_held_ -= order_.back().bytes;
    entries_.remove(order_.back().key);
    order_.pop_back();
  }
}
