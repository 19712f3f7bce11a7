// The six card drawing operations: block copies from the card sheet and the table-colour
// sources onto the board and pile surfaces, shown on screen before each returns.
#include "window/card_painter.h"

#include <QPainter>
#include <QtGlobal>

#include "assets/asset_paths.h"
#include "window/own_pictures.h"
#include "window/table_colour.h"

namespace {

constexpr int Sheet_W = 994;
constexpr int Sheet_H = 384;
constexpr QSize Sheet_Card{71, 96};
constexpr QSize Cell{51, 76};
constexpr QPoint Back_At{923, 0};
constexpr int Columns = 13;
constexpr int Rows = 4;
constexpr int Pile_Step = 9;  // a later pile card leaves this much of the one below in view

QImage Load_Sheet() {
  const QImage sheet = Read_Own_Picture(Asset_Paths::Card_Sheet);
  if (sheet.width() != Sheet_W || sheet.height() != Sheet_H) {
    qFatal("card sheet %s is missing or not %d x %d pixels", Asset_Paths::Card_Sheet, Sheet_W,
           Sheet_H);
  }
  return sheet.convertToFormat(QImage::Format_RGB32);
}

QImage Table_Image(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Table_Colour);
  return image;
}

QPoint Cell_At(std::int16_t Pos_X, std::int16_t Pos_Y) {
  return {(Pos_X - 1) * Cell.width(), (Pos_Y - 1) * Cell.height()};
}

// A plain copy of the block from of source onto the block to of destination: pixels are
// replaced, never blended; unequal sizes give a nearest-neighbour stretch; the image clips.
void Copy_Block(const QImage& source, QRect from, PictureSurface& destination, QRect to) {
  QPainter painter(&destination.Image());
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(to, source, from);
}

}  // namespace

CardPainter::CardPainter(PictureSurface& Pic_DispCards_, PictureSurface& Pic_PutCards_0,
                         PictureSurface& Pic_PutCards_1)
    : Pic_DispCards(Pic_DispCards_),
      piles_{&Pic_PutCards_0, &Pic_PutCards_1},
      Pic_Cards(Load_Sheet()),
      Pic_Cards_Ers(Table_Image(Cell)),
      Pic_PutCards_ORG(Table_Image(Pile_Size)) {}

PictureSurface& CardPainter::Pic_PutCards(std::int16_t Target) {
  return *piles_.at(static_cast<std::size_t>(Target));
}

void CardPainter::Draw_From_Sheet(QPoint sheet_at, std::int16_t Pos_X, std::int16_t Pos_Y) {
  // The whole 71 x 96 block is shrunk to the 51 x 76 cell.
  Copy_Block(Pic_Cards, QRect(sheet_at, Sheet_Card), Pic_DispCards,
             QRect(Cell_At(Pos_X, Pos_Y), Cell));
}

void CardPainter::Set_Backcard_All() {
  for (std::int16_t y = 1; y <= Rows; ++y) {
    for (std::int16_t x = 1; x <= Columns; ++x) Draw_From_Sheet(Back_At, x, y);
  }
  Pic_DispCards.Show_Now();
}

void CardPainter::Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) {
  Draw_From_Sheet(Back_At, Pos_X, Pos_Y);
  Pic_DispCards.Show_Now();
}

void CardPainter::Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                                   std::int16_t Pos_Y2) {
  const QPoint sheet_at((Pos_X2 - 1) * Sheet_Card.width(), (Pos_Y2 - 1) * Sheet_Card.height());
  Draw_From_Sheet(sheet_at, Pos_X1, Pos_Y1);
  Pic_DispCards.Show_Now();
}

void CardPainter::Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) {
  Copy_Block(Pic_Cards_Ers, QRect(QPoint(0, 0), Cell), Pic_DispCards,
             QRect(Cell_At(Pos_X, Pos_Y), Cell));
  Pic_DispCards.Show_Now();
}

void CardPainter::Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                                  std::int16_t Pos_Y) {
  PictureSurface& pile = Pic_PutCards(Target);
  Copy_Block(Pic_DispCards.Image(), QRect(Cell_At(Pos_X, Pos_Y), Cell), pile,
             QRect(QPoint((Count - 1) * Pile_Step, 0), Cell));
  pile.Show_Now();
}

void CardPainter::Clear_Putcards(std::int16_t Target) {
  PictureSurface& pile = Pic_PutCards(Target);
  Copy_Block(Pic_PutCards_ORG, QRect(QPoint(0, 0), Pile_Size), pile,
             QRect(QPoint(0, 0), Pile_Size));
  pile.Show_Now();
}
