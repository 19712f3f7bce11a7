// The platform services on Qt: pauses, the event pump, questions, the end, random numbers, files.
#pragma once

#include <random>
#include <string>

#include "platform/input_hold.h"
#include "platform/instance_lock.h"
#include "platform/platform.h"

// One for the whole program, created after the QApplication. It owns the single-instance lock,
// the random generator and the hold that keeps input back during pauses.
class QtPlatform : public Platform {
 public:
  // pauseScale stretches every pause: 1 for the program, a small fraction so a test runs fast.
  // lockFolder is where the single-instance lock lives (the temporary folder when empty).
  explicit QtPlatform(double pauseScale = 1.0, const QString& lockFolder = QString());

  void pause(int ms) override;
  void pumpEvents() override;
  Answer ask(const std::string& prompt, const std::string& title, Buttons buttons) override;
  [[noreturn]] void endProgram() override;
  bool previousInstance() override;
  std::string programFolder() override;
  bool fileTest(const std::string& path) override;
  std::string userSettingsFolder() override;
  void seedRandom() override;
  double randomFraction() override;

 private:
  double pause_scale_;
  InstanceLock lock_;
  InputHold hold_;
  std::mt19937_64 random_;
};
