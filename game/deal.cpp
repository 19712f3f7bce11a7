// Clearing the tables, naming a card, shuffling and dealing.
#include "game/deal.h"

#include <cmath>

#include "platform/platform.h"

// Clears the tables, then shuffles a numbered pack and deals it row by row. Init_Table must run
// before Card_Setting, since it zeroes the cells that the deal fills. Chg_Numxy later turns a
// dealt number into rank and suit, and the shuffle takes its positions from Random_Number.
void Init_Table(Module1& t) {
  for (int x = 0; x <= Board_Columns; ++x) {
    for (int y = 0; y <= Board_Rows; ++y) {
      t.Card_State(x, y) = 0;
      t.Card_Table(x, y) = 0;
      t.Com_Memory(x, y) = 0;
    }
  }
  t.Point(0) = 0;
  t.Point(1) = 0;
  t.Put_Count(0) = 0;
  t.Put_Count(1) = 0;
  t.Open_Num(1) = 0;
  t.Open_Num(2) = 0;
  for (int i = 0; i <= 52; ++i) t.Card_Deck(i) = 0;
}

// Card 27 becomes rank 1 of suit 3, and card 52 becomes rank 13 of suit 4.
void Chg_Numxy(Module1& t, std::int16_t CARD_NUM) {
  if (CARD_NUM >= 1 && CARD_NUM <= 13) {
    t.Num_X = CARD_NUM;
    t.Num_Y = 1;
  } else if (CARD_NUM >= 14 && CARD_NUM <= 26) {
    t.Num_X = static_cast<std::int16_t>(CARD_NUM - 13);
    t.Num_Y = 2;
  } else if (CARD_NUM > 26 && CARD_NUM < 40) {
    t.Num_X = static_cast<std::int16_t>(CARD_NUM - 26);
    t.Num_Y = 3;
  } else if (CARD_NUM >= 40 && CARD_NUM <= 52) {
    t.Num_X = static_cast<std::int16_t>(CARD_NUM - 39);
    t.Num_Y = 4;
  }
}

// A fraction of 0.5 with N 13 gives 7.5, floored to 7. The fraction must stay below 1, or the
// result would be N + 1.
std::int16_t Random_Number(Platform& platform, int N) {
  const double r = platform.Random_Fraction();
  return static_cast<std::int16_t>(std::floor(r * N + 1));
}

void Card_Setting(Module1& t, Platform& platform) {
  constexpr int Pack = 52;
  constexpr int Exchanges = 1000;
  for (int i = 1; i <= Pack; ++i) t.Card_Deck(i) = static_cast<std::int16_t>(i);
  for (int n = 0; n < Exchanges; ++n) {
    const std::int16_t a = Random_Number(platform, Pack);
    std::int16_t b = Random_Number(platform, Pack);
    while (b == a) b = Random_Number(platform, Pack);
    // Swapping keeps every card in the deck exactly once.
    const std::int16_t kept = t.Card_Deck(a);
    t.Card_Deck(a) = t.Card_Deck(b);
    t.Card_Deck(b) = kept;
  }
  int k = 1;
  for (int y = 1; y <= Board_Rows; ++y) {
    for (int x = 1; x <= Board_Columns; ++x) t.Card_Table(x, y) = t.Card_Deck(k++);
  }
}
