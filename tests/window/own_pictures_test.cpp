// The program's own picture reader gives exactly the pixels of Qt's readers, and refuses the rest.
#include "window/own_pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <random>

namespace {

QByteArray Resource(const char* path) {
  QFile file(QString::fromLatin1(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  return file.readAll();
}

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(QImageWriter(&buffer, format).write(image));
  return bytes;
}

// An odd-sized palette picture with transparent entries and noise, so that every row filter of
// the PNG writer and the padding of bitmap rows come up.
QImage Noisy_Palette_Image() {
  std::mt19937 random(3);
  QImage image(37, 23, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 200; ++i) table.append(qRgba(i, 255 - i, (i * 7) % 256, i < 5 ? 0 : 255));
  image.setColorTable(table);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, static_cast<uint>(y % 3 == 0 ? x / 4 % 200 : random() % 200));
    }
  }
  return image;
}

void Expect_Same_Pixels(const QImage& ours, const QImage& qts) {
  ASSERT_FALSE(ours.isNull());
  ASSERT_EQ(ours.size(), qts.size());
  const QImage a = ours.convertToFormat(QImage::Format_ARGB32);
  const QImage b = qts.convertToFormat(QImage::Format_ARGB32);
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
}

// The files are made when a test runs: the resources are not there yet while the program's
// statics are set up.
using Maker = QByteArray (*)();

QByteArray Sheet() { return Resource(":/assets/cards.bmp"); }
QByteArray Icon16() { return Resource(":/assets/icon16.png"); }
QByteArray Icon32() { return Resource(":/assets/icon32.png"); }
QByteArray Noisy_Bitmap() { return Encoded(Noisy_Palette_Image(), "BMP"); }
QByteArray Noisy_Png() { return Encoded(Noisy_Palette_Image(), "PNG"); }

struct Kind {
  const char* name;
  Maker bytes;
  bool bitmap;  // else a PNG
};

class OwnPictures : public ::testing::TestWithParam<Kind> {};

TEST_P(OwnPictures, DecodedHereWithQtsPixels) {
  const Kind& k = GetParam();
  const QByteArray bytes = k.bytes();
  const QImage ours = k.bitmap ? Decode_Bitmap_8(bytes) : Decode_Png_Palette(bytes);
  Expect_Same_Pixels(ours, QImage::fromData(bytes));
}

INSTANTIATE_TEST_SUITE_P(Files, OwnPictures,
                         ::testing::Values(Kind{"CardSheet", Sheet, true},
                                           Kind{"Icon16", Icon16, false},
                                           Kind{"Icon32", Icon32, false},
                                           Kind{"NoisyBitmap", Noisy_Bitmap, true},
                                           Kind{"NoisyPng", Noisy_Png, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(OwnPictures, TheProgramsPicturesReadAsBeforeAtTheirPaths) {
  for (const char* path : {":/assets/cards.bmp", ":/assets/icon16.png", ":/assets/icon32.png"}) {
    SCOPED_TRACE(path);
    Expect_Same_Pixels(Read_Own_Picture(path), QImage(QString::fromLatin1(path)));
  }
}

QByteArray Corrupted(QByteArray bytes, qsizetype at, char value) {
  bytes[at] = value;
  return bytes;
}

struct Refused {
  const char* name;
  Maker bytes;
};

class OwnPicturesRefuse : public ::testing::TestWithParam<Refused> {};

// Files these readers do not know come back null, so that Qt's readers take them instead.
TEST_P(OwnPicturesRefuse, WhatTheyDoNotKnow) {
  const QByteArray bytes = GetParam().bytes();
  EXPECT_TRUE(Decode_Bitmap_8(bytes).isNull());
  EXPECT_TRUE(Decode_Png_Palette(bytes).isNull());
}

QByteArray Empty() { return {}; }
QByteArray Truncated_Bitmap() { return Sheet().left(Sheet().size() / 2); }
QByteArray Truncated_Png() { return Icon16().left(Icon16().size() - 30); }
QByteArray True_Colour_Bitmap() { return Encoded(QImage(5, 3, QImage::Format_RGB32), "BMP"); }
QByteArray True_Colour_Png() { return Encoded(QImage(5, 3, QImage::Format_ARGB32), "PNG"); }
// The last pixel of the sheet's top row, stored last before two bytes of padding, names a
// colour beyond its table.
QByteArray Bitmap_Index_Beyond() { return Corrupted(Sheet(), Sheet().size() - 3, '\xff'); }
// Inside the compressed rows, a few bytes after the zlib header.
QByteArray Png_Data_Damaged() {
  const QByteArray icon = Icon16();
  return Corrupted(icon, icon.indexOf("IDAT") + 8, '\x7f');
}

INSTANTIATE_TEST_SUITE_P(
    Files, OwnPicturesRefuse,
    ::testing::Values(Refused{"Empty", Empty}, Refused{"TruncatedBitmap", Truncated_Bitmap},
                      Refused{"TruncatedPng", Truncated_Png},
                      Refused{"TrueColourBitmap", True_Colour_Bitmap},
                      Refused{"TrueColourPng", True_Colour_Png},
                      Refused{"BitmapIndexBeyondItsColours", Bitmap_Index_Beyond},
                      Refused{"PngDataDamaged", Png_Data_Damaged}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
