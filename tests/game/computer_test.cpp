// The computer opponent: its memory, its choice of cards and the pace of its turn.
#include <gtest/gtest.h>

#include "game/deal.h"
#include "tests/support/game_fixture.h"

namespace {

// One draw of d percent at a level, and whether the card must then be in memory.
struct Recall {
  std::int16_t level;
  int d;
  bool remembered;
};

void PrintTo(const Recall& r, std::ostream* os) { *os << "level " << r.level << " draw " << r.d; }

class MemoryCard : public GameFixture, public ::testing::WithParamInterface<Recall> {};

TEST_P(MemoryCard, RemembersWhenTheDrawIsWithinTheRate) {
  Start_Up();
  t.Com_Level = GetParam().level;
  platform.Script_Percent(GetParam().d);
  game.Memory_Card(7, 4, 2);
  EXPECT_EQ(t.Com_Memory(4, 2), GetParam().remembered ? 7 : 0);
  EXPECT_TRUE(platform.fractions.empty()) << "one draw on every call";
}

// Each limit is tested on both sides: level 1 remembers up to 5, level 3 up to 50 and level 5 up
// to 99. A draw equal to the rate still counts as remembered, and even the top level forgets on
// 100.
INSTANTIATE_TEST_SUITE_P(Draws, MemoryCard,
                         ::testing::Values(Recall{1, 1, true}, Recall{5, 1, true},
                                           Recall{1, 5, true}, Recall{1, 6, false},
                                           Recall{3, 50, true}, Recall{3, 51, false},
                                           Recall{5, 99, true}, Recall{5, 100, false},
                                           Recall{1, 100, false}));

// A plain test on the parameterised fixture. It has no parameter, so it must not call GetParam.
TEST_F(MemoryCard, AFailedDrawForgetsNothing) {
  Start_Up();
  t.Com_Level = 3;
  t.Com_Memory(4, 2) = 7;
  platform.Script_Percent(100);
  game.Memory_Card(7, 4, 2);
  EXPECT_EQ(t.Com_Memory(4, 2), 7);
}

class Computer : public GameFixture {
 protected:
  // The computer's turn as the turn control hands it over after a miss of the player's.
  void Computer_Holds_The_Turn() {
    // The flag and the four elements must match what the turn control leaves, because the tests
    // compare what Com_Thinking switches on again. The trace is cleared last so that it holds the
    // computer's own steps alone.
    Start_Game();
    t.Com_Turn = 1;
    view.Set_Enabled(Element::Pic_DispCards, false);
    view.Set_Enabled(Element::Cmd_Restart, false);
    view.Set_Enabled(Element::Cmd_Quit, false);
    view.Set_Enabled(Element::Cmd_Setup, false);
    trace.clear();
  }
  void Remember(int x, int y) {
    // Memory holds the rank, not the card number: Chg_Numxy leaves it in Num_X, so card 20 is
    // remembered as 7. A card number here would never match its partner.
    Chg_Numxy(t, t.Card_Table(x, y));
    t.Com_Memory(x, y) = t.Num_X;
  }
  // A miss by chance on two cells of different rank, remembering neither.
  void Script_Miss(int x1, int y1, int x2, int y2) {
    // The order must be that of the draws: the cell, then the percentage for memorising it, for
    // each card in turn. A percentage of 100 fails at every level, so neither card stays in
    // memory.
    platform.Script_Cell(x1, y1);
    platform.Script_Percent(100);
    platform.Script_Cell(x2, y2);
    platform.Script_Percent(100);
  }
  // count is the computer's number of pairs after this one. The second pair has count 2 and goes
  // to pile positions 3 and 4. No draws appear, because two cards taken from memory are not
  // memorised again. The closing pause and pump lead into the next try, so this trace does not fit
  // the last pair of a game.
  static Trace Pair_Trace(int x1, int y1, int x2, int y2, int count) {
    auto cell = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    auto face = [&](int x, int y) { return "Set_Facecard_One " + cell(x, y) + " " + cell(x, y); };
    return {face(x1, y1),
            "pause 1000",
            face(x2, y2),
            "pause 1000",
            "Pic_DispCards off",
            "pause 1000",
            "Set_Putcard_One 1 " + std::to_string(2 * count - 1) + " " + cell(x1, y1),
            "Set_Backcard_Erase " + cell(x1, y1),
            "Set_Putcard_One 1 " + std::to_string(2 * count) + " " + cell(x2, y2),
            "Set_Backcard_Erase " + cell(x2, y2),
            "Lbl_Point(1) = " + std::to_string(count),
            "pump",
            "pause 1000",
            "pump"};
  }
  std::vector<std::string> Turned() const {
    std::vector<std::string> out;
    for (const auto& e : trace) {
      // The prefix and its space are 17 characters. Four characters then hold the cell: "13 1" for
      // a column of two digits, but "3 1 " with a trailing space for one digit, which is why the
      // expected strings carry that space.
      if (e.rfind("Set_Facecard_One", 0) == 0) out.push_back(e.substr(17, 4));
    }
    return out;
  }
};

TEST_F(Computer, TakesTwoRememberedPairsThenMisses) {
  Computer_Holds_The_Turn();
  for (auto [x, y] : {std::pair{3, 1}, {3, 2}, {5, 1}, {5, 4}}) Remember(x, y);
  // A pair lets the computer go on, so a scripted miss is needed to bring the turn to an end.
  Script_Miss(1, 1, 2, 1);
  game.Com_Thinking();

  Trace expected = {"pause 1000"};
  for (const Trace& part : {Pair_Trace(3, 1, 3, 2, 1), Pair_Trace(5, 1, 5, 4, 2)}) {
    expected.insert(expected.end(), part.begin(), part.end());
  }
  // Draws in a row are joined into one entry. The 3 is one draw for memorising (1, 1) and two for
  // the column and row of the next cell.
  expected.insert(expected.end(), {"draws 2", "Set_Facecard_One 1 1 1 1", "draws 3", "pause 1000",
                                   "Set_Facecard_One 2 1 2 1", "draws 1",
                                   "Lbl_Msg = 覚えたら、画面をクリックしてね", "Pic_DispCards on"});
  EXPECT_EQ(Take_Trace(), expected);
  EXPECT_EQ(t.Card_State(1, 1), 1);
  EXPECT_EQ(t.Card_State(2, 1), 1);
  EXPECT_EQ(t.Open_Num(1), 1);
  EXPECT_EQ(t.Open_Num(2), 2);
  // The missed cards stay open and the computer keeps the turn until the player clicks: step 0 is
  // that wait. The board is enabled for this click, while the buttons stay off.
  EXPECT_EQ(t.Turn_Step, 0);
  EXPECT_EQ(t.Com_Turn, 1);
  EXPECT_FALSE(view.Enabled(Element::Cmd_Restart));
  EXPECT_FALSE(view.Enabled(Element::Cmd_Quit));
}

// Remembered cards placed on the board, and the two cells the computer turns first.
struct Scan {
  const char* name;
  std::vector<std::tuple<int, int, std::int16_t>> remembered;  // cell and card number
  std::vector<std::pair<int, int>> chance;  // first cards drawn by chance, partner in memory
  std::vector<std::string> turned;
};

void PrintTo(const Scan& s, std::ostream* os) { *os << s.name; }

class RememberedPairScan : public Computer, public ::testing::WithParamInterface<Scan> {};

TEST_P(RememberedPairScan, FindsPairsInReadingOrder) {
  Computer_Holds_The_Turn();
  for (auto [x, y, card] : GetParam().remembered) {
    Place(x, y, card);
    Remember(x, y);
  }
  for (auto [x, y] : GetParam().chance) {
    platform.Script_Cell(x, y);
    // A first card drawn by chance needs two percentages, one for itself and one for the partner
    // that is then found in memory. Pairs known in full need none.
    platform.Script_Percent(100);
    platform.Script_Percent(100);
  }
  Script_Miss(1, 3, 2, 3);
  game.Com_Thinking();
  auto turned = Turned();
  // Only the leading cells are compared, since the scripted miss comes after them. If too few
  // cards were turned, resize fills up with empty strings, which match no expected cell.
  turned.resize(GetParam().turned.size());
  EXPECT_EQ(turned, GetParam().turned);
}

// Partners differ by 13 or 26 in card number, as 7 and 20. The search goes row by row, so (4, 1)
// leads before (6, 2). Its first card is not looked for in column 13: with (13, 1) and (4, 2)
// remembered the computer turns to chance, yet (13, 2) is found as a second card, and (13, 1)
// works when drawn by chance.
INSTANTIATE_TEST_SUITE_P(
    Cases, RememberedPairScan,
    ::testing::Values(
        Scan{"sevens", {{3, 1, 7}, {9, 2, 20}}, {}, {"3 1 ", "9 2 "}},
        Scan{"column12", {{12, 1, 4}, {3, 2, 17}}, {}, {"12 1", "3 2 "}},
        Scan{"column13_first_is_skipped", {{13, 1, 9}, {4, 2, 22}}, {}, {"1 3 ", "2 3 "}},
        Scan{"column13_first_by_chance", {{13, 1, 9}, {4, 2, 22}}, {{13, 1}}, {"13 1", "4 2 "}},
        Scan{"column13_second_is_found", {{4, 1, 9}, {13, 2, 22}}, {}, {"4 1 ", "13 2"}},
        Scan{"three_queens", {{2, 1, 12}, {8, 1, 25}, {5, 3, 38}}, {}, {"2 1 ", "8 1 ", "1 3 "}},
        Scan{"earlier_pair_first",
             {{6, 2, 6}, {2, 4, 19}, {4, 1, 10}, {9, 3, 23}},
             {},
             {"4 1 ", "9 3 ", "6 2 ", "2 4 "}}));

TEST_F(Computer, TheThirdQueenStaysRemembered) {
  Computer_Holds_The_Turn();
  for (auto [x, y, card] : {std::tuple{2, 1, 12}, {8, 1, 25}, {5, 3, 38}}) {
    Place(x, y, static_cast<std::int16_t>(card));
    Remember(x, y);
  }
  Script_Miss(1, 3, 2, 3);
  game.Com_Thinking();
  // Card 38 is a queen, (38 - 1) % 13 + 1 = 12. Taking a pair clears the memory of its own two
  // cells and leaves the third one alone.
  EXPECT_EQ(t.Com_Memory(5, 3), 12);
  EXPECT_EQ(t.Point(1), 1);
}

TEST_F(Computer, PartnerRememberedFromThePlayersTryIsTaken) {
  Start_Game();
  platform.Script_Percent(1);  // the player's 6 at (6, 3) is remembered
  Press(6, 3);
  // The player's second card fails its draw, so the 6 is what the computer knows from this try.
  platform.Script_Percent(100);
  Press(2, 2);
  platform.Script_Cell(6, 1);  // the computer turns the other 6 by chance
  platform.Script_Percent(100);
  platform.Script_Percent(100);
  Script_Miss(1, 3, 2, 3);
  // Clearing here drops the player's two cards, so that Turned lists the computer's alone.
  trace.clear();
  // The cell clicked does not matter; the click only ends the look at the miss, and (9, 4) is not
  // turned.
  Press(9, 4);  // the player has looked; the computer's turn runs
  EXPECT_EQ(Turned(), (std::vector<std::string>{"6 1 ", "6 3 ", "1 3 ", "2 3 "}));
  EXPECT_EQ(t.Point(1), 1);
}

TEST_F(Computer, With22PairsTakenChoosesByChanceRedrawingTakenCells) {
  Computer_Holds_The_Turn();
  // Eight cells are four pairs, so 22 of the 26 are taken, the last count at which cells are still
  // drawn by chance.
  Leave_Only({{5, 2}, {9, 2}, {5, 3}, {9, 3}, {7, 3}, {7, 4}, {11, 1}, {11, 4}});
  platform.Script_Cell(1, 1);  // taken: column and row are drawn again
  platform.Script_Cell(9, 3);
  platform.Script_Percent(100);
  platform.Script_Cell(7, 4);
  platform.Script_Percent(100);
  game.Com_Thinking();
  // The 4 draws are two for the taken cell (1, 1) and two for (9, 3). The 3 are one for memorising
  // and two for (7, 4).
  EXPECT_EQ(Take_Trace(), (Trace{"pause 1000", "draws 4", "Set_Facecard_One 9 3 9 3", "draws 3",
                                 "pause 1000", "Set_Facecard_One 7 4 7 4", "draws 1",
                                 "Lbl_Msg = 覚えたら、画面をクリックしてね", "Pic_DispCards on"}));
}

TEST_F(Computer, With23PairsTakenTurnsFaceDownCellsInReadingOrder) {
  Computer_Holds_The_Turn();
  // Three pairs are left and no cell is scripted, because from here on the computer draws none.
  // Reading by rows gives (5, 2) and (9, 2), a miss; reading by columns would give (5, 2) and (5,
  // 3), a pair.
  Leave_Only({{5, 2}, {9, 2}, {5, 3}, {9, 3}, {7, 3}, {7, 4}});
  platform.Script_Percent(100);
  platform.Script_Percent(100);
  game.Com_Thinking();
  EXPECT_EQ(Take_Trace(), (Trace{"pause 1000", "Set_Facecard_One 5 2 5 2", "draws 1", "pause 1000",
                                 "Set_Facecard_One 9 2 9 2", "draws 1",
                                 "Lbl_Msg = 覚えたら、画面をクリックしてね", "Pic_DispCards on"}));
}

TEST_F(Computer, SecondCardFromMemoryMakesAPairByChance) {
  Computer_Holds_The_Turn();
  // With one 8 remembered there is no complete pair to take, so the first card comes by chance and
  // its partner from memory. The second card therefore has no cell draws in the trace.
  Remember(8, 4);
  platform.Script_Cell(8, 2);
  platform.Script_Percent(100);
  platform.Script_Percent(100);  // memorising the second card
  Script_Miss(1, 3, 2, 3);
  game.Com_Thinking();
  const Trace trace_taken = Take_Trace();
  // The first 13 entries reach the second bared cell; the rest is the scoring and the scripted
  // miss.
  const Trace head(trace_taken.begin(), trace_taken.begin() + 13);
  EXPECT_EQ(head, (Trace{"pause 1000", "draws 2", "Set_Facecard_One 8 2 8 2", "draws 1",
                         "pause 1000", "Set_Facecard_One 8 4 8 4", "draws 1", "Pic_DispCards off",
                         "pause 1000", "Set_Putcard_One 1 1 8 2", "Set_Backcard_Erase 8 2",
                         "Set_Putcard_One 1 2 8 4", "Set_Backcard_Erase 8 4"}));
}

TEST_F(Computer, LastPairEndsTheTurnWithoutAnotherPause) {
  Computer_Holds_The_Turn();
  Leave_Only({{10, 1}, {10, 3}});
  Remember(10, 1);
  Remember(10, 3);
  platform.answers.push_back(Answer::Yes);
  Script_Plain_Shuffle();
  game.Com_Thinking();
  const Trace all = Take_Trace();
  EXPECT_EQ(all.back(), "Cmd_Restart = ゲーム開始(&S)");
  // One pause opens the turn, one follows each of the two cards and one belongs to the capture.
  // Going on after this pair would add a fifth.
  EXPECT_EQ(std::count(all.begin(), all.end(), "pause 1000"), 4);
  EXPECT_EQ(t.Com_Turn, t.Kousyu);
}

}  // namespace
