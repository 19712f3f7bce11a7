// The model players on small scenes: what they remember of the cards shown, and how they use it.
#include "bench/model_player.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/prompts.h"

namespace {

using Cell = std::pair<int, int>;

constexpr int Trials = 4000;

// One player at a freshly dealt table; cards are shown and turned back as in a game.
struct Scene {
  Scene(int Memory_Percent, std::uint64_t seed) : player(Memory_Percent, seed) {
    sight.Watch(&player);
    sight.Set_Backcard_All();
  }
  void Show(Cell c, int rank) {
    Face(c, rank);
    sight.Set_Backcard_One(static_cast<std::int16_t>(c.first), static_cast<std::int16_t>(c.second));
  }
  void Face(Cell c, int rank) {
    sight.Set_Facecard_One(static_cast<std::int16_t>(c.first), static_cast<std::int16_t>(c.second),
                           static_cast<std::int16_t>(rank), 1);
  }
  void Take(Cell c) {
    sight.Set_Backcard_Erase(static_cast<std::int16_t>(c.first),
                             static_cast<std::int16_t>(c.second));
  }
  Cell Press(const char* prompt) {
    sight.Set_Caption(Element::Lbl_Msg, prompt);
    const Cell c = player.Next_Press(sight);
    EXPECT_EQ(sight.Cell(c.first, c.second), TableSight::Back)
        << "pressed (" << c.first << ", " << c.second << ") which is not face down";
    return c;
  }

  TableSight sight;
  ModelPlayer player;
};

const Cell A{3, 1}, B{9, 2};

// Two sevens were seen once each, among cards of other ranks; how often the next try opens on
// one of them. A pair is known when both were remembered; otherwise the player turns a card it
// has not remembered, which may be one of the two by chance.
double Known_Pair_Rate(int Memory_Percent) {
  int hits = 0;
  for (int i = 0; i < Trials; ++i) {
    Scene s(Memory_Percent, static_cast<std::uint64_t>(i));
    s.Show({1, 1}, 2);
    s.Show(A, 7);
    s.Show({5, 3}, 11);
    s.Show(B, 7);
    const Cell first = s.Press(Prompt_First_Card);
    if (first != A && first != B) continue;
    s.Face(first, 7);
    // A player that opens on a known pair finishes it.
    const Cell second = s.Press(Prompt_Second_Card);
    if (second == (first == A ? B : A)) ++hits;
  }
  return static_cast<double>(hits) / Trials;
}

// A seven was seen once; now a fresh seven lies face up: how often its partner is pressed.
double Remembered_Partner_Rate(int Memory_Percent) {
  int hits = 0;
  for (int i = 0; i < Trials; ++i) {
    Scene s(Memory_Percent, static_cast<std::uint64_t>(i));
    s.Show(B, 7);
    s.Show({4, 4}, 12);
    s.Face(A, 7);
    if (s.Press(Prompt_Second_Card) == B) ++hits;
  }
  return static_cast<double>(hits) / Trials;
}

struct MemoryCase {
  int Memory_Percent;
  double pair_rate;     // about p * p, and a little by chance
  double partner_rate;  // about p, and a little by chance
};

class ModelMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(ModelMemory, TakesWhatItRemembersAsOftenAsItRemembers) {
  const MemoryCase& c = GetParam();
  EXPECT_NEAR(Known_Pair_Rate(c.Memory_Percent), c.pair_rate, 0.03);
  EXPECT_NEAR(Remembered_Partner_Rate(c.Memory_Percent), c.partner_rate, 0.03);
}

// With no memory the two sevens are found only by chance: 2 of 52 cells, then 1 of 51; the
// partner of a face-up card 1 of 51. Perfect memory always finds them.
INSTANTIATE_TEST_SUITE_P(Kinds, ModelMemory,
                         ::testing::Values(MemoryCase{0, 2.0 / 52 / 51, 1.0 / 51},
                                           MemoryCase{25, 0.0625 + 0.01, 0.25 + 0.015},
                                           MemoryCase{50, 0.25 + 0.01, 0.5 + 0.01},
                                           MemoryCase{75, 0.5625 + 0.005, 0.75 + 0.005},
                                           MemoryCase{100, 1.0, 1.0}),
                         [](const auto& c) {
                           return "Memory" + std::to_string(c.param.Memory_Percent);
                         });

TEST(PerfectMemory, NeverMissesAKnownPairInALongerScene) {
  // Ranks shown in a row, in turn: the pairs 4 at (12, 1) and (3, 2), and 9 at (13, 1) and
  // (4, 2), among single cards; every try of the player must be one of the known pairs until
  // none is left.
  Scene s(100, 7);
  const std::vector<std::pair<Cell, int>> shown = {
      {{12, 1}, 4}, {{1, 1}, 5}, {{13, 1}, 9}, {{6, 3}, 1}, {{3, 2}, 4}, {{4, 2}, 9}, {{8, 4}, 13}};
  for (const auto& [cell, rank] : shown) s.Show(cell, rank);
  std::set<Cell> pairs_left = {{12, 1}, {3, 2}, {13, 1}, {4, 2}};
  while (!pairs_left.empty()) {
    const Cell first = s.Press(Prompt_First_Card);
    ASSERT_TRUE(pairs_left.contains(first));
    const int rank = first == Cell{12, 1} || first == Cell{3, 2} ? 4 : 9;
    s.Face(first, rank);
    const Cell second = s.Press(Prompt_Second_Card);
    ASSERT_TRUE(pairs_left.contains(second) && second != first);
    s.Face(second, rank);
    EXPECT_EQ(s.sight.Cell(first.first, first.second), s.sight.Cell(second.first, second.second));
    s.Take(first);
    s.Take(second);
    pairs_left.erase(first);
    pairs_left.erase(second);
  }
  // The single cards are remembered too: the next try opens on a card never seen.
  const Cell next = s.Press(Prompt_First_Card);
  for (const auto& [cell, rank] : shown) EXPECT_NE(next, cell);
}

// What a perfect memory must not use: a card whose partner was taken, and a deal gone by.
struct ForgetCase {
  const char* name;
  bool deal_again;
};

class PerfectMemoryForgets : public ::testing::TestWithParam<ForgetCase> {};

TEST_P(PerfectMemoryForgets, WhatTheTableNoLongerHolds) {
  int hits = 0;
  for (int i = 0; i < Trials; ++i) {
    Scene s(100, static_cast<std::uint64_t>(i));
    s.Show(A, 7);
    s.Show(B, 7);
    if (GetParam().deal_again) {
      s.sight.Set_Backcard_All();
    } else {
      s.Take(B);  // B went with another seven; A's partners are unseen
    }
    const Cell first = s.Press(Prompt_First_Card);
    if (first == A || first == B) ++hits;
  }
  // After a new deal every cell is new, so A or B come up by chance (2 in 52); a card whose
  // partner is unknown is not turned while an unseen card is left.
  EXPECT_NEAR(static_cast<double>(hits) / Trials, GetParam().deal_again ? 2.0 / 52 : 0.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, PerfectMemoryForgets,
                         ::testing::Values(ForgetCase{"PairPartnerTaken", false},
                                           ForgetCase{"NewDeal", true}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
