// The contract through which the rules drive the table window: drawing operations and elements.
#pragma once

#include <cstdint>
#include <string>

// Window elements whose caption or enabled state the rules read or set.
enum class Element : std::uint8_t {
  Lbl_Msg,
  Lbl_PlayerName,
  Lbl_ComName,
  Lbl_Point_0,
  Lbl_Point_1,
  Pic_DispCards,
  Cmd_Restart,
  Cmd_Quit,
  Cmd_Setup,
};

// The pair counter of side Target (0 player, 1 computer).
constexpr Element Lbl_Point(std::int16_t Target) {
  return Target == 0 ? Element::Lbl_Point_0 : Element::Lbl_Point_1;
}

const char* Element_Name(Element e);

// Every operation is on screen when it returns: the rules may pause right after it.
class TableView {
 public:
  virtual ~TableView() = default;

  virtual void Set_Backcard_All() = 0;
  virtual void Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) = 0;
  // Cell (Pos_X1, Pos_Y1) shows the face at card-sheet column Pos_X2 (rank), row Pos_Y2 (suit).
  virtual void Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                                std::int16_t Pos_Y2) = 0;
  virtual void Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) = 0;
  // What the cell shows now becomes the Count-th card (from 1) of pile Target.
  virtual void Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                               std::int16_t Pos_Y) = 0;
  virtual void Clear_Putcards(std::int16_t Target) = 0;

  virtual void Set_Caption(Element e, const std::string& text) = 0;
  virtual std::string Get_Caption(Element e) = 0;
  virtual void Set_Enabled(Element e, bool enabled) = 0;
};
