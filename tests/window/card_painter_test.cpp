// Checks the six card drawing operations pixel by pixel on the stored images and the screen.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <ostream>

#include "board_fixture.h"
#include "board_pixels.h"

namespace {

// Draws cards through the fixture's painter and compares the stored images of the board and the
// two pile strips with expected pixels. Faces and backs must equal their sheet block shrunk by
// nearest neighbour, a pile card must equal the board cell it is copied from, and bare places must
// show the table colour. A cell therefore has to be drawn before it is put on a pile, since the
// strip takes whatever the cell shows. One parameterized test also compares the screen with the
// stored image, and the final test needs no board: it checks which sheet a screen's scale selects.
const QSize Cell_Size(51, 76);

QImage Shrunk(QRect sheet_block) { return Nearest_Shrink(Sheet_Rgb32(), sheet_block, Cell_Size); }

// Whether before and after differ in every pixel of inside and in no pixel outside it.
testing::AssertionResult Changed_Exactly(const QImage& before, const QImage& after, QRect inside) {
  // A pixel inside that is redrawn in its old colour counts as unchanged and fails the check.
  // Callers therefore start from a picture that differs from the new one at each point, usually
  // the bare table colour. The loops run over the size of before, so after must be at least as
  // large.
  int changed_outside = 0;
  int kept_inside = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const bool same = before.pixel(x, y) == after.pixel(x, y);
      if (inside.contains(x, y)) {
        kept_inside += same ? 1 : 0;
      } else {
        changed_outside += same ? 0 : 1;
      }
    }
  }
  if (changed_outside == 0 && kept_inside == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << changed_outside << " pixels changed outside, " << kept_inside << " unchanged inside";
}

using BoardTest = BoardFixture;

TEST_F(BoardTest, SurfacesStartInTableColour) {
  EXPECT_TRUE(All_Of(Board(), Board().rect(), Green));
  EXPECT_TRUE(All_Of(Pile(0), Pile(0).rect(), Green));
  EXPECT_TRUE(All_Of(Pile(1), Pile(1).rect(), Green));
}

TEST_F(BoardTest, BackcardAllPaintsFiftyTwoBacksOverWhateverWasThere) {
  // One cell gets a face and another is made bare, so the full redraw has to cover both kinds of
  // earlier content.
  painter.Set_Facecard_One(3, 2, 12, 2);
  painter.Set_Backcard_Erase(7, 3);
  painter.Set_Backcard_All();
  EXPECT_EQ(Count_Of(Board(), Board().rect(), Green), 0);
  const QImage back = Shrunk(Back_Rect);
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) {
      EXPECT_EQ(Block(Board(), Cell_Rect(x, y)), back) << "cell " << x << ", " << y;
    }
  }
}

// Cells count from 1, across to 13 and down to 4. Ranks run from 1 to 13, and suits from 1 to 4 as
// spades, hearts, diamonds, clubs.
struct FaceCase {
  std::int16_t cell_x, cell_y, rank, suit;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FaceCase& c, std::ostream* os) {
  *os << "cell " << c.cell_x << "," << c.cell_y << " card " << c.rank << "," << c.suit;
}

class FaceTest : public BoardFixture, public testing::WithParamInterface<FaceCase> {};

// The face is the sheet block shrunk by nearest neighbour, and only its cell changes.
TEST_P(FaceTest, PutsTheShrunkSheetBlockIntoExactlyItsCell) {
  const FaceCase c = GetParam();
  // The cell is made bare first because Changed_Exactly wants a difference in each of its pixels.
  // Drawn over another card, the white paper common to both would count as unchanged.
  painter.Set_Backcard_Erase(c.cell_x, c.cell_y);
  const QImage before = Board();
  painter.Set_Facecard_One(c.cell_x, c.cell_y, c.rank, c.suit);
  EXPECT_TRUE(Changed_Exactly(before, Board(), Cell_Rect(c.cell_x, c.cell_y)));
  EXPECT_EQ(Block(Board(), Cell_Rect(c.cell_x, c.cell_y)), Shrunk(Sheet_Rect(c.rank, c.suit)));
}

INSTANTIATE_TEST_SUITE_P(Cells, FaceTest,
                         testing::Values(FaceCase{13, 4, 1, 1},    // ace of spades, last cell
                                         FaceCase{1, 1, 13, 4},    // king of clubs, first cell
                                         FaceCase{5, 2, 10, 2},    // ten of hearts
                                         FaceCase{13, 1, 11, 3}),  // jack of diamonds
                         [](const testing::TestParamInfo<FaceCase>& case_info) {
                           const FaceCase& c = case_info.param;
                           return "cell_" + std::to_string(c.cell_x) + "_" +
                                  std::to_string(c.cell_y) + "_card_" + std::to_string(c.rank) +
                                  "_" + std::to_string(c.suit);
                         });

// The king of clubs is column 13 of row 4, so its block starts at 12 * 71 = 852 and 3 * 96 = 288.
TEST_F(BoardTest, FacecardFirstCellIsTheKingOfClubsBlockShrunk) {
  painter.Set_Facecard_One(1, 1, 13, 4);
  const QImage sheet = Sheet_Rgb32();
  // Worked out by hand: board (x, y) shows the sheet pixel under its centre,
  // (852 + (x + 0.5) * 71 / 51, 288 + (y + 0.5) * 96 / 76) rounded down.
  struct Sample {
    int x, y, sheet_x, sheet_y;
  };
  // For example, x = 25 gives 25.5 * 71 / 51 = 35.5, so sheet column 852 + 35 = 887, and y = 37
  // gives 37.5 * 96 / 76 = 47.4, so row 288 + 47 = 335.
  for (Sample s : {Sample{0, 0, 852, 288}, Sample{50, 75, 922, 383}, Sample{25, 37, 887, 335},
                   Sample{10, 60, 866, 364}, Sample{40, 12, 908, 303}}) {
    EXPECT_EQ(Board().pixel(s.x, s.y), sheet.pixel(s.sheet_x, s.sheet_y)) << s.x << ", " << s.y;
  }
  // The samples above don't depend on the shrinking helper. With them matched, this comparison
  // also ties the helper, which other tests take as their expected picture, to the hand-worked
  // rule.
  EXPECT_EQ(Block(Board(), Cell_Rect(1, 1)), Shrunk(Sheet_Rect(13, 4)));
}

TEST_F(BoardTest, EraseLeavesABareCellAndBackcardOnePutsTheBackAgain) {
  painter.Set_Backcard_All();
  const QImage backs = Board();
  painter.Set_Backcard_Erase(5, 2);
  // The place is written out instead of taken from Cell_Rect, as a check on the cell arithmetic:
  // (5 - 1) * 51 = 204 across and (2 - 1) * 76 = 76 down.
  EXPECT_TRUE(All_Of(Board(), QRect(204, 76, 51, 76), Green));
  EXPECT_TRUE(Changed_Exactly(backs, Board(), QRect(204, 76, 51, 76)));
  painter.Set_Backcard_One(5, 2);
  EXPECT_EQ(Board(), backs);
}

struct PileCase {
  std::int16_t count;
  // Each card lies 9 pixels right of the one before, so this is (count - 1) * 9: count 27 gives
  // 234 and count 52 gives 459.
  int left;  // first pile pixel of the card
};

void PrintTo(const PileCase& c, std::ostream* os) { *os << "count " << c.count; }

class PileTest : public BoardFixture, public testing::WithParamInterface<PileCase> {};

// On an empty strip the card lands at its place, pixel for pixel, and nothing else changes.
TEST_P(PileTest, PutcardCopiesTheCellToItsPlaceInTheStrip) {
  painter.Set_Facecard_One(4, 3, 7, 3);
  const QImage board_before = Board();
  painter.Set_Putcard_One(0, GetParam().count, 4, 3);
  const QRect place(GetParam().left, 0, 51, 76);
  EXPECT_EQ(Block(Pile(0), place), Block(Board(), Cell_Rect(4, 3)));
  // Filling this copy detaches it from the strip's image, which leaves an empty strip of the right
  // size to compare with.
  QImage rest = Pile(0);
  rest.fill(Green);
  EXPECT_TRUE(Changed_Exactly(rest, Pile(0), place));
  EXPECT_EQ(Board(), board_before);
  EXPECT_TRUE(All_Of(Pile(1), Pile(1).rect(), Green));
}

INSTANTIATE_TEST_SUITE_P(Counts, PileTest,
                         testing::Values(PileCase{1, 0}, PileCase{2, 9}, PileCase{27, 234},
                                         PileCase{52, 459}),
                         [](const testing::TestParamInfo<PileCase>& case_info) {
                           return "count_" + std::to_string(case_info.param.count);
                         });

TEST_F(BoardTest, LastPileCardLeavesTheStripsEndInTableColour) {
  painter.Set_Backcard_All();
  for (std::int16_t count = 1; count <= 52; ++count) painter.Set_Putcard_One(1, count, 2, 2);
  // Card 52 starts at 459 and is 51 wide, so the cards end at 510. The 19 pixels after that
  // complete the strip's width of 529.
  EXPECT_EQ(Count_Of(Pile(1), QRect(0, 0, 510, 76), Green), 0);
  EXPECT_TRUE(All_Of(Pile(1), QRect(510, 0, 19, 76), Green));
}

TEST_F(BoardTest, SecondPileCardLeavesNinePixelsOfTheFirstInView) {
  painter.Set_Facecard_One(1, 1, 1, 2);
  painter.Set_Facecard_One(2, 1, 13, 1);
  painter.Set_Putcard_One(1, 1, 1, 1);
  painter.Set_Putcard_One(1, 2, 2, 1);
  // The second card starts at 9 and hides the other 42 columns of the first. Two different faces
  // are used so that a wrong overlap shows, and the pair ends at 9 + 51 = 60.
  EXPECT_EQ(Block(Pile(1), QRect(0, 0, 9, 76)), Block(Board(), QRect(0, 0, 9, 76)));
  EXPECT_EQ(Block(Pile(1), QRect(9, 0, 51, 76)), Block(Board(), Cell_Rect(2, 1)));
  EXPECT_TRUE(All_Of(Pile(1), QRect(60, 0, 469, 76), Green));
}

TEST_F(BoardTest, PutcardOfABareCellPutsAGreenBlock) {
  painter.Set_Facecard_One(6, 4, 3, 1);
  painter.Set_Putcard_One(0, 1, 6, 4);
  // Without this guard the last check would also pass if the first put had drawn nothing. The
  // second put goes to the same count, so the bare cell has to overwrite the card there and not be
  // skipped.
  ASSERT_FALSE(All_Of(Pile(0), QRect(0, 0, 51, 76), Green));
  painter.Set_Backcard_Erase(6, 4);
  painter.Set_Putcard_One(0, 1, 6, 4);
  EXPECT_TRUE(All_Of(Pile(0), Pile(0).rect(), Green));
}

TEST_F(BoardTest, ClearPutcardsEmptiesOnlyItsPile) {
  painter.Set_Backcard_All();
  for (std::int16_t count = 1; count <= 5; ++count) {
    painter.Set_Putcard_One(0, count, count, 1);
    painter.Set_Putcard_One(1, count, count, 2);
  }
  // Pile 0 is compared while it still holds its five cards. Clearing it first would hide a clear
  // that reaches both strips.
  const QImage pile0_before = Pile(0);
  painter.Clear_Putcards(1);
  EXPECT_TRUE(All_Of(Pile(1), Pile(1).rect(), Green));
  EXPECT_EQ(Pile(0), pile0_before);
  painter.Clear_Putcards(0);
  EXPECT_TRUE(All_Of(Pile(0), Pile(0).rect(), Green));
}

// Each operation has its destination on the screen when it returns, with no event processed.
struct ShownCase {
  const char* name;
  std::function<void(CardPainter&)> draw;
  int surface;  // 0 board, 1 pile 0, 2 pile 1
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownTest : public BoardFixture, public testing::WithParamInterface<ShownCase> {
 protected:
  PictureSurface& Surface() {
    // The order here must match the numbers in ShownCase::surface.
    PictureSurface* surfaces[] = {board, pile0, pile1};
    return *surfaces[GetParam().surface];
  }
};

TEST_P(ShownTest, DestinationIsOnScreenWhenTheOperationReturns) {
  // This gives the cases something to change: a face in cell 8, 3 to erase or put, and one card on
  // each strip to clear.
  painter.Set_Facecard_One(8, 3, 9, 4);
  painter.Set_Putcard_One(0, 1, 8, 3);
  painter.Set_Putcard_One(1, 1, 8, 3);
  // Pending paint events are handled now, so that a match at the end comes from the operation
  // itself and not from an earlier repaint.
  QApplication::processEvents();
  const QImage before = Surface().Image();
  GetParam().draw(painter);
  ASSERT_NE(Surface().Image(), before) << "the case must change its surface";
  EXPECT_EQ(On_Screen(Surface()), Surface().Image());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ShownTest,
    testing::Values(
        ShownCase{"Set_Backcard_All", [](CardPainter& p) { p.Set_Backcard_All(); }, 0},
        ShownCase{"Set_Backcard_One", [](CardPainter& p) { p.Set_Backcard_One(2, 2); }, 0},
        ShownCase{"Set_Facecard_One", [](CardPainter& p) { p.Set_Facecard_One(3, 3, 5, 2); }, 0},
        ShownCase{"Set_Backcard_Erase", [](CardPainter& p) { p.Set_Backcard_Erase(8, 3); }, 0},
        ShownCase{"Set_Putcard_One_0", [](CardPainter& p) { p.Set_Putcard_One(0, 3, 8, 3); }, 1},
        ShownCase{"Set_Putcard_One_1", [](CardPainter& p) { p.Set_Putcard_One(1, 3, 8, 3); }, 2},
        ShownCase{"Clear_Putcards_0", [](CardPainter& p) { p.Clear_Putcards(0); }, 1},
        ShownCase{"Clear_Putcards_1", [](CardPainter& p) { p.Clear_Putcards(1); }, 2}),
    [](const testing::TestParamInfo<ShownCase>& case_info) {
      // The name becomes part of the test's name, so it must be unique and hold only letters,
      // digits and underscores.
      return std::string(case_info.param.name);
    });

// The sheet for a screen's scale is the least drawn with at least as many pixels, so a card is
// only ever shrunk, or the largest there is.
TEST(SheetScale, IsTheLeastSheetWithAtLeastTheScreensDetail) {
  // A scale between two sheets takes the larger, as 1.25 takes 2, while 4.0 lies beyond the last
  // sheet and stays at 3.
  const std::pair<qreal, int> cases[] = {{1.0, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2},
                                         {2.5, 3}, {3.0, 3},  {4.0, 3}};
  for (auto [screen, sheet] : cases) EXPECT_EQ(CardPainter::Sheet_Scale(screen), sheet) << screen;
}

}  // namespace
