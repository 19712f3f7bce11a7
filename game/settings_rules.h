// What the settings dialog asks of the rules: the values it opens with, and its clicks.
#pragma once

#include <cstdint>
#include <string>

#include "game/speech_form.h"

// The values the settings dialog shows when it opens.
struct OptionValues {
  std::string Player_Name;  // the caption of the table window's player name
  std::int16_t Com_Level = 0;
  std::int16_t Kousyu = 0;
  SpeechForm Speech = SpeechForm::Brief;  // how the news is spoken now
};

// The dialog's only door into the rules: it changes the game values, the two name captions and
// the settings file through these routines and holds nothing of the rules itself.
class SettingsRules {
 public:
  virtual ~SettingsRules() = default;

  // The dialog opens: the values to show. Cancel later puts back the level and side of now.
  virtual OptionValues Option_Load() = 0;
  // A click on the level button Index (1..5): the computer plays at that level from now on.
  virtual void Opt_Commlevel_Click(std::int16_t Index) = 0;
  // A click on the side button Index (0 player, 1 computer): that side opens the next game.
  virtual void Opt_Sente_Click(std::int16_t Index) = 0;
  // Save with Player_Name as the name box holds it: both names shown, level and side stored.
  // Returns whether the settings file now holds both; the names are shown either way.
  virtual bool Cmd_Save_Click(const std::string& Player_Name) = 0;
  // After Save: the news is spoken in Form from now on, and the next start too. Returns whether
  // the settings file holds it (it is written once it differs from the first run's brief form,
  // so a player who never chooses keeps the file as the first run made it).
  virtual bool Cmd_Save_Speech(SpeechForm Form) = 0;
  // After Save, when the language chosen must be stored: Setting is its text ("ja", "en"),
  // written to the settings file in a section of its own. Returns whether the file holds it.
  virtual bool Cmd_Save_Language(const std::string& Setting) = 0;
  virtual void Cmd_Cancel_Click() = 0;
};
