// The program's pictures read with Qt's reader for their format alone: the pixels Qt reads with
// its detection, and a damaged picture refused, stopping the program with its name.
#include "window/drawing/resource_picture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Checks the picture reader from both ends. Whole resources must match Qt's own reading pixel for
// pixel, while bytes spoiled in memory must come back as a null image with a reason, or end the
// process. Good bytes are loaded through one helper, and each damaged case is derived from them
// when its test runs, so the resources themselves stay untouched.
QByteArray Resource(const char* path) {
  QFile file(QString::fromLatin1(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  return file.readAll();
}

int Differing_Pixels(const QImage& ours, const QImage& qts) {
  // One common format makes the comparison go by colour, whatever depth or palette each reader
  // chose.
  const QImage a = ours.convertToFormat(QImage::Format_ARGB32);
  const QImage b = qts.convertToFormat(QImage::Format_ARGB32);
  int differing = 0;
  // Only the first image's bounds are walked, so the caller must have checked that the sizes
  // agree.
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return differing;
}

constexpr const char* Program_Pictures[] = {":/assets/cards.bmp",    ":/assets/cards@2x.bmp",
                                            ":/assets/cards@3x.bmp", ":/assets/icon16.png",
                                            ":/assets/icon32.png",   ":/assets/icon64.png"};

TEST(ResourcePicture, EveryPictureOfTheProgramReadsAsQtsDetectingReaderReadsIt) {
  for (const char* path : Program_Pictures) {
    SCOPED_TRACE(path);
    const QImage ours = Resource_Picture(path);
    const QImage qts(QString::fromLatin1(path));
    // Two null images would have equal sizes and no differing pixels, and so pass.
    ASSERT_FALSE(qts.isNull());
    ASSERT_EQ(ours.size(), qts.size());
    EXPECT_EQ(Differing_Pixels(ours, qts), 0);
  }
}

QByteArray Sheet() { return Resource(":/assets/cards.bmp"); }
QByteArray Icon() { return Resource(":/assets/icon16.png"); }
// Flips one bit in a private copy, so the byte is sure to differ. With "IHDR" + 20, the tag takes
// offsets 0 to 3 and its 13 data bytes 4 to 16, so the last checksum byte at 20 changes.
QByteArray Changed(QByteArray bytes, qsizetype at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
  return bytes;
}

struct Damage {
  const char* name;
  QByteArray (*bytes)();
  const char* format;
};

// Each of these Qt's reader either refuses or, for a cut bitmap, reads in full with rows it never
// wrote; none may reach the screen.
const Damage Damages[] = {
    {"Empty", [] { return QByteArray(); }, "bmp"},
    {"BitmapCutInHalf", [] { return Sheet().left(Sheet().size() / 2); }, "bmp"},
    {"BitmapOneByteShort", [] { return Sheet().chopped(1); }, "bmp"},
    {"BitmapWithATrailingByte", [] { return Sheet() + '\0'; }, "bmp"},
    {"PngCut", [] { return Icon().chopped(30); }, "png"},
    {"PngHeaderChecksumWrong", [] { return Changed(Icon(), Icon().indexOf("IHDR") + 20); }, "png"},
    {"PngDataDamaged", [] { return Changed(Icon(), Icon().indexOf("IDAT") + 8); }, "png"},
    {"PngReadAsBitmap", Icon, "bmp"},
    {"BitmapReadAsPng", Sheet, "png"},
};

TEST(ResourcePicture, DamagedPicturesAreRefusedWithAReason) {
  for (const Damage& d : Damages) {
    SCOPED_TRACE(d.name);
    // Fresh for each case, so one case's reason cannot satisfy the next.
    QString fault;
    EXPECT_TRUE(Read_Picture(d.bytes(), d.format, fault).isNull());
    EXPECT_FALSE(fault.isEmpty());
  }
}

TEST(ResourcePicture, AWholePictureReadsWithNoFault) {
  // Filled beforehand to prove that a successful read clears it.
  QString fault = QStringLiteral("left from before");
  EXPECT_EQ(Read_Picture(Sheet(), "bmp", fault).size(), QSize(994, 384));
  EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
}

using ResourcePictureDeathTest = ::testing::Test;

TEST_F(ResourcePictureDeathTest, ADamagedOrMissingPictureStopsTheProgramNamingIt) {
  // The child process starts the test binary anew instead of continuing from a bare fork, which
  // matters if threads are already running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Resource_Picture(":/assets/cards.bmp", Sheet().left(Sheet().size() / 2)),
               "Pairmind stops: its picture :/assets/cards.bmp is damaged");
  EXPECT_DEATH(Resource_Picture(":/assets/icon16.png", Icon().chopped(30)),
               "Pairmind stops: its picture :/assets/icon16.png is damaged");
  EXPECT_DEATH(Resource_Picture(":/assets/no_such.png"),
               "Pairmind stops: its picture :/assets/no_such.png is missing");
}

}  // namespace
