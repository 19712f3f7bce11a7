// The program's own pictures read straight from its resources, without Qt's image plugins.
#include "window/own_pictures.h"

#include <QResource>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Turns the bytes of a resource into a QImage. Read_Own_Picture fetches them and tries the 8-bit
// bitmap decoder, then the palette PNG decoder, then Qt's own loaders. Both decoders here accept
// one narrow form of their format and answer a null image for anything else, which is what passes
// the bytes on to the next attempt. They check sizes and offsets against the file before they read
// through the small byte readers, which check nothing themselves.
std::uint32_t Le32(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
std::uint16_t Le16(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}
// PNG stores its numbers with the high byte first, a bitmap with the low byte first, hence the two
// sets of readers.
std::uint32_t Be32(const QByteArray& b, qsizetype at) {
  return qFromBigEndian<std::uint32_t>(b.constData() + at);
}
// The cast matters where char is signed: a stored 0xC0 must come out as 192, not -64.
std::uint8_t Byte(const QByteArray& b, qsizetype at) { return static_cast<std::uint8_t>(b[at]); }

// The sizes above which the program's pictures never go; anything larger is not one of them.
constexpr std::int64_t Most_Side = 4096;

// Picks whichever of left (a), above (b) and above left (c) lies nearest to a + b - c; ties go to
// a, then b. For a = 50, b = 60, c = 52 the estimate is 58, the distances are 8, 2 and 6, and the
// answer is 60.
constexpr int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters of a PNG with one byte a pixel, in place; false on a bad filter.
bool Unfilter(QByteArray& rows, int width, int height) {
  // Each row is one filter byte followed by its pixels; row points past that byte, which is why
  // the filter is read at row[-1].
  const qsizetype stride = width + 1;
  auto* data = reinterpret_cast<std::uint8_t*>(rows.data());
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = data + y * stride + 1;
    const std::uint8_t* above = y > 0 ? data + (y - 1) * stride + 1 : nullptr;
    const int filter = row[-1];
    for (int x = 0; x < width; ++x) {
      // Neighbours outside the picture count as 0. The others must already be unfiltered, so the
      // work has to run from top to bottom and left to right.
      const int a = x > 0 ? row[x - 1] : 0, b = above ? above[x] : 0;
      const int c = above && x > 0 ? above[x - 1] : 0;
      int add = 0;
      switch (filter) {
        case 0:
          break;
        case 1:
          add = a;
          break;
        case 2:
          add = b;
          break;
        case 3:
          // The sum is taken as int, so it does not wrap before it is halved: 200 and 101 give
          // 150.
          add = (a + b) / 2;
          break;
        case 4:
          add = Paeth(a, b, c);
          break;
        default:
          return false;
      }
      // The addition wraps at 256, as the filters require: 200 + 100 becomes 44.
      row[x] = static_cast<std::uint8_t>(row[x] + add);
    }
  }
  return true;
}

}  // namespace

QImage Decode_Bitmap_8(const QByteArray& file) {
  // 54 bytes are the 14 of the file header and the 40 of the smallest info header accepted, so
  // every fixed field read below lies within the file.
  if (file.size() < 54 || !file.startsWith("BM")) return {};
  const std::uint32_t pixels_at = Le32(file, 10), header = Le32(file, 14);
  const auto width = static_cast<std::int32_t>(Le32(file, 18));
  const auto height = static_cast<std::int32_t>(Le32(file, 22));
  if (header < 40 || Le16(file, 26) != 1 || Le16(file, 28) != 8 || Le32(file, 30) != 0) return {};
  if (width <= 0 || width > Most_Side || height == 0 || std::abs(height) > Most_Side) return {};
  // A count of 0 stands for the full 256 entries of an 8-bit palette.
  const std::uint32_t colours = Le32(file, 46) == 0 ? 256 : Le32(file, 46);
  // The palette follows the info header, whose stated length may exceed 40.
  const qsizetype palette_at = 14 + static_cast<qsizetype>(header);
  // Rows are padded to a multiple of four bytes: a width of 5 takes 8.
  const qsizetype stride = (width + 3) / 4 * 4;
  const int rows = std::abs(height);
  if (colours > 256 || palette_at + static_cast<qsizetype>(colours) * 4 > file.size() ||
      static_cast<qsizetype>(pixels_at) + stride * rows > file.size()) {
    return {};
  }
  QRgb palette[256] = {};
  for (std::uint32_t i = 0; i < colours; ++i) {
    const qsizetype at = palette_at + static_cast<qsizetype>(i) * 4;
    // Entries are stored as blue, green, red and a fourth byte that is ignored.
    palette[i] = qRgb(Byte(file, at + 2), Byte(file, at + 1), Byte(file, at));
  }
  QImage image(width, rows, QImage::Format_RGB32);
  for (int y = 0; y < rows; ++y) {
    // Rows are stored from the bottom up unless the height is negative.
    const qsizetype row_at =
        static_cast<qsizetype>(pixels_at) + stride * (height > 0 ? rows - 1 - y : y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const auto* in = reinterpret_cast<const std::uint8_t*>(file.constData() + row_at);
    for (int x = 0; x < width; ++x) {
      // An index past the stored palette refuses the whole picture instead of showing a colour the
      // file never gave.
      if (in[x] >= colours) return {};
      out[x] = palette[in[x]];
    }
  }
  return image;
}

QImage Decode_Png_Palette(const QByteArray& file) {
  static constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
  if (file.size() < 8 || std::memcmp(file.constData(), Signature, 8) != 0) return {};
  // Held in 64 bits so that an unsigned size of 2^31 or more stays positive and fails the limit
  // check below.
  std::int64_t width = 0, height = 0;
  QRgb palette[256] = {};
  int colours = 0;
  QByteArray compressed;
  bool ended = false;
  for (qsizetype at = 8; !ended;) {
    // A chunk takes at least 12 bytes: length, type and checksum of four each. This also keeps the
    // subtraction in the length check from going negative.
    if (at + 12 > file.size()) return {};
    const std::uint32_t length = Be32(file, at);
    const QByteArray type = file.mid(at + 4, 4);
    const qsizetype data = at + 8;
    if (length > static_cast<std::uint64_t>(file.size() - data - 4)) return {};
    if (type == "IHDR") {
      // Accepted only as the first chunk, directly after the signature, so a second one is
      // refused.
      if (length != 13 || at != 8) return {};
      width = Be32(file, data), height = Be32(file, data + 4);
      // 8 bits, palette, deflate, standard filters, not interlaced.
      if (Byte(file, data + 8) != 8 || Byte(file, data + 9) != 3 || Byte(file, data + 10) != 0 ||
          Byte(file, data + 11) != 0 || Byte(file, data + 12) != 0) {
        return {};
      }
    } else if (type == "PLTE") {
      if (length % 3 != 0 || length > 768) return {};
      colours = static_cast<int>(length / 3);
      for (int i = 0; i < colours; ++i) {
        palette[i] = qRgb(Byte(file, data + i * 3), Byte(file, data + i * 3 + 1),
                          Byte(file, data + i * 3 + 2));
      }
    } else if (type == "tRNS") {
      // Transparency may cover fewer entries than the palette, and the rest stay opaque. Before
      // any palette, colours is 0 and a non-empty chunk is refused.
      if (static_cast<int>(length) > colours) return {};
      for (int i = 0; i < static_cast<int>(length); ++i) {
        palette[i] =
            qRgba(qRed(palette[i]), qGreen(palette[i]), qBlue(palette[i]), Byte(file, data + i));
      }
    } else if (type == "IDAT") {
      // The compressed stream may be split over several chunks and is joined in file order.
      compressed += file.mid(data, length);
    } else if (type == "IEND") {
      ended = true;
    } else if (type != "pHYs") {
      return {};  // anything else may change what the picture looks like
    }
    // Steps over the data and the four checksum bytes, which are not verified.
    at = data + length + 4;
  }
  if (width <= 0 || width > Most_Side || height <= 0 || height > Most_Side || colours == 0) {
    return {};
  }
  const auto w = static_cast<int>(width), h = static_cast<int>(height);
  // qUncompress takes the zlib stream after the expected size, big-endian.
  const qsizetype expected = static_cast<qsizetype>(w + 1) * h;
  QByteArray sized(4, '\0');
  qToBigEndian(static_cast<std::uint32_t>(expected), sized.data());
  QByteArray rows = qUncompress(sized + compressed);
  // Damaged data makes qUncompress return an empty array, so the size check catches that as well
  // as a wrong picture size.
  if (rows.size() != expected || !Unfilter(rows, w, h)) return {};
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Skips the filter byte at the head of each row: with w = 10, pixel 0 of row 2 is at 2 * 11
      // + 1 = 23.
      const int index = Byte(rows, static_cast<qsizetype>(y) * (w + 1) + 1 + x);
      if (index >= colours) return {};
      out[x] = palette[index];
    }
  }
  return image;
}

// Returns a null image when the resource does not exist or no decoder takes it.
QImage Read_Own_Picture(const char* path) {
  const QResource resource(QString::fromLatin1(path));
  if (!resource.isValid()) return {};
  // A picture stored uncompressed is read in place, without a copy.
  const QByteArray bytes =
      resource.compressionAlgorithm() == QResource::NoCompression
          ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                    static_cast<qsizetype>(resource.size()))
          : resource.uncompressedData();
  // The bytes may still point into the resource; the decoders copy the pixels into images of their
  // own, so the result does not depend on them.
  QImage image = Decode_Bitmap_8(bytes);
  if (image.isNull()) image = Decode_Png_Palette(bytes);
  if (image.isNull()) image = QImage::fromData(bytes);
  return image;
}
