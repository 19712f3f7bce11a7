// Clearing the tables, naming cards, shuffling and dealing.
#include <gtest/gtest.h>

#include <set>

#include "game/deal.h"
#include "tests/support/scripted_platform.h"

namespace {

struct Conversion {
  std::int16_t card, rank, suit;
};

void PrintTo(const Conversion& c, std::ostream* os) { *os << "card " << c.card; }

class ChgNumxy : public ::testing::TestWithParam<Conversion> {};

TEST_P(ChgNumxy, GivesRankAndSuit) {
  Module1 t;
  Chg_Numxy(t, GetParam().card);
  EXPECT_EQ(t.Num_X, GetParam().rank);
  EXPECT_EQ(t.Num_Y, GetParam().suit);
}

// The first and last card of each suit, where an error of one would show: 13 is still suit 1, and
// 14 starts suit 2 at rank 1.
INSTANTIATE_TEST_SUITE_P(Edges, ChgNumxy,
                         ::testing::Values(Conversion{1, 1, 1}, Conversion{13, 13, 1},
                                           Conversion{14, 1, 2}, Conversion{26, 13, 2},
                                           Conversion{27, 1, 3}, Conversion{39, 13, 3},
                                           Conversion{40, 1, 4}, Conversion{52, 13, 4}));

TEST(ChgNumxyOutside, LeavesThePreviousConversion) {
  Module1 t;
  // Card 33 is rank 7 of suit 3, from 32 % 13 + 1 and 32 / 13 + 1. Numbers outside 1 to 52 must
  // leave that result standing, so a caller cannot tell from Num_X alone that its card was
  // refused.
  Chg_Numxy(t, 33);
  for (int card : {0, 53, -1}) {
    Chg_Numxy(t, static_cast<std::int16_t>(card));
    EXPECT_EQ(t.Num_X, 7) << card;
    EXPECT_EQ(t.Num_Y, 3) << card;
  }
}

TEST(InitTable, ClearsTheBoardAndCountersButNotTheFlags) {
  Module1 t;
  t.Card_State(13, 4) = 2;
  // The margin at index 0 has to be cleared as well, although no card is dealt there.
  t.Card_Table(0, 0) = 5;
  t.Com_Memory(7, 2) = 9;
  t.Point(1) = 3;
  t.Put_Count(0) = 6;
  t.Open_Num(2) = 4;
  t.Card_Deck(52) = 1;
  t.Memory_Rate(3) = 50;
  t.Com_Turn = 1;
  t.Kousyu = 1;
  t.Turn_Step = 2;
  t.Com_Level = 4;
  Init_Table(t);
  EXPECT_EQ(t.Card_State(13, 4), 0);
  EXPECT_EQ(t.Card_Table(0, 0), 0);
  EXPECT_EQ(t.Com_Memory(7, 2), 0);
  EXPECT_EQ(t.Point(1), 0);
  EXPECT_EQ(t.Put_Count(0), 0);
  EXPECT_EQ(t.Open_Num(2), 0);
  EXPECT_EQ(t.Card_Deck(52), 0);
  // The memory rates and the four flags outlive the clearing; a new deal must not change the
  // settings or whose turn it is.
  EXPECT_EQ(t.Memory_Rate(3), 50);
  EXPECT_EQ(t.Com_Turn, 1);
  EXPECT_EQ(t.Kousyu, 1);
  EXPECT_EQ(t.Turn_Step, 2);
  EXPECT_EQ(t.Com_Level, 4);
}

class CardSettingTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of declaration, so trace must stand before the platform
  // that is built from it.
  Trace trace;
  ScriptedPlatform platform{trace};
  Module1 t;
};

TEST_F(CardSettingTest, DealsEveryCardOnceAndLeavesTheMarginsZero) {
  // No fractions are queued in this test, so the draws come from the fallback.
  platform.fallback.emplace(7);
  Card_Setting(t, platform);
  std::set<int> seen;
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) seen.insert(t.Card_Table(x, y));
  }
  // 52 different values with 1 as the smallest and 52 as the largest leave no room for a gap or a
  // duplicate.
  EXPECT_EQ(seen.size(), 52u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 52);
  for (int x = 0; x <= 13; ++x) EXPECT_EQ(t.Card_Table(x, 0), 0);
  for (int y = 0; y <= 4; ++y) EXPECT_EQ(t.Card_Table(0, y), 0);
  EXPECT_EQ(t.Card_Deck(0), 0);
  EXPECT_EQ(t.Card_State(1, 1), 0);
}

TEST_F(CardSettingTest, AlternatingDrawsSwapOneAndTwoAnEvenNumberOfTimes) {
  // One exchange takes two draws. 1000 swaps of the same two positions cancel out, so the deal
  // stays in order, with card (y - 1) * 13 + x at (x, y).
  for (int n = 0; n < 1000; ++n) {
    platform.fractions.push_back(ScriptedPlatform::Draw(1, 52));
    platform.fractions.push_back(ScriptedPlatform::Draw(2, 52));
  }
  Card_Setting(t, platform);
  // An empty queue shows that the shuffle took all 2000 draws.
  EXPECT_TRUE(platform.fractions.empty());
  EXPECT_EQ(t.Card_Table(1, 1), 1);
  EXPECT_EQ(t.Card_Table(13, 1), 13);
  EXPECT_EQ(t.Card_Table(1, 2), 14);
  EXPECT_EQ(t.Card_Table(13, 4), 52);
}

TEST_F(CardSettingTest, RedrawsTheSecondPositionWhileItEqualsTheFirst) {
  // First exchange: a = 5, b drawn as 5 twice, then 9; the rest swap 1 and 2 an even number
  // of times, so only the first exchange shows in the deal.
  for (int k : {5, 5, 5, 9}) platform.fractions.push_back(ScriptedPlatform::Draw(k, 52));
  // 999 exchanges remain. The order of 1 and 2 alternates, which makes no difference to a swap.
  for (int n = 1; n < 1000; ++n) {
    platform.fractions.push_back(ScriptedPlatform::Draw(n % 2 ? 1 : 2, 52));
    platform.fractions.push_back(ScriptedPlatform::Draw(n % 2 ? 2 : 1, 52));
  }
  // Two spare draws that must be left over. The first exchange takes 4 and the others 2 * 999 =
  // 1998, together 2002 of the 2004 queued.
  platform.fractions.push_back(ScriptedPlatform::Draw(1, 52));
  platform.fractions.push_back(ScriptedPlatform::Draw(2, 52));
  Card_Setting(t, platform);
  EXPECT_EQ(t.Card_Table(5, 1), 9);
  EXPECT_EQ(t.Card_Table(9, 1), 5);
  EXPECT_EQ(t.Card_Table(1, 1), 2) << "999 swaps of 1 and 2 leave them exchanged";
  EXPECT_EQ(platform.fractions.size(), 2u) << "exactly 2002 draws";
}

}  // namespace
