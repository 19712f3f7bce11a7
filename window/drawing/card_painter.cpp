// The six card drawing operations: block copies from the card sheet and the table-colour
// sources onto the board and pile surfaces, shown on screen before each returns.
#include "window/drawing/card_painter.h"

#include <QPainter>
#include <QtGlobal>
#include <algorithm>

#include "assets/asset_paths.h"
#include "window/drawing/resource_picture.h"
#include "window/look/window_colours.h"

namespace {

constexpr QSize Sheet_Size{Sheet_Width, Sheet_Height};
constexpr QSize Sheet_Card{Sheet_Card_Width, Sheet_Card_Height};
constexpr QSize Cell{Cell_Width, Cell_Height};
constexpr QPoint Back_At{Sheet_Back_Left, 0};

QImage Load_Sheet(int scale) {
  const auto& sheets = Asset_Paths::Card_Sheets;
  const auto found = std::find_if(sheets.begin(), sheets.end(),
                                  [scale](const auto& sheet) { return sheet.scale == scale; });
  const QImage sheet = Resource_Picture(found->path);
  if (sheet.size() != Sheet_Size * scale) {
    qFatal("Pairmind stops: its card sheet %s is not %d x %d pixels", found->path,
           Sheet_Size.width() * scale, Sheet_Size.height() * scale);
  }
  return sheet.convertToFormat(QImage::Format_RGB32);
}

QImage Table_Image(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Table_Colour);
  return image;
}

QPoint Cell_At(std::int16_t Pos_X, std::int16_t Pos_Y) {
  return {Cell_Left(Pos_X), Cell_Top(Pos_Y)};
}

// A plain copy of the block from of source onto the block to of destination, in device pixels:
// pixels are replaced, never blended; unequal sizes give a nearest-neighbour stretch; the
// image clips.
void Copy_Block(const QImage& source, QRect from, QImage& destination, QRect to) {
  QPainter painter(&destination);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(to, source, from);
}

// Every cell of the sheet brought to size. The cell is first shrunk to the board's cell at the
// sheet's own scale, which gives back exactly the pixels the card was drawn with, and only then
// filtered smoothly to the size, so that no column of the drawing is dropped or doubled.
QImage Fitted_Sheet(const QImage& sheet, int sheet_scale, QSize size) {
  QImage fitted(Sheet_Columns * size.width(), Sheet_Rows * size.height(), QImage::Format_RGB32);
  QImage board_cell(Cell * sheet_scale, QImage::Format_RGB32);
  const QSize sheet_card = Sheet_Card * sheet_scale;
  for (int row = 0; row < Sheet_Rows; ++row) {
    for (int column = 0; column < Sheet_Columns; ++column) {
      Copy_Block(sheet,
                 QRect(QPoint(column * sheet_card.width(), row * sheet_card.height()), sheet_card),
                 board_cell, board_cell.rect());
      const QImage card = board_cell.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      Copy_Block(card, card.rect(), fitted,
                 QRect(QPoint(column * size.width(), row * size.height()), size));
    }
  }
  return fitted;
}

}  // namespace

int CardPainter::Sheet_Scale(qreal surface_scale) {
  for (const auto& sheet : Asset_Paths::Card_Sheets) {
    if (sheet.scale >= surface_scale) return sheet.scale;
  }
  return Asset_Paths::Card_Sheets.back().scale;
}

CardPainter::CardPainter(PictureSurface& board, PictureSurface& pile_0, PictureSurface& pile_1)
    : Pic_DispCards(board),
      piles_{&pile_0, &pile_1},
      sheet_scale_(Sheet_Scale(board.Scale())),
      Pic_Cards(Load_Sheet(sheet_scale_)),
      Pic_PutCards_ORG(Table_Image(pile_0.Image().size())) {
  // The board's cells in device pixels: all alike at a whole-number scale, up to a pixel apart
  // otherwise. The bare cell covers the largest; the fitted sheets are made for each size.
  QSize largest_cell(0, 0);
  for (std::int16_t y = 1; y <= Board_Rows; ++y) {
    for (std::int16_t x = 1; x <= Board_Columns; ++x) {
      const QSize cell = Pic_DispCards.Device_Rect(QRect(Cell_At(x, y), Cell)).size();
      largest_cell = largest_cell.expandedTo(cell);
      const std::pair key(cell.width(), cell.height());
      if (Pic_DispCards.Scale() != sheet_scale_ && !fitted_.contains(key)) {
        fitted_.emplace(key, Fitted_Sheet(Pic_Cards, sheet_scale_, cell));
      }
    }
  }
  Pic_Cards_Ers = Table_Image(largest_cell);
}

PictureSurface& CardPainter::Pic_PutCards(std::int16_t Target) {
  return *piles_.at(static_cast<std::size_t>(Target));
}

void CardPainter::Draw_From_Sheet(QPoint sheet_at, std::int16_t Pos_X, std::int16_t Pos_Y) {
  const QRect to = Pic_DispCards.Device_Rect(QRect(Cell_At(Pos_X, Pos_Y), Cell));
  if (fitted_.empty()) {
    // The whole 71 x 96 block is shrunk to the 51 x 76 cell, both scaled alike.
    Copy_Block(Pic_Cards, QRect(sheet_at * sheet_scale_, Sheet_Card * sheet_scale_),
               Pic_DispCards.Image(), to);
    return;
  }
  const QImage& fitted = fitted_.at({to.width(), to.height()});
  const QPoint cell_at(sheet_at.x() / Sheet_Card.width() * to.width(),
                       sheet_at.y() / Sheet_Card.height() * to.height());
  Copy_Block(fitted, QRect(cell_at, to.size()), Pic_DispCards.Image(), to);
}

void CardPainter::Set_Backcard_All() {
  for (std::int16_t y = 1; y <= Board_Rows; ++y) {
    for (std::int16_t x = 1; x <= Board_Columns; ++x) Draw_From_Sheet(Back_At, x, y);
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
  const QRect to = Pic_DispCards.Device_Rect(QRect(Cell_At(Pos_X, Pos_Y), Cell));
  Copy_Block(Pic_Cards_Ers, QRect(QPoint(0, 0), to.size()), Pic_DispCards.Image(), to);
  Pic_DispCards.Show_Now();
}

void CardPainter::Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                                  std::int16_t Pos_Y) {
  PictureSurface& pile = Pic_PutCards(Target);
  const QRect from = Pic_DispCards.Device_Rect(QRect(Cell_At(Pos_X, Pos_Y), Cell));
  const QRect place = pile.Device_Rect(QRect(QPoint((Count - 1) * Pile_Step, 0), Cell));
  // Pixel for pixel: a cell that is a pixel wider or narrower than the place keeps its size.
  Copy_Block(Pic_DispCards.Image(), from, pile.Image(), QRect(place.topLeft(), from.size()));
  pile.Show_Now();
}

void CardPainter::Clear_Putcards(std::int16_t Target) {
  PictureSurface& pile = Pic_PutCards(Target);
  Copy_Block(Pic_PutCards_ORG, Pic_PutCards_ORG.rect(), pile.Image(), pile.Image().rect());
  pile.Show_Now();
}
