// A table view that logs every call in order and keeps what each cell, pile and element shows.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/table_view.h"
#include "tests/support/trace.h"

class RecordingView : public TableView {
 public:
  explicit RecordingView(Trace& trace);

  void Set_Backcard_All() override;
  void Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) override;
  void Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                        std::int16_t Pos_Y2) override;
  void Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) override;
  void Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                       std::int16_t Pos_Y) override;
  void Clear_Putcards(std::int16_t Target) override;
  void Set_Caption(Element e, const std::string& text) override;
  std::string Get_Caption(Element e) override;
  void Set_Enabled(Element e, bool enabled) override;

  bool Enabled(Element e) const { return enabled_.at(e); }
  // What cell (x, y) shows: "back", "bare", or "face <rank> <suit>"; empty before any drawing.
  const std::string& Cell(int x, int y) const { return cells_[Index(x, y)]; }
  // The cards of pile Target by position (Count 1 first); unset positions are empty.
  const std::vector<std::string>& Pile(int Target) const { return piles_.at(Target); }

 private:
  static std::size_t Index(int x, int y);
  void Show(int x, int y, std::string what);

  Trace& trace_;
  std::map<Element, std::string> captions_;
  std::map<Element, bool> enabled_;
  std::array<std::string, 13 * 4> cells_;
  std::array<std::vector<std::string>, 2> piles_;
};
