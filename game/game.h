// The game routines: start-up, turn control, pair capture, the computer opponent, and what the
// quit button and the settings dialog do to the game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/settings_rules.h"

struct Module1;
class TableView;
class Platform;

// The routines work on the shared tables and reach the window only through the view and the
// platform. One Game serves the whole program; tests build one on their own tables.
class Game : public SettingsRules {
 public:
  Game(Module1& tables, TableView& view, Platform& platform)
      : t_(tables), view_(view), platform_(platform) {}

  // Start-up: the game side of the table window's load event. Show_Window puts the table window
  // on the screen; it runs only once the second-copy test has passed.
  void Form_Load(const std::function<void()>& Show_Window);

  // Turn control: the two event handlers the window delivers to, and the press conversion.
  void Cmd_Restart_Click();
  void Pic_DispCards_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
  void Get_Cardpos(float Pos_X, float Pos_Y);
  // One step of the player's try on cell (Pos_X, Pos_Y), column 1..13 and row 1..4: what the
  // board-press handler does once Get_Cardpos has found the cell. The mouse reaches it through
  // that handler; the keyboard and assistive technology, which name a cell, call it directly.
  // A cell beyond the board is ignored.
  void Press_Cell(std::int16_t Pos_X, std::int16_t Pos_Y);

  // The quit button: asks, and ends the program on Yes.
  void Cmd_Quit_Click();

  // Whether a game runs: the rules' own answer, which the window's keyboard and screen-reader
  // side asks too.
  bool Game_Running();

  // How the news is spoken: read from the settings file at start-up, changed by Save.
  SpeechForm Speech_Form() const { return speech_; }

  // The settings dialog's clicks, handed over by the dialog.
  OptionValues Option_Load() override;
  void Opt_Commlevel_Click(std::int16_t Index) override;
  void Opt_Sente_Click(std::int16_t Index) override;
  bool Cmd_Save_Click(const std::string& Player_Name) override;
  bool Cmd_Save_Speech(SpeechForm Form) override;
  bool Cmd_Save_Language(const std::string& Setting) override;
  void Cmd_Cancel_Click() override;

  // Pair capture and game end. Hit returns true when the game has ended and a new one waits,
  // and also when the game it belongs to is no longer the one running once its pause or its
  // event pump returns (aborted there, and perhaps the next one started): the caller stops.
  bool Hit(std::int16_t Target);
  void Set_Backcard_Move(std::int16_t Target);
  void Next_Stage();

  // The computer opponent. Memory_Card's Target is the card's rank, not a side.
  void Memory_Card(std::int16_t Target, std::int16_t Pos_X, std::int16_t Pos_Y);
  void Com_Thinking();

 private:
  void Start_Up();

  // A pause, or a pump of events, inside a step of the game numbered Number: true when that
  // game still runs afterwards, so the step may go on; false when a handler run meanwhile
  // aborted it (a fresh deal), and perhaps started the next one, which the step leaves alone.
  bool Pause_In_Game(std::uint32_t Number);
  bool Pump_In_Game(std::uint32_t Number);
  void Player_Card(std::int16_t Step);
  void Turn_Back_Cards();
  void End_Of_Game();

  bool Find_Remembered_Pair(int& x1, int& y1, int& x2, int& y2) const;
  bool Find_Remembered_Rank(std::int16_t Rank, int& x, int& y) const;
  void Choose_Card(int& x, int& y);
  void Turn_Card(int x, int y);

  static constexpr int Pause_Ms = 1000;

  // The level and side in force when the settings dialog opened, which its Cancel puts back.
  struct OptionSnapshot {
    std::int16_t Com_Level;
    std::int16_t Kousyu;
    std::int16_t Com_Turn;
  };
  std::optional<OptionSnapshot> at_option_load_;

  // Which game the table holds: raised by every fresh deal (an abort, a game's end), so that a
  // step can tell its own game from the next one, whose start button shows the same caption.
  std::uint32_t game_number_ = 0;

  SpeechForm speech_ = SpeechForm::Brief;
  bool speech_stored_ = false;  // the settings file holds a speech setting, valid or not

  Module1& t_;
  TableView& view_;
  Platform& platform_;
};
