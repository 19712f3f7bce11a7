// The computer's name on the table window: "COM-LV" followed by its level.
#include "game/com_name.h"

#include "game/prompts.h"
#include "settings/settings_keys.h"

std::string Com_Name_Text(std::string_view Level) {
  return std::string(Com_Name_Prefix) + std::string(Level);
}

std::string Com_Name_First_Run() { return Com_Name_Text(First_Run_Level); }
