// A view that draws nothing and a platform that never waits, for timing and fuzzing the rules.
#pragma once

#include <random>
#include <string>

#include "game/table_view.h"
#include "platform/platform.h"

// Keeps only the two captions the rules read back: the start / abort button's and the
// computer's name.
class NullView : public TableView {
 public:
  void Set_Backcard_All() override {}
  void Set_Backcard_One(std::int16_t, std::int16_t) override {}
  void Set_Facecard_One(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
  void Set_Backcard_Erase(std::int16_t, std::int16_t) override {}
  void Set_Putcard_One(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
  void Clear_Putcards(std::int16_t) override {}
  void Set_Caption(Element e, const std::string& text) override;
  std::string Get_Caption(Element e) override;
  void Set_Enabled(Element, bool) override {}

 private:
  std::string restart_ = "ゲーム開始(&S)";
  std::string com_name_ = "COM-LV3";
};

// Pauses are counted, not slept; every question is answered Yes; draws come from a fixed seed.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::string folder) : folder_(std::move(folder)) {}
  void Pause(int) override { ++pauses; }
  void Pump_Events() override {}
  Answer Ask(const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
  [[noreturn]] void End_Program() override;
  bool Previous_Instance() override { return false; }
  std::string Program_Folder() override { return folder_; }
  bool File_Test(const std::string&) override { return true; }
  std::string User_Settings_Folder() override { return {}; }
  void Seed_Random() override { rng_.seed(1); }
  double Random_Fraction() override;

  long pauses = 0;

 private:
  std::string folder_;
  std::mt19937_64 rng_{1};
};
