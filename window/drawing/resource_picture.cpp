// The program's own pictures, read from its resources by Qt's reader for the format each is
// stored in.
#include "window/drawing/resource_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <cstdint>

namespace {

// Qt's bitmap reader stops at the end of a short file and still returns the whole picture, its
// last rows never written; the file's header holds its own length, which a cut file lacks.
QString Bitmap_Length_Fault(const QByteArray& bytes) {
  constexpr qsizetype Length_At = 2, Header_Length = 14;
  if (bytes.size() < Header_Length || !bytes.startsWith("BM")) return {};
  const auto length = qFromLittleEndian<std::uint32_t>(bytes.constData() + Length_At);
  if (length == static_cast<std::uint64_t>(bytes.size())) return {};
  return QStringLiteral("%1 bytes of the %2 its header gives").arg(bytes.size()).arg(length);
}

QByteArray Format_Of(const QByteArray& path) { return path.mid(path.lastIndexOf('.') + 1); }

}  // namespace

QImage Read_Picture(const QByteArray& bytes, const char* format, QString& fault) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) {
    fault = reader.errorString();
    return {};
  }
  fault = qstrcmp(format, "bmp") == 0 ? Bitmap_Length_Fault(bytes) : QString();
  return fault.isEmpty() ? image : QImage();
}

QImage Resource_Picture(const char* path) {
  const QResource resource(QString::fromLatin1(path));
  if (!resource.isValid()) qFatal("Pairmind stops: its picture %s is missing", path);
  // A picture stored uncompressed is read in place, without a copy.
  const QByteArray bytes =
      resource.compressionAlgorithm() == QResource::NoCompression
          ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                    static_cast<qsizetype>(resource.size()))
          : resource.uncompressedData();
  return Resource_Picture(path, bytes);
}

QImage Resource_Picture(const char* path, const QByteArray& bytes) {
  QString fault;
  const QImage image = Read_Picture(bytes, Format_Of(path).constData(), fault);
  if (image.isNull()) {
    qFatal("Pairmind stops: its picture %s is damaged (%s)", path, qPrintable(fault));
  }
  return image;
}
