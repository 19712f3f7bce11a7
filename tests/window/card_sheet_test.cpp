// Checks the compiled-in card sheet and icons: geometry, colours and the card outlines.
#include <gtest/gtest.h>

#include <QImage>
#include <ostream>

#include "board_pixels.h"

namespace {

// Loads the card sheets and icons from the compiled-in resources and checks their size, palette
// format and drawing. The plain sheet is checked against fixed coordinates, and a parameterized
// suite then repeats the geometry for scales 1, 2 and 3 by multiplying each measure by the scale.
// That suite also maps each sheet pixel to the board pixel standing for it, which ties the
// drawings to the way the board shrinks them.
constexpr int Card_W = 71;
constexpr int Card_H = 96;
// The alpha byte is ff because QImage::pixel gives opaque values for an RGB32 image. Without it no
// pixel would compare equal.
constexpr QRgb Red = 0xffcc0000;

// Columns and rows count from 1. Column 14 of row 1 starts at 13 * 71 = 923, which is where the
// back lies.
QRect Sheet_Cell(int column, int row) {
  return {(column - 1) * Card_W, (row - 1) * Card_H, Card_W, Card_H};
}

TEST(CardSheet, IsA994By384PaletteImage) {
  // The file is loaded without conversion, since converting to RGB32 would replace the stored
  // format and palette checked below.
  const QImage sheet(QStringLiteral(":/assets/cards.bmp"));
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(sheet.size(), QSize(994, 384));
  EXPECT_EQ(sheet.format(), QImage::Format_Indexed8);
  EXPECT_LE(sheet.colorCount(), 256);
}

TEST(CardSheet, BackHasAFullBlackOutlineAndARedPatternWithin) {
  const QImage sheet = Sheet_Rgb32();
  const QRect back(923, 0, Card_W, Card_H);
  // Unlike a face, the back has its outline running through the corners, so these four lines span
  // the full width and height.
  EXPECT_TRUE(All_Of(sheet, QRect(923, 0, Card_W, 1), Black));
  EXPECT_TRUE(All_Of(sheet, QRect(923, 95, Card_W, 1), Black));
  EXPECT_TRUE(All_Of(sheet, QRect(923, 0, 1, Card_H), Black));
  EXPECT_TRUE(All_Of(sheet, QRect(993, 0, 1, Card_H), Black));
  // A white margin just inside the outline, then the pattern.
  EXPECT_TRUE(All_Of(sheet, QRect(924, 1, Card_W - 2, 1), White));
  EXPECT_EQ(Count_Of(sheet, back, Green), 0);
  // Taking 5 pixels off each side leaves 61 by 86, or 5246 pixels, and more than a sixth of them,
  // 874, must be red.
  EXPECT_GT(Count_Of(sheet, back.adjusted(5, 5, -5, -5), Red), (Card_W - 10) * (Card_H - 10) / 6);
}

TEST(CardSheet, BlankCellsBelowTheBackAreWhite) {
  const QImage sheet = Sheet_Rgb32();
  for (int row = 2; row <= 4; ++row) {
    EXPECT_TRUE(All_Of(sheet, Sheet_Cell(14, row), White)) << "row " << row;
  }
}

// Every face: white corner pixels, a black outline between them, and an index in the suit's
// colour (rows: spades, hearts, diamonds, clubs).
TEST(CardSheet, EveryFaceHasItsOutlineAndAnIndexInItsSuitColour) {
  const QImage sheet = Sheet_Rgb32();
  for (int row = 1; row <= 4; ++row) {
    const bool red_suit = row == 2 || row == 3;
    for (int column = 1; column <= 13; ++column) {
      SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
      const QRect c = Sheet_Cell(column, row);
      for (QPoint corner : {c.topLeft(), c.topRight(), c.bottomLeft(), c.bottomRight()}) {
        EXPECT_EQ(sheet.pixel(corner), White);
      }
      // The line starts one pixel in and is two shorter than the card, 69 pixels, because the
      // corners are white. QRect's right() and bottom() name the last pixel inside, so they need
      // no correction here.
      EXPECT_TRUE(All_Of(sheet, QRect(c.left() + 1, c.top(), Card_W - 2, 1), Black));
      EXPECT_TRUE(All_Of(sheet, QRect(c.left() + 1, c.bottom(), Card_W - 2, 1), Black));
      EXPECT_TRUE(All_Of(sheet, QRect(c.left(), c.top() + 1, 1, Card_H - 2), Black));
      EXPECT_TRUE(All_Of(sheet, QRect(c.right(), c.top() + 1, 1, Card_H - 2), Black));

      const QRect top_index(c.left() + 2, c.top() + 3, 15, 35);
      // This is the top index turned by half a circle: columns 2 to 16 become 54 to 68, and rows 3
      // to 37 become 58 to 92. Both areas stay clear of the outline, whose black would otherwise
      // count against a red suit.
      const QRect bottom_index(c.right() - 16, c.bottom() - 37, 15, 35);
      for (QRect index : {top_index, bottom_index}) {
        EXPECT_GT(Count_Of(sheet, index, red_suit ? Red : Black), 40);
        EXPECT_EQ(Count_Of(sheet, index, red_suit ? Black : Red), 0);
      }
    }
  }
}

// The same cards drawn again for scaled screens, scale times the sheet's pixels.
struct ScaledSheetCase {
  int scale;
  const char* path;
};

void PrintTo(const ScaledSheetCase& c, std::ostream* os) { *os << c.path; }

class ScaledSheetTest : public testing::TestWithParam<ScaledSheetCase> {
 protected:
  int N() const { return GetParam().scale; }
  QImage Sheet() const {
    return QImage(QString::fromLatin1(GetParam().path)).convertToFormat(QImage::Format_RGB32);
  }
  QRect Cell(int column, int row) const {
    return {(column - 1) * Card_W * N(), (row - 1) * Card_H * N(), Card_W * N(), Card_H * N()};
  }
};

TEST_P(ScaledSheetTest, IsTheSheetsGeometryTimesItsScaleInOnePalette) {
  // Sheet() converts to RGB32, so the stored image is loaded directly here.
  const QImage sheet(QString::fromLatin1(GetParam().path));
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(sheet.size(), QSize(994, 384) * N());
  EXPECT_EQ(sheet.format(), QImage::Format_Indexed8);
  EXPECT_LE(sheet.colorCount(), 256);
}

// The board shows a card as its sheet block shrunk by nearest neighbour, which keeps some sheet
// columns and rows and skips the rest. Every skipped pixel must repeat the kept pixel that
// stands for it, or the board would lose part of the drawing.
TEST_P(ScaledSheetTest, BoardShrinkLosesNoPixelOfAnyCard) {
  const QImage sheet = Sheet();
  const QSize board_cell = QSize(51, 76) * N();
  for (int row = 1; row <= 4; ++row) {
    // Row 1 has a fourteenth card, the back. The cells below it are blank and left out.
    for (int column = 1; column <= (row == 1 ? 14 : 13); ++column) {
      const QRect cell = Cell(column, row);
      const QImage shrunk = Nearest_Shrink(sheet, cell, board_cell);
      int lost = 0;
      for (int y = 0; y < cell.height(); ++y) {
        // This is the centre of the sheet row scaled to the board and rounded down, with both
        // sides doubled to stay in integers. Columns work alike: at scale 1, x = 1 gives 3 * 51 /
        // 142 = 1 and x = 2 gives 5 * 51 / 142 = 1. Board column 1 shows sheet column 2, so the
        // skipped column 1 must repeat it.
        const int by = (2 * y + 1) * board_cell.height() / (2 * cell.height());
        for (int x = 0; x < cell.width(); ++x) {
          const int bx = (2 * x + 1) * board_cell.width() / (2 * cell.width());
          lost += sheet.pixel(cell.left() + x, cell.top() + y) != shrunk.pixel(bx, by) ? 1 : 0;
        }
      }
      EXPECT_EQ(lost, 0) << "column " << column << " row " << row;
    }
  }
}

TEST_P(ScaledSheetTest, EveryFaceHasItsOutlineAndAnIndexInItsSuitColour) {
  const QImage sheet = Sheet();
  const int n = N();
  for (int row = 1; row <= 4; ++row) {
    const bool red_suit = row == 2 || row == 3;
    for (int column = 1; column <= 13; ++column) {
      SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
      const QRect c = Cell(column, row);
      EXPECT_EQ(sheet.pixel(c.topLeft()), White);
      // The outline is n pixels thick here, and the check stops 2 * n short of each corner. At
      // scale 3 that is 213 - 12 = 201 pixels across, 3 deep.
      EXPECT_TRUE(All_Of(sheet, QRect(c.left() + 2 * n, c.top(), c.width() - 4 * n, n), Black));
      EXPECT_TRUE(All_Of(sheet, QRect(c.left(), c.top() + 2 * n, n, c.height() - 4 * n), Black));
      const QRect top_index(c.left() + 2 * n, c.top() + 3 * n, 15 * n, 35 * n);
      // Adding 1 to right() and bottom() gives the edge just past the card, which can be measured
      // back from in multiples of n. At scale 1 this comes to right() - 16 and bottom() - 37.
      const QRect bottom_index(c.right() + 1 - 17 * n, c.bottom() + 1 - 38 * n, 15 * n, 35 * n);
      for (QRect index : {top_index, bottom_index}) {
        // The least amount of ink grows with the area, so the scale is squared: 40 pixels at scale
        // 1 become 360 at scale 3.
        EXPECT_GT(Count_Of(sheet, index, red_suit ? Red : Black), 40 * n * n);
        EXPECT_EQ(Count_Of(sheet, index, red_suit ? Black : Red), 0);
      }
    }
  }
}

// The plain sheet takes part as scale 1, which puts it through the shrink check too.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledSheetTest,
                         testing::Values(ScaledSheetCase{1, ":/assets/cards.bmp"},
                                         ScaledSheetCase{2, ":/assets/cards@2x.bmp"},
                                         ScaledSheetCase{3, ":/assets/cards@3x.bmp"}),
                         [](const testing::TestParamInfo<ScaledSheetCase>& case_info) {
                           return "x" + std::to_string(case_info.param.scale);
                         });

struct IconCase {
  const char* path;
  int size;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.path; }

class IconTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconTest, IsASquarePaletteImageOfItsSize) {
  const QImage icon(QString::fromLatin1(GetParam().path));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(GetParam().size, GetParam().size));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_LE(icon.colorCount(), 256);
}

// With no name function given, GoogleTest numbers these cases, and PrintTo supplies the path that
// tells them apart in a failure.
INSTANTIATE_TEST_SUITE_P(BothSizes, IconTest,
                         testing::Values(IconCase{":/assets/icon16.png", 16},
                                         IconCase{":/assets/icon32.png", 32}));

}  // namespace
