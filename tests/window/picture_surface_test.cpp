// Checks that a picture surface always shows its stored image, and shows it at once on request.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <cmath>
#include <memory>

#include "board_pixels.h"
#include "window/drawing/picture_surface.h"

namespace {

class SurfaceTest : public testing::Test {
 protected:
  SurfaceTest()
      : window(std::make_unique<QWidget>()),
        surface(new PictureSurface(QSize(120, 80), window.get())) {
    window->resize(200, 120);
    surface->move(10, 20);
    window->show();
    QApplication::processEvents();
  }

  // Draws a mark into the stored image only.
  void Mark(QRect r, QRgb colour) {
    QPainter p(&surface->Image());
    p.fillRect(r, QColor::fromRgb(colour));
  }

  std::unique_ptr<QWidget> window;
  PictureSurface* surface;  // owned by window
};

TEST_F(SurfaceTest, StartsAsATableColourImageOfItsFixedSize) {
  EXPECT_EQ(surface->size(), QSize(120, 80));
  EXPECT_EQ(surface->minimumSize(), surface->maximumSize());
  EXPECT_EQ(surface->Image().size(), QSize(120, 80));
  EXPECT_EQ(surface->Image().format(), QImage::Format_RGB32);
  EXPECT_TRUE(All_Of(surface->Image(), surface->Image().rect(), Green));
  EXPECT_EQ(On_Screen(*surface), surface->Image());
}

TEST_F(SurfaceTest, DrawingReachesTheScreenOnlyThroughShowNow) {
  Mark(QRect(5, 5, 30, 40), 0xffcc0000);
  EXPECT_TRUE(All_Of(On_Screen(*surface), QRect(0, 0, 120, 80), Green));
  surface->Show_Now();
  EXPECT_EQ(On_Screen(*surface), surface->Image());
}

TEST_F(SurfaceTest, HiddenAndShownAgainItRepaintsTheStoredImage) {
  Mark(QRect(50, 10, 20, 60), 0xff2040b0);
  surface->Show_Now();
  window->hide();
  QApplication::processEvents();
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(On_Screen(*surface), surface->Image());
  EXPECT_EQ(surface->grab().toImage().convertToFormat(QImage::Format_RGB32), surface->Image());
}

TEST_F(SurfaceTest, UncoveredItRepaintsTheStoredImage) {
  Mark(QRect(0, 0, 60, 80), Black);
  surface->Show_Now();
  QWidget cover(window.get());
  cover.setGeometry(0, 0, 200, 120);
  cover.setAutoFillBackground(true);
  QPalette palette = cover.palette();
  palette.setColor(QPalette::Window, Qt::yellow);
  cover.setPalette(palette);
  cover.show();
  cover.raise();
  cover.repaint();  // paint now rather than at the platform's next update tick
  ASSERT_NE(On_Screen(*surface), surface->Image()) << "the cover must hide the surface";
  cover.hide();
  window->repaint();  // the repaint of the uncovered area, without waiting for the tick
  EXPECT_EQ(On_Screen(*surface), surface->Image());
}

}  // namespace

namespace {

// On a scaled screen the logical cells of the board and the steps of a pile map to device
// pixels that meet without a gap or an overlap, and the last one ends where the image does.
TEST(ScaledRect, NeighbouringBlocksMeetAndTheLastEndsAtTheSurfacesEdge) {
  struct Row {
    int step, width, count, surface;
  };
  for (qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    for (Row row : {Row{51, 51, 13, 663}, Row{9, 9, 52, 468}}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << " step " << row.step);
      int end = 0;
      for (int i = 0; i < row.count; ++i) {
        const QRect r = Scaled_Rect(QRect(i * row.step, 0, row.width, 76), scale);
        EXPECT_EQ(r.left(), end);
        EXPECT_NEAR(r.width(), row.width * scale, 1.0);
        EXPECT_EQ(r.height(), static_cast<int>(std::lround(76 * scale)));
        end = r.left() + r.width();
      }
      EXPECT_EQ(end, Scaled_Rect(QRect(0, 0, row.surface, 76), scale).width());
    }
  }
}

}  // namespace
