// Draws card backs, faces, bare cells and pile cards onto the board and pile surfaces.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "game/board_geometry.h"
#include "window/drawing/picture_surface.h"

// Copies blocks from the card sheet and two table-colour sources onto the three visible
// surfaces. Each operation shows its destination before it returns.
//
// Every block is given in logical pixels, as on an unscaled screen; the copies are made in the
// surfaces' device pixels from the sheet drawn at the scale that fits them (see Sheet_Scale).
class CardPainter {
 public:
  static constexpr QSize Board_Size{Board_Width, Board_Height};
  static constexpr QSize Pile_Size{Pile_Width, Cell_Height};

  // The board and the two pile strips (Pic_DispCards, Pic_PutCards(0), Pic_PutCards(1)) must
  // outlive the painter and share one scale; the copy sources are prepared here, once.
  CardPainter(PictureSurface& board, PictureSurface& pile_0, PictureSurface& pile_1);

  void Set_Backcard_All();
  void Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y);
  // Cell (Pos_X1, Pos_Y1) gets the face at sheet column Pos_X2 (rank), row Pos_Y2 (suit).
  void Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                        std::int16_t Pos_Y2);
  void Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y);
  // What cell (Pos_X, Pos_Y) shows now becomes the Count-th card (from 1) of pile Target.
  void Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                       std::int16_t Pos_Y);
  void Clear_Putcards(std::int16_t Target);

  // The scale of the sheet drawn for surfaces of the given scale: the least that has at least
  // as many pixels, or the largest there is.
  static int Sheet_Scale(qreal surface_scale);

 private:
  PictureSurface& Pic_PutCards(std::int16_t Target);
  // Shrinks the 71 x 96 sheet block at sheet_at (logical) into board cell (Pos_X, Pos_Y).
  void Draw_From_Sheet(QPoint sheet_at, std::int16_t Pos_X, std::int16_t Pos_Y);

  PictureSurface& Pic_DispCards;
  std::array<PictureSurface*, 2> piles_;  // not owned: Pic_PutCards(0) and Pic_PutCards(1)
  int sheet_scale_;                       // device pixels of Pic_Cards to a logical pixel
  QImage Pic_Cards;                       // the card sheet at sheet_scale_, RGB32
  QImage Pic_Cards_Ers;                   // a bare cell, at least as large as any board cell
  QImage Pic_PutCards_ORG;                // an empty pile strip
  // Where the board's scale is not the sheet's: every sheet cell already fitted to each cell
  // size the board has (cells differ by a pixel when a cell is not a whole number of pixels).
  std::map<std::pair<int, int>, QImage> fitted_;
};
