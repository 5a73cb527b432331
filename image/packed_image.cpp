#include "image/packed_image.h"

#include <lz4.h>
#include <lz4hc.h>
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace {

// The last letter of the magic says how the pixels follow: L packed with LZ4, R raw. LZ4 unpacks
// a card image about six times quicker than zlib did, for files a fifth larger.
constexpr char MAGIC[3] = {'B', 'R', 'V'};
constexpr char PACKED = 'L';
constexpr char RAW = 'R';
constexpr int HEADER_BYTES = 12;
// Small images are kept raw: reading them is a copy, where unpacking costs more than the disk
// space saved is worth. The halved roster and side icons, which start-up shows, are this small.
constexpr qsizetype MOST_RAW_BYTES = 64 * 1024;
constexpr QImage::Format FORMAT = QImage::Format_ARGB32_Premultiplied;
// Larger than any application image; guards the allocation against a damaged header.
constexpr quint32 MOST_PIXELS_A_SIDE = 8192;
constexpr qsizetype MOST_LZ4_RATIO = 256;

QByteArray packed(const QByteArray& rows) {
  QByteArray out(LZ4_compressBound(static_cast<int>(rows.size())), '\0');
  const int size = LZ4_compress_HC(rows.constData(), out.data(), static_cast<int>(rows.size()),
                                   static_cast<int>(out.size()), LZ4HC_CLEVEL_MAX);
  out.resize(size);
  return out;
}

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
  file.write(raw ? rows : packed(rows));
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

// Whether a file's content after the header can hold the pixels its header claims, checked
// before the pixels' memory is taken, so a damaged header cannot ask for a huge allocation. LZ4
// never unpacks one byte into more than about 255.
bool content_fits(bool raw, qsizetype content_bytes, qsizetype pixel_bytes) {
  if (raw) return content_bytes == pixel_bytes;
  return content_bytes > 0 && content_bytes <= LZ4_compressBound(static_cast<int>(pixel_bytes)) &&
         pixel_bytes <= content_bytes * MOST_LZ4_RATIO;
}

}  // namespace

// The image is made over the unpacked rows themselves, and raw rows are read straight into
// their place, so no second copy of the pixels exists while an image is loaded. Unbuffered, the
// header and the rows are each one read.
QImage PackedImage::read(const QString& path, const std::function<bool(QSize)>& wanted) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
  const QByteArray header = file.read(HEADER_BYTES);
  const QSize pixels = size_in_header(header);
  if (pixels.isEmpty() || (wanted && !wanted(pixels))) return {};
  const qsizetype row_bytes = static_cast<qsizetype>(pixels.width()) * 4;
  const qsizetype pixel_bytes = row_bytes * pixels.height();
  const qsizetype content_bytes = file.size() - HEADER_BYTES;
  if (!content_fits(header[3] == RAW, content_bytes, pixel_bytes)) return {};
  auto* rows = new QByteArray(pixel_bytes, Qt::Uninitialized);
  bool whole = false;
  if (header[3] == RAW) {
    whole = file.read(rows->data(), pixel_bytes) == pixel_bytes;
  } else {
    const QByteArray content = file.read(content_bytes);
    whole = LZ4_decompress_safe(content.constData(), rows->data(), static_cast<int>(content.size()),
                                static_cast<int>(pixel_bytes)) == pixel_bytes;
  }
  if (!whole) {
    delete rows;
    return {};
  }
  return QImage(
      reinterpret_cast<uchar*>(rows->data()), pixels.width(), pixels.height(), row_bytes, FORMAT,
      [](void* owned) { delete static_cast<QByteArray*>(owned); }, rows);
}
