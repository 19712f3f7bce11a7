// The harness of whole games: its counts add up, and a seed gives the same table on any threads.
#include "bench/strength_games.h"

#include <gtest/gtest.h>

#include "bench/strength_table.h"
#include "game/module1.h"

namespace {

// SCOPED_TRACE adds the text in what to each failure below, so one helper can serve both the
// single pairings and the rows of the table and still show which one broke.
void Expect_Adds_Up(const Tally& t, long games, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(t.games, games);
  // Each game must land in exactly one of the three results. A game counted twice or dropped
  // breaks this sum even when games itself is right.
  EXPECT_EQ(t.wins + t.draws + t.losses, t.games);
  EXPECT_EQ(t.player_pairs + t.computer_pairs, Pairs_In_Game * t.games);
  // The computer pauses before each of its turns, so every game has some.
  EXPECT_GE(t.pauses, t.games);
}

class HarnessSums : public ::testing::TestWithParam<Pairing> {};

TEST_P(HarnessSums, EveryGameEndsOnceWithAllPairsTaken) {
  const Pairing p = GetParam();
  Expect_Adds_Up(
      Play_Games(p, 11, 40), 40,
      "level " + std::to_string(p.Com_Level) + ", memory " + std::to_string(p.Memory_Percent));
}

// The four corners of levels 1 and 5 with memory 0 and 100, plus 3 with 50 from the middle.
INSTANTIATE_TEST_SUITE_P(Pairings, HarnessSums,
                         ::testing::Values(Pairing{1, 0}, Pairing{3, 50}, Pairing{5, 100},
                                           Pairing{5, 0}, Pairing{1, 100}),
                         [](const auto& c) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and they must differ. Pairing{3, 50} becomes Level3Memory50.
                           return "Level" + std::to_string(c.param.Com_Level) + "Memory" +
                                  std::to_string(c.param.Memory_Percent);
                         });

// Compares field by field, so a counter added to Tally must be added here too, or a difference in
// it goes unseen.
bool Same(const Tally& a, const Tally& b) {
  return a.games == b.games && a.wins == b.wins && a.draws == b.draws && a.losses == b.losses &&
         a.player_pairs == b.player_pairs && a.computer_pairs == b.computer_pairs &&
         a.pauses == b.pauses;
}

TEST(StrengthTable, OneRowPerLevelAndPlayerThatAddsUpTheSameOnAnyThreads) {
  // Three blocks per pairing, the last a short one.
  const long games = 10;
  // The 4 is the block size: 10 games split into blocks of 4, 4 and 2.
  const std::vector<StrengthRow> one = Run_Strength(5, games, 1, 4);
  const std::vector<StrengthRow> many = Run_Strength(5, games, 6, 4);
  // ASSERT rather than EXPECT on the sizes, because the loop indexes both tables by the size of
  // the first.
  ASSERT_EQ(one.size(), 5 * Model_Kinds().size());
  ASSERT_EQ(many.size(), one.size());
  for (std::size_t i = 0; i < one.size(); ++i) {
    const StrengthRow& row = one[i];
    // Rows are grouped by level, with the kinds in the same order inside each group. If there were
    // three kinds, row 4 would be level 4 / 3 + 1 = 2 with kind 4 % 3 = 1.
    EXPECT_EQ(row.pairing.Com_Level, static_cast<int>(i / Model_Kinds().size()) + 1);
    EXPECT_EQ(row.pairing.Memory_Percent, Model_Kinds()[i % Model_Kinds().size()].Memory_Percent);
    Expect_Adds_Up(row.tally, games, "row " + std::to_string(i));
    EXPECT_TRUE(Same(row.tally, many[i].tally)) << "row " << i << " differs with six threads";
  }
}

TEST(StrengthTable, AnotherSeedPlaysOtherGames) {
  const std::vector<StrengthRow> a = Run_Strength(1, 20, 4);
  const std::vector<StrengthRow> b = Run_Strength(2, 20, 4);
  int differing = 0;
  // Two seeds may give equal sums in a row by chance, so a single differing row is enough.
  for (std::size_t i = 0; i < a.size(); ++i) differing += Same(a[i].tally, b[i].tally) ? 0 : 1;
  EXPECT_GT(differing, 0);
}

struct IntervalCase {
  long k, n;
  // The bounds are percentages, not fractions.
  double low, high;
};

class Wilson : public ::testing::TestWithParam<IntervalCase> {};

// Reference values of the 95 % Wilson score interval.
TEST_P(Wilson, Interval) {
  const IntervalCase c = GetParam();
  const Interval ci = Wilson_Interval(c.k, c.n);
  // The reference values have two decimals, so rounding alone can account for a difference of up
  // to 0.005.
  EXPECT_NEAR(ci.low, c.low, 0.01);
  EXPECT_NEAR(ci.high, c.high, 0.01);
}

// None of 10 and all of 10 are the edges, and they mirror each other: 100 - 72.25 = 27.75.
INSTANTIATE_TEST_SUITE_P(Reference, Wilson,
                         ::testing::Values(IntervalCase{0, 10, 0.0, 27.75},
                                           IntervalCase{10, 10, 72.25, 100.0},
                                           IntervalCase{50, 100, 40.38, 59.62},
                                           IntervalCase{25000, 50000, 49.56, 50.44}),
                         [](const auto& c) {
                           return std::to_string(c.param.k) + "Of" + std::to_string(c.param.n);
                         });

}  // namespace
