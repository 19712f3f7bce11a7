// A shown window holding the board and both pile strips, with a CardPainter drawing on them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "game/board_geometry.h"
#include "window/drawing/card_painter.h"
#include "window/drawing/picture_surface.h"

class BoardFixture : public testing::Test {
 protected:
  BoardFixture()
      : window(std::make_unique<QWidget>()),
        board(new PictureSurface(CardPainter::Board_Size, window.get())),
        pile0(new PictureSurface(CardPainter::Pile_Size, window.get())),
        pile1(new PictureSurface(CardPainter::Pile_Size, window.get())),
        painter(*board, *pile0, *pile1) {
    window->resize(680, 480);
    pile0->move(0, 320);
    pile1->move(0, 400);
    window->show();
    QApplication::processEvents();
  }

  const QImage& Board() const { return board->Image(); }
  const QImage& Pile(int target) const { return (target == 0 ? pile0 : pile1)->Image(); }

  std::unique_ptr<QWidget> window;
  PictureSurface* board;  // owned by window
  PictureSurface* pile0;
  PictureSurface* pile1;
  CardPainter painter;
};

// Board pixels of cell (x, y), and sheet pixels of the card at column c, row r.
inline QRect Cell_Rect(int x, int y) {
  return {Cell_Left(x), Cell_Top(y), Cell_Width, Cell_Height};
}
inline QRect Sheet_Rect(int c, int r) {
  return {(c - 1) * Sheet_Card_Width, (r - 1) * Sheet_Card_Height, Sheet_Card_Width,
          Sheet_Card_Height};
}
inline const QRect Back_Rect{Sheet_Back_Left, 0, Sheet_Card_Width, Sheet_Card_Height};
