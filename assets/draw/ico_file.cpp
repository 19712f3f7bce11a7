// Builds the ICO container by hand: a directory, then per image a BMP header, palette,
// bottom-up 8-bit pixels and a 1-bit transparency mask.
#include "draw/ico_file.h"

#include <QBuffer>
#include <QDataStream>

namespace {

// Header_Size and Entry_Size must match the bytes Ico_File writes, 2+2+2 and 4×1+2×2+2×4, because
// the image offsets are computed from them.
constexpr int Header_Size = 6;
constexpr int Entry_Size = 16;
constexpr int Info_Size = 40;
constexpr int Palette_Entries = 256;

// Rounds a row up to whole 4-byte units, as bitmap rows require: 48 mask bits give (79 / 32) * 4 =
// 8 bytes, not 6.
int Row_Bytes(int bits) { return ((bits + 31) / 32) * 4; }

QByteArray Dib(const QImage& image) {
  QByteArray data;
  QDataStream out(&data, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  const int w = image.width();
  const int h = image.height();
  const int xor_row = Row_Bytes(w * 8);
  const int and_row = Row_Bytes(w);
  // The height is doubled because an icon's bitmap header counts the colour rows and the mask rows
  // together.
  out << quint32(Info_Size) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(8) << quint32(0)
      << quint32((xor_row + and_row) * h) << qint32(0) << qint32(0) << quint32(Palette_Entries)
      << quint32(0);
  const QList<QRgb> table = image.colorTable();
  for (int i = 0; i < Palette_Entries; ++i) {
    // Transparent entries are written as black: the mask keeps the background and the colour is
    // then XORed onto it, so any other value would tint it. Short tables are padded with black
    // too.
    const QRgb c = i < table.size() && qAlpha(table[i]) != 0 ? table[i] : qRgb(0, 0, 0);
    out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
  }
  const auto transparent = [&](int x, int y) { return qAlpha(table[image.pixelIndex(x, y)]) == 0; };
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < xor_row; ++x) {
      out << quint8(x < w ? image.pixelIndex(x, y) : 0);
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(and_row, '\0');
    for (int x = 0; x < w; ++x) {
      // The leftmost pixel is the highest bit, so x = 10 sets 0x20 in byte 1.
      if (transparent(x, y)) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    out.writeRawData(row.constData(), static_cast<int>(row.size()));
  }
  return data;
}

}  // namespace

QByteArray Ico_File(const QList<QImage>& images) {
  QList<QByteArray> dibs;
  for (const QImage& image : images) dibs.append(Dib(image));

  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16(0) << quint16(1) << quint16(images.size());
  // Image data starts right after the directory: with two images the first lies at 6 + 2 * 16 =
  // 38, and each later one follows the size before it.
  quint32 offset = Header_Size + Entry_Size * static_cast<quint32>(images.size());
  for (qsizetype i = 0; i < images.size(); ++i) {
    const QImage& image = images[i];
    // Width and height 256 are written as 0; colour count 0 means 256.
    out << quint8(image.width() & 0xff) << quint8(image.height() & 0xff) << quint8(0) << quint8(0)
        << quint16(1) << quint16(8) << quint32(dibs[i].size()) << offset;
    offset += static_cast<quint32>(dibs[i].size());
  }
  for (const QByteArray& dib : dibs)
    out.writeRawData(dib.constData(), static_cast<int>(dib.size()));
  return file;
}
