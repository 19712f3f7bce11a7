// The Qt platform with short pauses, scripted questions, a fixed deal and a folder of its own.
#include "tests/window/window_test_platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/scripted_answers.h"

namespace {

// A pause of 1000 ms lasts 1 ms.
constexpr double Test_Pause_Scale = 0.001;

}  // namespace

WindowTestPlatform::WindowTestPlatform() : QtPlatform(Test_Pause_Scale) {}

void WindowTestPlatform::Pause(int ms) {
  if (on_pause) on_pause();
  QtPlatform::Pause(ms);
}

Answer WindowTestPlatform::Ask(const std::string& prompt, const std::string& title,
                               Buttons buttons) {
  questions.push_back({prompt, title, buttons});
  if (on_ask) on_ask();
  if (buttons == Buttons::Ok) return Answer::Ok;
  return Next_Scripted_Answer(answers, prompt);
}

void WindowTestPlatform::End_Program() {
  std::fflush(nullptr);
  std::_Exit(Ended_Code);
}

std::string WindowTestPlatform::Program_Folder() { return folder_.path().toStdString(); }

// Inside the test's own folder, so that no test touches the player's real settings.
std::string WindowTestPlatform::User_Settings_Folder() {
  return folder_.filePath(QStringLiteral("per-user")).toStdString();
}

double WindowTestPlatform::Random_Fraction() {
  return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}
