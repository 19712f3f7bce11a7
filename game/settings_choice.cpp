// The settings dialog's effects on the rules: level and side at a click, names and file on Save.
#include <string>

#include "game/com_name.h"
#include "game/game.h"
#include "game/module1.h"
#include "game/prompts.h"
#include "game/table_view.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"

OptionValues Game::Option_Load() {
  at_option_load_ = OptionSnapshot{t_.Com_Level, t_.Kousyu, t_.Com_Turn};
  return {view_.Get_Caption(Element::Lbl_PlayerName), t_.Com_Level, t_.Kousyu, speech_};
}

void Game::Opt_Commlevel_Click(std::int16_t Index) { t_.Com_Level = Index; }

void Game::Opt_Sente_Click(std::int16_t Index) {
  t_.Kousyu = Index;
  t_.Com_Turn = Index;
}

// The side is written whatever became of the level. No failure is shown; the result only keeps
// a screen reader from telling a Save that failed as done.
bool Game::Cmd_Save_Click(const std::string& Player_Name) {
  view_.Set_Caption(Element::Lbl_PlayerName,
                    Player_Name.empty() ? Player_Name_Default : Player_Name);
  const std::string level = std::to_string(t_.Com_Level);
  view_.Set_Caption(Element::Lbl_ComName, Com_Name_Text(level));
  const bool level_kept = Store_Ini(t_.Ini_File, Level_Section, Level_Key, level);
  const bool side_kept = Store_Ini(t_.Ini_File, Side_Section, Side_Key, std::to_string(t_.Kousyu));
  at_option_load_.reset();
  return level_kept && side_kept;
}

bool Game::Cmd_Save_Speech(SpeechForm Form) {
  speech_ = Form;
  if (!speech_stored_ && Form == SpeechForm::Brief) return true;
  speech_stored_ = Store_Ini(t_.Ini_File, Speech_Section, Speech_Key, Speech_Form_Text(Form));
  return speech_stored_;
}

bool Game::Cmd_Save_Language(const std::string& Setting) {
  return Store_Ini(t_.Ini_File, Language_Section, Language_Key, Setting);
}

// A click takes effect at once, so that Save stores what is ticked; Cancel undoes it, or the
// next game would play a level and a side that neither the label nor the file shows.
void Game::Cmd_Cancel_Click() {
  if (at_option_load_) {
    t_.Com_Level = at_option_load_->Com_Level;
    t_.Kousyu = at_option_load_->Kousyu;
    t_.Com_Turn = at_option_load_->Com_Turn;
  }
  at_option_load_.reset();
}
