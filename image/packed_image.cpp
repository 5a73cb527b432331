#include "image/packed_image.h"

#include <lz4.h>
#include <lz4hc.h>
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QSysInfo>
#include <QtEndian>
#include <cstring>

#include "platform/assets.h"

namespace {

// The layout, the same on every host, so one folder of images serves every architecture:
//   bytes 0-3   "BRVP"
//   byte  4     the layout's version, 1
//   byte  5     'L' pixels packed with LZ4, 'R' raw
//   bytes 6-7   zero
//   bytes 8-11  width, 12-15 height: unsigned, little-endian
//   then the rows top to bottom, each pixel a little-endian 32-bit premultiplied ARGB word
//   (so the bytes blue, green, red, alpha), as QImage holds them on a little-endian host.
// LZ4 unpacks a card image about six times quicker than zlib did, for files a fifth larger.
constexpr char MAGIC[4] = {'B', 'R', 'V', 'P'};
constexpr char LAYOUT_VERSION = 1;
constexpr int KIND_BYTE = 5;
constexpr char PACKED = 'L';
constexpr char RAW = 'R';
constexpr int WIDTH_AT = 8;
constexpr int HEIGHT_AT = 12;
constexpr int HEADER_BYTES = 16;
// Only tiny images are kept raw, where unpacking would cost more than the bytes saved. Kept raw
// up to 64 KiB, the halved roster and side icons took 7 MB of the 26 MB installed; packed, they
// take a fraction, and unpacking 64 KiB costs some tens of microseconds.
constexpr qsizetype MOST_RAW_BYTES = 4 * 1024;
constexpr QImage::Format FORMAT = QImage::Format_ARGB32_Premultiplied;
// Larger than any application image; guards the allocation against a damaged header.
constexpr quint32 MOST_PIXELS_A_SIDE = 8192;
constexpr qsizetype MOST_LZ4_RATIO = 256;

// On a little-endian host the words are in file order already, and these are plain copies.
void pixels_to_file_order(const uchar* from, qsizetype pixels, char* to) {
  qToLittleEndian<quint32>(from, pixels, to);
}

void pixels_to_host_order(char* pixels, qsizetype count) {
  if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
    qFromLittleEndian<quint32>(pixels, count, pixels);
}

QByteArray packed(const QByteArray& rows) {
  QByteArray out(LZ4_compressBound(static_cast<int>(rows.size())), '\0');
  const int size = LZ4_compress_HC(rows.constData(), out.data(), static_cast<int>(rows.size()),
                                   static_cast<int>(out.size()), LZ4HC_CLEVEL_MAX);
  out.resize(size);
  return out;
}

}  // namespace

std::string PackedImage::twin_of(const std::string& name, bool halved) {
  return name + std::string(halved ? platform::Assets::HALVED_PACKED_SUFFIX
                                   : platform::Assets::PACKED_SUFFIX);
}

bool PackedImage::write(const QImage& image, const QString& path) {
  const QImage pixels = image.convertToFormat(FORMAT);
  QByteArray header(HEADER_BYTES, '\0');
  std::memcpy(header.data(), MAGIC, sizeof MAGIC);
  header[4] = LAYOUT_VERSION;
  const bool raw = pixels.sizeInBytes() <= MOST_RAW_BYTES;
  header[KIND_BYTE] = raw ? RAW : PACKED;
  qToLittleEndian<quint32>(static_cast<quint32>(pixels.width()), header.data() + WIDTH_AT);
  qToLittleEndian<quint32>(static_cast<quint32>(pixels.height()), header.data() + HEIGHT_AT);
  const qsizetype row_bytes = static_cast<qsizetype>(pixels.width()) * 4;
  QByteArray rows(row_bytes * pixels.height(), Qt::Uninitialized);
  for (int y = 0; y < pixels.height(); ++y)
    pixels_to_file_order(pixels.constScanLine(y), pixels.width(), rows.data() + y * row_bytes);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(header);
  file.write(raw ? rows : packed(rows));
  return file.commit();
}

namespace {

QSize size_in_header(const QByteArray& content) {
  if (content.size() < HEADER_BYTES || std::memcmp(content.constData(), MAGIC, sizeof MAGIC) != 0 ||
      content[4] != LAYOUT_VERSION || (content[KIND_BYTE] != PACKED && content[KIND_BYTE] != RAW)) {
    return {};
  }
  const quint32 width = qFromLittleEndian<quint32>(content.constData() + WIDTH_AT);
  const quint32 height = qFromLittleEndian<quint32>(content.constData() + HEIGHT_AT);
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
  const bool raw = header[KIND_BYTE] == RAW;
  if (!content_fits(raw, content_bytes, pixel_bytes)) return {};
  auto* rows = new QByteArray(pixel_bytes, Qt::Uninitialized);
  bool whole = false;
  if (raw) {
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
  pixels_to_host_order(rows->data(), pixels.width() * pixels.height());
  return QImage(
      reinterpret_cast<uchar*>(rows->data()), pixels.width(), pixels.height(), row_bytes, FORMAT,
      [](void* owned) { delete static_cast<QByteArray*>(owned); }, rows);
}
