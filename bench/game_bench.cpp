// Timing of the rules alone: whole games per second, and one try of the computer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "game/game.h"
#include "tests/support/headless.h"
#include "tests/support/player_bot.h"

namespace {

constexpr int Most_Presses = 10000;

struct Table {
  Module1 t;
  NullView view;
  HeadlessPlatform platform{std::filesystem::temp_directory_path().string()};
  Game game{t, view, platform};
  Table() {
    game.Form_Load([] {});
  }
};

// One whole game: the computer opens, a scripted player answers at the given level.
void Play_Game(Table& table, Aim aim, int& presses) {
  table.t.Kousyu = 1;
  table.t.Com_Turn = 1;
  table.game.Cmd_Restart_Click();
  for (int in_game = 0; table.view.Get_Caption(Element::Cmd_Restart) != "ゲーム開始(&S)";
       ++in_game) {
    // A whole game takes a few hundred presses; a rule that never ends one stops the run.
    if (in_game == Most_Presses) throw std::logic_error("the game does not come to an end");
    const auto [x, y] = Next_Press(table.t, aim, presses++);
    table.game.Pic_DispCards_MouseDown(1, 0, static_cast<float>(Cell_Centre_X(x)),
                                       static_cast<float>(Cell_Centre_Y(y)));
  }
}

void BM_WholeGame(benchmark::State& state) {
  Table table;
  table.t.Com_Level = static_cast<std::int16_t>(state.range(0));
  int presses = 0;
  for (auto _ : state) Play_Game(table, Aim::Lose, presses);
  state.counters["games/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pauses/game"] =
      static_cast<double>(table.platform.pauses) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeGame)->DenseRange(1, 5);

// One computer try from a fresh deal: the scan, two cards and the miss. The deals are made
// beforehand (a shuffle costs a hundred times a try) and the try alone is timed by hand, since
// pausing the library's timer costs about a microsecond, more than the try itself.
void BM_ComThinkingTry(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr std::size_t Deals = 64;
  Table table;
  table.t.Com_Level = 3;
  std::vector<Module1> deals;
  for (std::size_t i = 0; i < Deals; ++i) {
    table.game.Next_Stage();
    table.t.Com_Turn = 1;
    deals.push_back(table.t);
  }
  std::size_t next = 0;
  for (auto _ : state) {
    table.t = deals[next++ % Deals];
    const Clock::time_point start = Clock::now();
    table.game.Com_Thinking();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_ComThinkingTry)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
