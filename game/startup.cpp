// Start-up: refuse a second copy, then prepare the tables, the settings and the first deal.
#include "game/com_name.h"
#include "game/deal.h"
#include "game/game.h"
#include "game/module1.h"
#include "game/prompts.h"
#include "game/settings_number.h"
#include "game/table_view.h"
#include "platform/platform.h"
#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "settings/settings_keys.h"

namespace {

constexpr std::int16_t Memory_Rates[] = {5, 25, 50, 75, 99};

// A hand-edited file or a missing key can bring values the game has no place for; those fall
// back to the first-run values so that nothing indexes outside the tables.
std::int16_t Read_Number(const std::string& text, std::int16_t low, std::int16_t high,
                         const char* First_Run_Value) {
  const auto n = Settings_Number(text);
  return n && *n >= low && *n <= high ? *n : *Settings_Number(First_Run_Value);
}

}  // namespace

void Game::Form_Load(const std::function<void()>& Show_Window) {
  if (platform_.Previous_Instance()) {
    platform_.Ask(Already_Running, Program_Title, Buttons::Ok);
    platform_.End_Program();
  }
  Show_Window();
  Start_Up();
}

void Game::Start_Up() {
  platform_.Seed_Random();
  Init_Table(t_);
  t_.Ini_File = Init_Ini(
      platform_.Program_Folder(),
      [this](const std::string& path) { return platform_.File_Test(path); },
      platform_.User_Settings_Folder());
  view_.Set_Backcard_All();
  Card_Setting(t_, platform_);
  t_.Turn_Step = 1;

  t_.Kousyu = Read_Number(Get_Ini(t_.Ini_File, Side_Section, Side_Key), 0, 1, First_Run_Side);
  t_.Com_Turn = t_.Kousyu;

  const std::string level = Get_Ini(t_.Ini_File, Level_Section, Level_Key);
  view_.Set_Caption(Element::Lbl_ComName, Com_Name_Text(level));
  t_.Com_Level = Read_Number(level, 1, 5, First_Run_Level);

  // Beside the two settings of the table, read after them.
  const std::string speech = Get_Ini(t_.Ini_File, Speech_Section, Speech_Key);
  speech_ = Speech_Form_Named(speech);
  speech_stored_ = !speech.empty();

  for (int l = 1; l <= 5; ++l) t_.Memory_Rate(l) = Memory_Rates[l - 1];
  view_.Set_Caption(Element::Lbl_Msg, Prompt_Waiting);
}
