#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <list>

#include "platform/assets.h"

// One application image as a view shows it: fitted into `box` (logical pixels, keeping the
// image's aspect) on a screen of `ratio` device pixels per logical pixel.
struct ImageRequest {
  platform::Texture texture;
  QSize box;
  qreal ratio = 1.0;

  bool operator==(const ImageRequest&) const = default;
};

// Every decoded application image of the UI lives here, and only here: each decoded once,
// straight to the size it is shown at, and kept while the bytes held stay within a budget, the
// least recently used dropped first. Views ask for an image each time they paint, so a dropped
// image costs a decode only when it is shown again, and nothing keeps a second copy alive.
class ImageStore {
 public:
  // Room for every card of the active deck decoded ahead on a 1280x800 window (about 6 MiB)
  // and what another screen shows meanwhile, such as the builder's large card.
  static constexpr qsizetype DEFAULT_BUDGET_BYTES = 12 * 1024 * 1024;

  explicit ImageStore(qsizetype budget_bytes = DEFAULT_BUDGET_BYTES);

  // The store the whole UI shares.
  static ImageStore& shared();

  // The image, decoded now if it is not held; a null pixmap for no texture, an empty box or an
  // image that cannot be read (which is remembered, so a missing file is looked for once).
  QPixmap image(const ImageRequest& request);
  // Decodes the image unless it is held; true when that took a decode.
  bool prepare(const ImageRequest& request);
  bool holds(const ImageRequest& request) const;
  // Whether the named image exists and can be decoded, without decoding it.
  bool can_read(const std::string& name) const;

  qsizetype budget() const { return budget_; }
  void set_budget(qsizetype budget_bytes);
  qsizetype bytes_held() const { return bytes_held_; }
  int image_count() const { return static_cast<int>(entries_.size()); }
  // Decodes since the store was made; the tests and benchmarks prove with it that a frame
  // decoded nothing.
  long long decode_count() const { return decode_count_; }
  void clear();

  // The device-pixel size an image of `natural` size takes when fitted into `box` at `ratio`.
  static QSize fitted_size(QSize natural, QSize box, qreal ratio);

 private:
  struct Entry {
    QString key;
    QPixmap pixmap;
    qsizetype bytes = 0;
  };
  using Order = std::list<Entry>;

  static QString key_of(const ImageRequest& request);
  const Entry* find(const QString& key);
  const Entry& decode(const QString& key, const ImageRequest& request);
  void drop_beyond_budget();

  qsizetype budget_;
  qsizetype bytes_held_ = 0;
  long long decode_count_ = 0;
  // Most recently used first.
  Order order_;
  QHash<QString, Order::iterator> entries_;
};
