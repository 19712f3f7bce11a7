// Whole games between a computer level and a model player: the real rules on a view that keeps
// only what is seen and a platform that counts its pauses, the player pressing the board.
#include "bench/strength_games.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "bench/model_player.h"
#include "bench/table_sight.h"
#include "game/game.h"
#include "game/module1.h"
#include "game/prompts.h"
#include "tests/support/headless.h"

Tally& Tally::operator+=(const Tally& other) {
  games += other.games;
  wins += other.wins;
  draws += other.draws;
  losses += other.losses;
  player_pairs += other.player_pairs;
  computer_pairs += other.computer_pairs;
  pauses += other.pauses;
  return *this;
}

namespace {

// Draws as the program's own platform makes them; every question is answered Yes after the
// end-of-game question has been scored.
class StrengthPlatform : public HeadlessPlatform {
 public:
  StrengthPlatform(std::uint64_t seed, const TableSight& sight, Tally& tally)
      : HeadlessPlatform(std::filesystem::temp_directory_path().string()),
        random_(seed),
        sight_(sight),
        tally_(tally) {}

  // The seed is the run's, not the clock's.
  void Seed_Random() override {}
  double Random_Fraction() override { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }
  Answer Ask(const std::string& prompt, const std::string&, Buttons) override {
    Score(prompt);
    return Answer::Yes;
  }

 private:
  // The result as the player reads it: the question's first line and the two counters.
  void Score(const std::string& prompt) {
    const std::string result = prompt.substr(0, prompt.find("\r\n"));
    if (result == Result_Player_Wins) {
      ++tally_.wins;
    } else if (result == Result_Computer_Wins) {
      ++tally_.losses;
    } else if (result == Result_Draw) {
      ++tally_.draws;
    } else {
      throw std::logic_error("unexpected question: " + prompt);
    }
    tally_.player_pairs += std::stol(sight_.Caption(Element::Lbl_Point_0));
    tally_.computer_pairs += std::stol(sight_.Caption(Element::Lbl_Point_1));
  }

  std::mt19937_64 random_;
  const TableSight& sight_;
  Tally& tally_;
};

// No game needs more presses than this; a player stuck in a loop would.
constexpr int Most_Presses = 10000;

// Two different streams from one seed: the rules' draws and the player's.
std::uint64_t Stream(std::uint64_t seed, std::uint64_t stream) {
  std::uint64_t z = seed + 0x9e3779b97f4a7c15 * (stream + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

}  // namespace

Tally Play_Games(const Pairing& pairing, std::uint64_t seed, long games) {
  Tally tally;
  Module1 t;
  TableSight sight;
  StrengthPlatform platform(Stream(seed, 0), sight, tally);
  ModelPlayer player(pairing.Memory_Percent, Stream(seed, 1));
  sight.Watch(&player);
  Game game(t, sight, platform);
  game.Form_Load([] {});
  // The level and the opening side as the settings dialog sets them between games.
  t.Com_Level = static_cast<std::int16_t>(pairing.Com_Level);
  for (long g = 0; g < games; ++g) {
    t.Kousyu = static_cast<std::int16_t>(g % 2);
    t.Com_Turn = t.Kousyu;
    ++tally.games;
    game.Cmd_Restart_Click();
    for (int presses = 0; sight.Caption(Element::Cmd_Restart) != Caption_Start; ++presses) {
      if (presses == Most_Presses || !sight.Enabled(Element::Pic_DispCards)) {
        throw std::logic_error("the game does not come to an end");
      }
      const auto [x, y] = player.Next_Press(sight);
      // The middle of the cell, in board pixels.
      game.Pic_DispCards_MouseDown(1, 0, static_cast<float>(Cell_Centre_X(x)),
                                   static_cast<float>(Cell_Centre_Y(y)));
    }
  }
  tally.pauses = platform.pauses;
  return tally;
}

int Level_Memory_Rate(int level) {
  Module1 t;
  TableSight sight;
  Tally unused;
  StrengthPlatform platform(0, sight, unused);
  Game(t, sight, platform).Form_Load([] {});
  return t.Memory_Rate(level);
}
