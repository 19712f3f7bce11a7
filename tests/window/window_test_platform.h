// The Qt platform with short pauses, scripted questions, a fixed deal and a folder of its own.
#pragma once

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/qt_platform.h"

// The exit status of a program ended through this platform, for the death tests.
constexpr int Ended_Code = 3;

// Real pauses, pumps and input hold, shortened to a thousandth; the settings file goes to a
// temporary folder, the draws repeat from run to run, and the questions come from a script.
class WindowTestPlatform : public QtPlatform {
 public:
  struct Question {
    std::string prompt, title;
    Buttons buttons;
  };

  WindowTestPlatform();

  void Pause(int ms) override;
  Answer Ask(const std::string& prompt, const std::string& title, Buttons buttons) override;
  [[noreturn]] void End_Program() override;
  bool Previous_Instance() override { return false; }
  std::string Program_Folder() override;
  std::string User_Settings_Folder() override;
  void Seed_Random() override { random_.seed(Fixed_Seed); }
  double Random_Fraction() override;

  std::vector<Question> questions;
  std::deque<Answer> answers;
  // Runs while a question is open, as the player looks at the window before answering.
  std::function<void()> on_ask;
  // Runs as each pause begins; events it posts arrive while the pause holds input back.
  std::function<void()> on_pause;

 private:
  static constexpr std::uint64_t Fixed_Seed = 20240601;
  QTemporaryDir folder_;
  std::mt19937_64 random_{Fixed_Seed};
};
