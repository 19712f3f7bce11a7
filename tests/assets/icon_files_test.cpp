// The icon files in every size: each is the generator's own drawing at that size, kept up to date.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "draw/card_icon.h"
#include "draw/palette.h"

namespace {

class IconFileTest : public testing::TestWithParam<int> {
 protected:
  QImage Stored() const {
    return QImage(QStringLiteral(PAIRMIND_ASSETS_DIR "/icon%1.png").arg(GetParam()));
  }
};

TEST_P(IconFileTest, IsASquarePaletteImageOfItsSize) {
  const QImage icon = Stored();
  ASSERT_FALSE(icon.isNull()) << "no icon" << GetParam() << ".png";
  EXPECT_EQ(icon.size(), QSize(GetParam(), GetParam()));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_LE(icon.colorCount(), 256);
  // A transparent corner and an opaque red heart in the middle of the face card.
  EXPECT_EQ(qAlpha(icon.pixel(icon.width() - 1, 0)), 0);
  EXPECT_EQ(icon.pixel(icon.width() * 2 / 3, icon.height() * 9 / 16), Ink::Red);
}

// Drawn for its own size and not left behind when the drawing changes: a picture scaled from a
// smaller size, or one the generator no longer draws, differs here.
TEST_P(IconFileTest, IsWhatTheGeneratorDrawsAtThatSize) {
  const QImage stored = Stored();
  ASSERT_FALSE(stored.isNull());
  const QImage drawn = To_Indexed(Draw_Icon(GetParam()), Picture_Palette());
  ASSERT_EQ(stored.size(), drawn.size());
  int differing = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (stored.pixel(x, y) != drawn.pixel(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "run pairmind_draw_assets to redraw the pictures";
}

INSTANTIATE_TEST_SUITE_P(EverySize, IconFileTest, testing::Values(PAIRMIND_ICON_SIZES));

}  // namespace
