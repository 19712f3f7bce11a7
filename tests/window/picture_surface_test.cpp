// Checks that a picture surface always shows its stored image, and shows it at once on request.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <memory>

#include "board_pixels.h"
#include "window/picture_surface.h"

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
