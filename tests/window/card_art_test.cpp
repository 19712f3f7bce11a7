// Checks that the faces read at board size, at whatever scale the test runs: in a pile strip
// each card's index lies wholly inside the 9-pixel column left in view, and no two cards of
// one colour share an index picture.
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "board_fixture.h"
#include "board_pixels.h"

namespace {

// Logical pixels of the index in a card's top-left corner: everything from the outline to one
// pixel short of the pile column's right edge, down to where the column must be blank.
constexpr QRect Index_Area(1, 1, 7, 20);
constexpr int Pile_Column = 9;

class CardArtTest : public BoardFixture {
 protected:
  qreal S() const { return board->Scale(); }
  int D(int logical) const { return static_cast<int>(std::lround(logical * S())); }
  QRect D(QRect r) const { return Scaled_Rect(r, S()); }

  // Both strips as in a game's end: spades then hearts in pile 0, diamonds then clubs in pile 1,
  // each card put from its own cell, as a taken pair is.
  void Fill_Piles() {
    for (std::int16_t suit = 1; suit <= 4; ++suit) {
      for (std::int16_t rank = 1; rank <= 13; ++rank) {
        painter.Set_Facecard_One(rank, suit, rank, suit);
        painter.Set_Putcard_One(suit <= 2 ? 0 : 1,
                                static_cast<std::int16_t>((suit - 1) % 2 * 13 + rank), rank, suit);
      }
    }
  }

  // Whether a device pixel carries ink: at a whole-number scale anything that is not the card's
  // white; where a smooth filter fits the cards to the screen, only what is clearly darker than
  // the paper, since the filter greys the pixels beside every edge, the outline's too.
  bool Ink(QRgb pixel) const {
    if (S() == std::floor(S())) return pixel != White;
    return qRed(pixel) < 128 || qGreen(pixel) < 128 || qBlue(pixel) < 128;
  }
};

TEST_F(CardArtTest, EachIndexLiesWhollyInsideItsPileColumn) {
  Fill_Piles();
  for (int target = 0; target < 2; ++target) {
    const QImage& pile = Pile(target);
    for (int count = 1; count <= 26; ++count) {
      SCOPED_TRACE(testing::Message() << "pile " << target << " card " << count);
      const int left = (count - 1) * Pile_Column;
      // In device pixels from where the card lies: the column in view inside the outline (and
      // the filter's blend of it) and within the card's first nine logical pixels, and the
      // index's part of it, which ends short of the column's right edge.
      const int place = D(left);
      const int edge = static_cast<int>(std::ceil(S()));
      const int in_view =
          std::min(D(left + Pile_Column) - place, static_cast<int>(std::floor(Pile_Column * S())));
      const QRect column(place + edge, edge, in_view - edge, pile.height() - 2 * edge);
      const auto upto = [this](int logical) { return static_cast<int>(std::ceil(logical * S())); };
      const QRect index(place + edge, edge, upto(Index_Area.right() + 1) - edge,
                        upto(Index_Area.bottom() + 1) - edge);
      int ink_inside = 0;
      int ink_outside = 0;
      for (int y = column.top(); y <= column.bottom(); ++y) {
        for (int x = column.left(); x <= column.right(); ++x) {
          const bool ink = Ink(pile.pixel(x, y));
          (index.contains(x, y) ? ink_inside : ink_outside) += ink ? 1 : 0;
        }
      }
      EXPECT_EQ(ink_outside, 0);
      EXPECT_GE(ink_inside, D(20)) << "an index of a few pixels only";
    }
  }
}

TEST_F(CardArtTest, NoTwoCardsOfOneColourShareAnIndexPicture) {
  // The picture is the ink pattern, so the test does not lean on the colours themselves.
  std::map<bool, std::set<QByteArray>> pictures;  // by red
  for (std::int16_t suit = 1; suit <= 4; ++suit) {
    for (std::int16_t rank = 1; rank <= 13; ++rank) {
      painter.Set_Facecard_One(1, 1, rank, suit);
      const QRect index = D(Index_Area);
      QByteArray picture;
      for (int y = index.top(); y <= index.bottom(); ++y) {
        for (int x = index.left(); x <= index.right(); ++x) {
          picture.append(Ink(Board().pixel(x, y)) ? 'X' : '.');
        }
      }
      const bool red = suit == 2 || suit == 3;
      EXPECT_TRUE(pictures[red].insert(picture).second)
          << "rank " << rank << " suit " << suit << " repeats an index of its colour";
    }
  }
}

// The rank stands over its suit with a blank line between them at every scale, so that a smooth
// filter never joins the two (a jack's hook run into the suit below reads as an "I").
TEST_F(CardArtTest, EachIndexHasItsRankApartFromItsSuit) {
  for (std::int16_t suit = 1; suit <= 4; ++suit) {
    for (std::int16_t rank = 1; rank <= 13; ++rank) {
      painter.Set_Facecard_One(1, 1, rank, suit);
      const QRect index = D(Index_Area);
      // The runs of lines with ink, top to bottom.
      int runs = 0;
      bool in_run = false;
      for (int y = index.top(); y <= index.bottom(); ++y) {
        bool ink = false;
        for (int x = index.left(); x <= index.right() && !ink; ++x) ink = Ink(Board().pixel(x, y));
        runs += ink && !in_run ? 1 : 0;
        in_run = ink;
      }
      EXPECT_EQ(runs, 2) << "rank " << rank << " suit " << suit
                         << ": the rank and the suit are not two parts one above the other";
    }
  }
}

}  // namespace
