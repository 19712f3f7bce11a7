// The computer's name on the table window: "COM-LV" followed by its level.
#pragma once

#include <string>
#include <string_view>

// Level is the text as the start-up reads it from the settings file, not trimmed or converted,
// or the digits of the level the player saved.
std::string Com_Name_Text(std::string_view Level);

// The name the table window shows before the start-up has read the settings: the first-run level.
std::string Com_Name_First_Run();
