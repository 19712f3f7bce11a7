// A widget that keeps a stored image of its whole area and paints only that image.
#include "window/drawing/picture_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "window/look/window_colours.h"

namespace {

int Scaled(int logical, qreal scale) { return static_cast<int>(std::lround(logical * scale)); }

}  // namespace

QRect Scaled_Rect(QRect r, qreal scale) {
  const int left = Scaled(r.x(), scale);
  const int top = Scaled(r.y(), scale);
  return {left, top, Scaled(r.x() + r.width(), scale) - left,
          Scaled(r.y() + r.height(), scale) - top};
}

PictureSurface::PictureSurface(QSize size, QWidget* parent)
    : QWidget(parent),
      scale_(devicePixelRatioF()),
      image_(Scaled_Rect(QRect(QPoint(0, 0), size), scale_).size(), QImage::Format_RGB32) {
  image_.fill(Table_Colour);
  setFixedSize(size);
  // The image covers every pixel, so Qt need not clear the ground first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& PictureSurface::Image() { return image_; }

const QImage& PictureSurface::Image() const { return image_; }

qreal PictureSurface::Scale() const { return scale_; }

QRect PictureSurface::Device_Rect(QRect logical) const { return Scaled_Rect(logical, scale_); }

void PictureSurface::Show_Now() { repaint(); }

void PictureSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // The whole image at its own size in logical pixels: one pixel of the image to one pixel of
  // the screen while the screen keeps the ratio it had when the surface was made.
  painter.setClipRegion(event->region());
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size()) / scale_), image_);
}
