#include "ui/packed_image.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace {

// The last letter of the magic says how the pixels follow: P packed, R raw.
constexpr char MAGIC[3] = {'B', 'R', 'V'};
constexpr char PACKED = 'P';
constexpr char RAW = 'R';
constexpr int HEADER_BYTES = 12;
constexpr int COMPRESSION = 9;
// Small images are kept raw: reading them is a copy, where unpacking costs more than the disk
// space saved is worth. The halved roster and side icons, which start-up shows, are this small.
constexpr qsizetype MOST_RAW_BYTES = 64 * 1024;
constexpr QImage::Format FORMAT = QImage::Format_ARGB32_Premultiplied;
// Larger than any application image; guards the allocation against a damaged header.
constexpr quint32 MOST_PIXELS_A_SIDE = 8192;

}  // namespace

std::string PackedImage::twin_of(const std::string& name, bool halved) {
  return name + (halved ? ".half.brvp" : ".brvp");
}

bool PackedImage::write(const QImage& image, const QString& path) {
  const QImage pixels = image.convertToFormat(FORMAT);
  QByteArray header(HEADER_BYTES, '\0');
  std::memcpy(header.data(), MAGIC, sizeof MAGIC);
  const bool raw = pixels.sizeInBytes() <= MOST_RAW_BYTES;
  header[3] = raw ? RAW : PACKED;
  qToBigEndian<quint32>(static_cast<quint32>(pixels.width()), header.data() + 4);
  qToBigEndian<quint32>(static_cast<quint32>(pixels.height()), header.data() + 8);
  QByteArray rows;
  rows.reserve(pixels.width() * pixels.height() * 4);
  for (int y = 0; y < pixels.height(); ++y) {
    rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(header);
  file.write(raw ? rows : qCompress(rows, COMPRESSION));
  return file.commit();
}

namespace {

QSize size_in_header(const QByteArray& content) {
  if (content.size() < HEADER_BYTES || std::memcmp(content.constData(), MAGIC, sizeof MAGIC) != 0 ||
      (content[3] != PACKED && content[3] != RAW)) {
    return {};
  }
  const quint32 width = qFromBigEndian<quint32>(content.constData() + 4);
  const quint32 height = qFromBigEndian<quint32>(content.constData() + 8);
  if (width == 0 || height == 0 || width > MOST_PIXELS_A_SIDE || height > MOST_PIXELS_A_SIDE) {
    return {};
  }
  return QSize(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

QSize PackedImage::size(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return size_in_header(file.read(HEADER_BYTES));
}

// The image is made over the unpacked rows themselves, and raw rows are read straight into
// their place, so no second copy of the pixels exists while an image is loaded.
QImage PackedImage::read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray header = file.read(HEADER_BYTES);
  const QSize pixels = size_in_header(header);
  if (pixels.isEmpty()) return {};
  const qsizetype row_bytes = static_cast<qsizetype>(pixels.width()) * 4;
  const qsizetype pixel_bytes = row_bytes * pixels.height();
  auto* rows = new QByteArray;
  if (header[3] == RAW) {
    if (file.size() == HEADER_BYTES + pixel_bytes) {
      rows->resize(pixel_bytes);
      if (file.read(rows->data(), pixel_bytes) != pixel_bytes) rows->clear();
    }
  } else {
    *rows = qUncompress(file.readAll());
  }
  if (rows->size() != pixel_bytes) {
    delete rows;
    return {};
  }
  return QImage(
      reinterpret_cast<uchar*>(rows->data()), pixels.width(), pixels.height(), row_bytes, FORMAT,
      [](void* owned) { delete static_cast<QByteArray*>(owned); }, rows);
}
