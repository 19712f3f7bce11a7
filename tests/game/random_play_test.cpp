// Many whole games of random presses, clicks and answers, with the invariants after every event.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "game/game.h"
#include "game/module1.h"
#include "tests/game/invariants.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_platform.h"
#include "tests/support/temp_folder.h"

namespace {

// One run of the program, from start-up to its end; a new one starts after each end.
struct Program {
  explicit Program(const std::string& folder) { platform.folder = folder; }
  Trace trace;
  Module1 t;
  RecordingView view{trace};
  ScriptedPlatform platform{trace};
  Game game{t, view, platform};
};

class RandomPlay : public ::testing::Test {
 protected:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  void Start_Program() {
    program_ = std::make_unique<Program>(folder_.Text());
    auto& p = *program_;
    p.platform.fallback.emplace(rng_());
    p.platform.answerer = [this](const std::string& prompt) {
      if (prompt.find("もう一度やりますか？") != std::string::npos) ++games_ended_;
      return Chance(0.8) ? Answer::Yes : Answer::No;
    };
    // Clicks queued meanwhile reach the buttons that are enabled at the pump.
    p.platform.on_pump = [this] {
      Check();
      if (Chance(0.02)) Click_A_Button();
      Check();
    };
    p.game.Form_Load([] {});
  }

  void Click_A_Button() {
    auto& p = *program_;
    if (Chance(0.5) && p.view.Enabled(Element::Cmd_Restart)) {
      p.game.Cmd_Restart_Click();
    } else if (Chance(0.2) && p.view.Enabled(Element::Cmd_Quit)) {
      p.game.Cmd_Quit_Click();
    }
  }

  // The settings dialog between games: opened, a few clicks, then Save or Cancel. Saved values
  // are read again by the next start of the program.
  void Change_Settings() {
    Game& game = program_->game;
    game.Option_Load();
    for (int clicks = Between(0, 3); clicks > 0; --clicks) {
      if (Chance(0.5)) {
        game.Opt_Commlevel_Click(static_cast<std::int16_t>(Between(1, 5)));
      } else {
        game.Opt_Sente_Click(static_cast<std::int16_t>(Between(0, 1)));
      }
    }
    if (Chance(0.5)) {
      game.Cmd_Save_Click(Chance(0.5) ? "" : "花子");
    } else {
      game.Cmd_Cancel_Click();
    }
  }

  void One_Event() {
    auto& p = *program_;
    if (p.view.Enabled(Element::Pic_DispCards) && Chance(0.99)) {
      // Mostly on the board, sometimes just beyond it.
      const auto x = static_cast<float>(Between(-5, 680)) + 0.5f;
      const auto y = static_cast<float>(Between(-5, 320)) + 0.25f;
      p.game.Pic_DispCards_MouseDown(static_cast<std::int16_t>(Between(1, 4)), 0, x, y);
    } else if (p.view.Enabled(Element::Cmd_Setup) && Chance(0.3)) {
      Change_Settings();
    } else {
      Click_A_Button();
    }
  }

  void Check() {
    ASSERT_TRUE(Check_Invariants(program_->t, program_->view)) << "seed " << seed_;
    program_->trace.clear();
  }

  const unsigned seed_ = 20261222;
  std::mt19937_64 rng_{seed_};
  TempFolder folder_;
  std::unique_ptr<Program> program_;
  int games_ended_ = 0;
};

TEST_F(RandomPlay, KeepsEveryInvariant) {
  Start_Program();
  int ends = 0;
  for (int events = 0; events < 1000000 && games_ended_ < 500; ++events) {
    try {
      One_Event();
    } catch (const ProgramEnded&) {
      ++ends;
      Start_Program();
    }
    Check();
    if (HasFatalFailure() || HasFailure()) return;
  }
  EXPECT_GE(games_ended_, 500) << "whole games were played to their end";
  EXPECT_GT(ends, 0) << "the program was ended and started again";
}

}  // namespace
