// A picture surface: a fixed-size widget that shows a stored image of its whole area.
#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

// Drawing goes into Image(); the widget only ever paints that image, so uncovering the window
// or closing a dialog over it shows exactly what was drawn last.
class PictureSurface : public QWidget {
 public:
  explicit PictureSurface(QSize size, QWidget* parent = nullptr);

  // The stored image (RGB32, the surface's size), filled with the table colour at creation.
  QImage& Image();
  const QImage& Image() const;

  // Puts the stored image on the screen before returning, without waiting for the event loop.
  void Show_Now();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};
