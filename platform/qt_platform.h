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
  // pause_scale stretches every pause: 1 for the program, a small fraction so a test runs fast.
  // lock_folder is where the single-instance lock lives (Lock_Folder's choice when empty).
  explicit QtPlatform(double pause_scale = 1.0, const QString& lock_folder = QString());

  // The single-instance lock's file, whether or not this copy holds it.
  QString Lock_File() const { return lock_.File_Name(); }

  void Pause(int ms) override;
  void Pump_Events() override;
  Answer Ask(const std::string& prompt, const std::string& title, Buttons buttons) override;
  [[noreturn]] void End_Program() override;
  bool Previous_Instance() override;
  std::string Program_Folder() override;
  bool File_Test(const std::string& path) override;
  std::string User_Settings_Folder() override;
  void Seed_Random() override;
  double Random_Fraction() override;

 private:
  static QString Settings_Location();

  double pause_scale_;
  InstanceLock lock_;
  InputHold hold_;
  std::mt19937_64 random_;
};
