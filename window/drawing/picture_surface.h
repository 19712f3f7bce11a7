// A picture surface: a fixed-size widget that shows a stored image of its whole area.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

// Drawing goes into Image(); the widget only ever paints that image, so uncovering the window
// or closing a dialog over it shows exactly what was drawn last.
//
// The surface is measured in logical pixels, as the rest of the window; its stored image holds
// the screen's own pixels, Scale() of them to a logical pixel (the screen's device pixel ratio
// when the surface is created), so that a scaled screen shows real detail.
class PictureSurface : public QWidget {
 public:
  explicit PictureSurface(QSize size, QWidget* parent = nullptr);

  // The stored image in device pixels (RGB32, Device_Rect of the whole surface), filled with the
  // table colour at creation.
  QImage& Image();
  const QImage& Image() const;

  // Device pixels to a logical pixel: 1 on an unscaled screen.
  qreal Scale() const;

  // The device pixels of a block given in logical pixels: each edge at its scaled place, rounded
  // to the nearest pixel, so that neighbouring blocks meet without a gap or an overlap.
  QRect Device_Rect(QRect logical) const;

  // Puts the stored image on the screen before returning, without waiting for the event loop.
  void Show_Now();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal scale_;
  QImage image_;
};

// The device block of logical block r at scale (see PictureSurface::Device_Rect).
QRect Scaled_Rect(QRect r, qreal scale);
