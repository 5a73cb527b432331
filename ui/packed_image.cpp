#include "ui/packed_image.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace {

constexpr char MAGIC[4] = {'B', 'R', 'V', 'P'};
constexpr int HEADER_BYTES = 12;
constexpr int COMPRESSION = 9;
constexpr QImage::Format FORMAT = QImage::Format_ARGB32_Premultiplied;
// Larger than any application image; guards the allocation against a damaged header.
constexpr quint32 MOST_PIXELS_A_SIDE = 8192;

}  // namespace

std::string PackedImage::twin_of(const std::string& name) {
  return name + ".brvp";
}

bool PackedImage::write(const QImage& image, const QString& path) {
  const QImage pixels = image.convertToFormat(FORMAT);
  QByteArray header(HEADER_BYTES, '\0');
  std::memcpy(header.data(), MAGIC, sizeof MAGIC);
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
  file.write(qCompress(rows, COMPRESSION));
  return file.commit();
}

QImage PackedImage::read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray content = file.readAll();
  if (content.size() < HEADER_BYTES || std::memcmp(content.constData(), MAGIC, sizeof MAGIC) != 0) {
    return {};
  }
  const quint32 width = qFromBigEndian<quint32>(content.constData() + 4);
  const quint32 height = qFromBigEndian<quint32>(content.constData() + 8);
  if (width == 0 || height == 0 || width > MOST_PIXELS_A_SIDE || height > MOST_PIXELS_A_SIDE) {
    return {};
  }
  const QByteArray rows = qUncompress(content.sliced(HEADER_BYTES));
  const qsizetype row_bytes = static_cast<qsizetype>(width) * 4;
  if (rows.size() != row_bytes * height) return {};
  QImage image(static_cast<int>(width), static_cast<int>(height), FORMAT);
  if (image.isNull()) return {};
  for (quint32 y = 0; y < height; ++y) {
    std::memcpy(image.scanLine(static_cast<int>(y)), rows.constData() + row_bytes * y, row_bytes);
  }
  return image;
}
