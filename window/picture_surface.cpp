// A widget that keeps a stored image of its whole area and paints only that image.
#include "window/picture_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "window/table_colour.h"

PictureSurface::PictureSurface(QSize size, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32) {
  image_.fill(Table_Colour);
  setFixedSize(size);
  // The image covers every pixel, so Qt need not clear the ground first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& PictureSurface::Image() { return image_; }

const QImage& PictureSurface::Image() const { return image_; }

void PictureSurface::Show_Now() { repaint(); }

void PictureSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(event->rect(), image_, event->rect());
}
