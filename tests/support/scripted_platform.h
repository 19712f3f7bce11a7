// A platform whose pauses only record themselves, and whose answers and draws come from a script.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/platform.h"
#include "tests/support/trace.h"

// Thrown by End_Program, so a test sees that nothing after the end of the program ran.
struct ProgramEnded {};

// Thrown by a draw past the end of the script (with no fallback): a loop that draws for ever
// stops at once with this message instead of running into the test's time limit.
struct UnscriptedDraw : std::runtime_error {
  explicit UnscriptedDraw(int draws);
};

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(Trace& trace) : trace_(trace) {}

  void Pause(int ms) override;
  void Pump_Events() override;
  Answer Ask(const std::string& prompt, const std::string& title, Buttons buttons) override;
  [[noreturn]] void End_Program() override;
  bool Previous_Instance() override { return another_copy_running; }
  std::string Program_Folder() override { return folder; }
  bool File_Test(const std::string& path) override;
  std::string User_Settings_Folder() override { return user_folder; }
  void Seed_Random() override { trace_.push_back("seed"); }
  double Random_Fraction() override;

  // The fraction that makes a draw of 1..N give k.
  static double Draw(int k, int N) { return (k - 0.5) / N; }
  // Queues the draws that pick cell (x, y) by chance: column first, then row.
  void Script_Cell(int x, int y);
  void Script_Percent(int d) { fractions.push_back(Draw(d, 100)); }

  std::deque<double> fractions;
  std::deque<Answer> answers;
  // Answers once the scripted answers have run out; without it such a question fails the test.
  std::function<Answer(const std::string& prompt)> answerer;
  // Draws once the script has run out; without it an unscripted draw throws UnscriptedDraw.
  std::optional<std::mt19937_64> fallback;
  // Runs at each pump, as a window event queued meanwhile would.
  std::function<void()> on_pump;
  // Runs at each pause, after it is recorded: a handler that ran meanwhile, which the program's
  // pauses do not allow, to show that a step resuming after a pause looks at what it finds.
  std::function<void()> on_pause;
  bool another_copy_running = false;
  std::string folder;
  // Empty: no per-user folder, the settings stay beside the program.
  std::string user_folder;

 private:
  Trace& trace_;
  int draws_ = 0;
};
