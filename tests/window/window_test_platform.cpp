// The Qt platform with short pauses, scripted questions, a fixed deal and a folder of its own.
#include "tests/window/window_test_platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A pause of 1000 ms lasts 1 ms.
constexpr double Test_Pause_Scale = 0.001;

}  // namespace

WindowTestPlatform::WindowTestPlatform() : QtPlatform(Test_Pause_Scale) {}

Answer WindowTestPlatform::ask(const std::string& prompt, const std::string& title,
                               Buttons buttons) {
  questions.push_back({prompt, title, buttons});
  if (on_ask) on_ask();
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted question: " << prompt;
    return Answer::No;
  }
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

void WindowTestPlatform::endProgram() {
  std::fflush(nullptr);
  std::_Exit(Ended_Code);
}

std::string WindowTestPlatform::programFolder() { return folder_.path().toStdString(); }

double WindowTestPlatform::randomFraction() {
  return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}
