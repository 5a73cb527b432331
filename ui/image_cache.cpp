/*
 * Looks an image up by texture name in one table kept for the whole run and loads it on a miss; a
 * failed load is kept too, so it is not tried again.
 */
#include "ui/image_cache.h"

#include <QHash>
#include <QString>

namespace {

QHash<QString, QPixmap>& cache() {
  static QHash<QString, QPixmap> images;
  return images;
}

}  // namespace

QPixmap ImageCache::get(const platform::Texture& texture) {
  if (!texture) return {};
  const QString name = QString::fromStdString(*texture);
  auto found = cache().constFind(name);
  if (found != cache().constEnd()) return *found;
  QPixmap image(QString::fromStdString(platform::Assets::path(*texture).string()));
  cache().insert(name, image);
  return image;
}
