// Checks the compiled-in card sheet and icons: geometry, colours and the card outlines.
#include <gtest/gtest.h>

#include <QImage>
#include <ostream>

#include "board_pixels.h"

namespace {

constexpr int Card_W = 71;
constexpr int Card_H = 96;
constexpr QRgb Red = 0xffcc0000;

QRect Sheet_Cell(int column, int row) {
  return {(column - 1) * Card_W, (row - 1) * Card_H, Card_W, Card_H};
}

TEST(CardSheet, IsA994By384PaletteImage) {
  const QImage sheet(QStringLiteral(":/assets/cards.bmp"));
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(sheet.size(), QSize(994, 384));
  EXPECT_EQ(sheet.format(), QImage::Format_Indexed8);
  EXPECT_LE(sheet.colorCount(), 256);
}

TEST(CardSheet, BackHasAFullBlackOutlineAndARedPatternWithin) {
  const QImage sheet = Sheet_Rgb32();
  const QRect back(923, 0, Card_W, Card_H);
  EXPECT_TRUE(All_Of(sheet, QRect(923, 0, Card_W, 1), Black));
  EXPECT_TRUE(All_Of(sheet, QRect(923, 95, Card_W, 1), Black));
  EXPECT_TRUE(All_Of(sheet, QRect(923, 0, 1, Card_H), Black));
  EXPECT_TRUE(All_Of(sheet, QRect(993, 0, 1, Card_H), Black));
  // A white margin just inside the outline, then the pattern.
  EXPECT_TRUE(All_Of(sheet, QRect(924, 1, Card_W - 2, 1), White));
  EXPECT_EQ(Count_Of(sheet, back, Green), 0);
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
      EXPECT_TRUE(All_Of(sheet, QRect(c.left() + 1, c.top(), Card_W - 2, 1), Black));
      EXPECT_TRUE(All_Of(sheet, QRect(c.left() + 1, c.bottom(), Card_W - 2, 1), Black));
      EXPECT_TRUE(All_Of(sheet, QRect(c.left(), c.top() + 1, 1, Card_H - 2), Black));
      EXPECT_TRUE(All_Of(sheet, QRect(c.right(), c.top() + 1, 1, Card_H - 2), Black));

      const QRect top_index(c.left() + 2, c.top() + 3, 15, 35);
      const QRect bottom_index(c.right() - 16, c.bottom() - 37, 15, 35);
      for (QRect index : {top_index, bottom_index}) {
        EXPECT_GT(Count_Of(sheet, index, red_suit ? Red : Black), 40);
        EXPECT_EQ(Count_Of(sheet, index, red_suit ? Black : Red), 0);
      }
    }
  }
}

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

INSTANTIATE_TEST_SUITE_P(BothSizes, IconTest,
                         testing::Values(IconCase{":/assets/icon16.png", 16},
                                         IconCase{":/assets/icon32.png", 32}));

}  // namespace
