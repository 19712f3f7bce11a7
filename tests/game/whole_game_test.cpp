// Whole games played through the handlers only, at every level, won by either side.
#include <gtest/gtest.h>

#include "tests/game/invariants.h"
#include "tests/support/game_fixture.h"
#include "tests/support/player_bot.h"

namespace {

// Plays one whole game per level and intended winner. After the form loads and a game starts,
// Next_Press picks each press from the table state, and the invariants are checked after it. The
// restart button's caption shows when play is over; the trace supplies the closing question that
// names the winner.
class WholeGame : public GameFixture, public ::testing::WithParamInterface<std::tuple<int, Aim>> {};

TEST_P(WholeGame, RunsToItsEnd) {
  const auto [level, aim] = GetParam();
  // Each case gets its own repeatable number: level 1 gives 32 for Aim::Win and 31 otherwise,
  // level 2 gives 63 and 62.
  platform.fallback.emplace(static_cast<unsigned>(level * 31 + (aim == Aim::Win)));
  game.Form_Load([] {});
  t.Com_Level = static_cast<std::int16_t>(level);
  platform.answers.push_back(Answer::Yes);
  game.Cmd_Restart_Click();
  std::string result;
  // The limit makes a game that never ends fail the caption check below instead of hanging.
  for (int presses = 0;
       presses < 5000 && view.Get_Caption(Element::Cmd_Restart) != "ゲーム開始(&S)"; ++presses) {
    ASSERT_TRUE(view.Enabled(Element::Pic_DispCards));
    const auto [x, y] = Next_Press(t, aim, presses);
    Press(x, y);
    // The closing question must be copied out before the trace is cleared for the next press.
    for (const auto& e : trace) {
      if (e.rfind("ask [終了] ", 0) == 0) result = e;
    }
    trace.clear();
    ASSERT_TRUE(Check_Invariants(t, view)) << "after press " << presses;
  }
  EXPECT_EQ(view.Get_Caption(Element::Cmd_Restart), "ゲーム開始(&S)") << "the game ended";
  const std::string winner = aim == Aim::Win ? "あなたの勝ちです。" : "コンピュータの勝ちです。";
  EXPECT_EQ(result, "ask [終了] " + winner + "\r\nもう一度やりますか？");
  EXPECT_EQ(t.Point(0) + t.Point(1), 0) << "a fresh deal waits";
  EXPECT_EQ(view.Get_Caption(Element::Lbl_Msg), "[ゲーム開始]ボタンでスタートします。");
}

// Googletest needs unique alphanumeric names, such as Level3ComputerWins.
std::string Name(const ::testing::TestParamInfo<std::tuple<int, Aim>>& info) {
  return "Level" + std::to_string(std::get<0>(info.param)) +
         (std::get<1>(info.param) == Aim::Win ? "PlayerWins" : "ComputerWins");
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGame,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 5),
                                            ::testing::Values(Aim::Win, Aim::Lose)),
                         Name);

}  // namespace
