// The services the game takes from the operating system, behind one interface free of Qt.
#pragma once

#include <string>

enum class Buttons { YesNo, Ok };
enum class Answer { Yes, No, Ok };

class Platform {
 public:
  virtual ~Platform() = default;

  // Blocks for ms milliseconds; no handler of the program runs meanwhile.
  virtual void Pause(int ms) = 0;
  // Lets queued window events (paint, clicks) run, then returns.
  virtual void Pump_Events() = 0;
  // Modal question with no icon; Yes is the default button.
  virtual Answer Ask(const std::string& prompt, const std::string& title, Buttons buttons) = 0;
  // Closes every window at once; no further code of the program runs.
  [[noreturn]] virtual void End_Program() = 0;
  // True when another copy of the program is running.
  virtual bool Previous_Instance() = 0;
  // The folder that holds the program; ends in a separator only at a file-system root.
  virtual std::string Program_Folder() = 0;
  // True when a regular file exists at path.
  virtual bool File_Test(const std::string& path) = 0;
  // The player's own folder for the program's settings, used when the program's folder holds
  // no settings file that the player can write and is not the player's own to make one in; it
  // may not exist yet. Empty when the system has none.
  virtual std::string User_Settings_Folder() = 0;
  virtual void Seed_Random() = 0;
  // A fraction r with 0 <= r < 1.
  virtual double Random_Fraction() = 0;
};
