// The table reader's reading of cells as the program draws them: every card, back and bare cell,
// with the board's own keyboard cursor framing it and without, and cells it must not read.
#include "tests/soak/cell_reading.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "game/board_geometry.h"
#include "tests/window/board_fixture.h"
#include "window/input/focus_cursor.h"

namespace {

// A shown board drawn by the program's card painter, with the keyboard's focus cursor on it.
class CellReadingTest : public BoardFixture {
 protected:
  CellReadingTest()
      : cursor_(new FocusCursor(*board)),
        reader_(QImage(QStringLiteral(PAIRMIND_ASSETS_DIR "/cards.bmp"))
                    .convertToFormat(QImage::Format_RGB32)) {}

  // Cell (x, y) holds the card of rank x in suit row y.
  void Deal_In_Sheet_Order() {
    for (std::int16_t y = 1; y <= Board_Rows; ++y) {
      for (std::int16_t x = 1; x <= Board_Columns; ++x) painter.Set_Facecard_One(x, y, x, y);
    }
  }

  // The cursor on cell index, or hidden for -1.
  void Cursor_On(int index) {
    cursor_->setVisible(index >= 0);
    if (index >= 0) cursor_->Move_To(Index_Column(index), Index_Row(index));
  }

  // Cell index as the board draws it, the cursor included, read by the table reader.
  std::string Read(int index, bool exact) {
    const QImage screen = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    CellPicture cell;
    for (int y = 0; y < Cell_Height; ++y) {
      for (int x = 0; x < Cell_Width; ++x) {
        const QRgb p =
            screen.pixel(Cell_Left(Index_Column(index)) + x, Cell_Top(Index_Row(index)) + y);
        cell.push_back({qRed(p), qGreen(p), qBlue(p)});
      }
    }
    return reader_.Read(cell, exact);
  }

  FocusCursor* cursor_;  // owned by the board
  CellReader reader_;
};

std::string Rank_Of(int index) { return std::to_string(Index_Column(index)); }

// Each card, read with the cursor on it and with the cursor elsewhere or hidden: the cursor
// hides part of the card's border and indexes, and the card must still read as itself, never as
// a card of another rank; the cells beside the cursor are not disturbed by it.
TEST_F(CellReadingTest, EveryFaceReadsAsItsRankWithTheCursorOnItOrNot) {
  Deal_In_Sheet_Order();
  for (const bool exact : {false, true}) {
    for (int index = 0; index < Cell_Count; ++index) {
      Cursor_On(index);
      EXPECT_EQ(Read(index, exact), Rank_Of(index))
          << "framed cell " << index << " exact " << exact;
      const int next = (index + 1) % Cell_Count;
      EXPECT_EQ(Read(next, exact), Rank_Of(next)) << "cell " << next << " beside the cursor";
      Cursor_On(-1);
      EXPECT_EQ(Read(index, exact), Rank_Of(index)) << "bare of the cursor, cell " << index;
    }
  }
}

TEST_F(CellReadingTest, BacksAndBareCellsReadAsSuchUnderTheCursor) {
  painter.Set_Backcard_All();
  painter.Set_Backcard_Erase(5, 3);
  const int bare = Cell_Index(5, 3);
  for (const bool exact : {false, true}) {
    for (const int index : {0, 20, bare, Cell_Count - 1}) {
      Cursor_On(index);
      EXPECT_EQ(Read(index, exact), index == bare ? "-" : ".") << "cell " << index;
    }
  }
}

// A cell caught half drawn, or under a window, matches no picture; with the cursor's frame
// round it, it still does not: the frame lets the reader look inside it, not guess.
TEST_F(CellReadingTest, CellsThatShowNoWholePictureAreNotReadWithOrWithoutTheCursor) {
  Deal_In_Sheet_Order();
  painter.Set_Backcard_One(13, 4);
  QImage& stored = board->Image();
  const auto cell_of = [&](int x, int y) { return stored.copy(Cell_Rect(x, y)); };
  // Rows from..to of cell (x, y) become those of picture.
  const auto paste_rows = [&](int x, int y, const QImage& picture, int from, int to) {
    for (int row = from; row < to; ++row) {
      for (int col = 0; col < Cell_Width; ++col) {
        stored.setPixel(Cell_Left(x) + col, Cell_Top(y) + row, picture.pixel(col, row));
      }
    }
  };
  // The ace of cell (1, 1) over the lower half of a back; the seven of cell (7, 2) over the
  // lower third of the queen beside it; a window's grey over the middle of cell (3, 4).
  paste_rows(1, 1, cell_of(13, 4), Cell_Height / 2, Cell_Height);
  paste_rows(7, 2, cell_of(12, 2), Cell_Height * 2 / 3, Cell_Height);
  QImage grey = cell_of(3, 4);
  grey.fill(QColor(240, 240, 240));
  paste_rows(3, 4, grey, 20, 56);
  for (const bool exact : {false, true}) {
    for (const int index : {Cell_Index(1, 1), Cell_Index(7, 2), Cell_Index(3, 4)}) {
      Cursor_On(index);
      EXPECT_EQ(Read(index, exact), "?") << "framed cell " << index << " exact " << exact;
      Cursor_On(-1);
      EXPECT_EQ(Read(index, exact), "?") << "cell " << index << " exact " << exact;
    }
  }
}

}  // namespace
