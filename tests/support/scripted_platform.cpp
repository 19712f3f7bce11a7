// A platform whose pauses only record themselves, and whose answers and draws come from a script.
#include "tests/support/scripted_platform.h"

#include <filesystem>

#include "tests/support/scripted_answers.h"

UnscriptedDraw::UnscriptedDraw(int draws)
    : std::runtime_error("unscripted random draw: draw " + std::to_string(draws) +
                         " came after the script's last fraction") {}

#include "settings/utf8_path.h"

void ScriptedPlatform::Pause(int ms) {
  trace_.push_back("pause " + std::to_string(ms));
  // The hook is called after the entry is pushed, so whatever it logs follows its pause in the
  // trace.
  if (on_pause) on_pause();
}

void ScriptedPlatform::Pump_Events() {
  trace_.push_back("pump");
  if (on_pump) on_pump();
}

Answer ScriptedPlatform::Ask(const std::string& prompt, const std::string& title, Buttons buttons) {
  trace_.push_back("ask [" + title + "] " + prompt + (buttons == Buttons::Ok ? " (OK)" : ""));
  // An OK-only box uses up no scripted answer.
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (answers.empty() && answerer) return answerer(prompt);
  return Next_Scripted_Answer(answers, prompt);
}

void ScriptedPlatform::End_Program() {
  trace_.push_back("end");
  throw ProgramEnded{};
}

bool ScriptedPlatform::File_Test(const std::string& path) {
  const std::filesystem::path file = Utf8_Path(path);
  trace_.push_back("file test " + Utf8_Text(file.filename()));
  // With the error code, a missing or unreadable path gives false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

double ScriptedPlatform::Random_Fraction() {
  // Counted and logged before a value is sought, so a draw that throws still shows: after two
  // fractions, the third leaves "draws 3" and throws with number 3.
  ++draws_;
  // Runs of draws are logged as one entry with their count, so traces stay readable.
  const std::string prefix = "draws ";
  // Only the last entry can grow; a pause between draws starts a new count at 1.
  if (!trace_.empty() && trace_.back().rfind(prefix, 0) == 0) {
    trace_.back() = prefix + std::to_string(std::stoi(trace_.back().substr(prefix.size())) + 1);
  } else {
    trace_.push_back(prefix + "1");
  }
  if (!fractions.empty()) {
    const double r = fractions.front();
    fractions.pop_front();
    return r;
  }
  if (fallback) return std::uniform_real_distribution<double>(0.0, 1.0)(*fallback);
  throw UnscriptedDraw(draws_);
}

void ScriptedPlatform::Script_Cell(int x, int y) {
  // Each fraction is the middle of its slot, clear of rounding at the edges: x = 7 queues 6.5 / 13
  // = 0.5, y = 2 queues 1.5 / 4 = 0.375.
  fractions.push_back(Draw(x, 13));
  fractions.push_back(Draw(y, 4));
}
