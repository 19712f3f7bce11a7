// A table view that logs every call in order and keeps what each cell, pile and element shows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/shown_view.h"
#include "game/table_view.h"
#include "tests/support/trace.h"

// The trace line of each call and the captions and enabled states it leaves; a call that names
// a cell off the board or a pile or position that does not exist fails the test.
class TraceLog : public TableView {
 public:
  explicit TraceLog(Trace& trace);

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

 private:
  Trace& trace_;
  std::map<Element, std::string> captions_;
  std::map<Element, bool> enabled_;
};

// Holds the log so that it is made before the recording view that passes calls on to it.
struct TraceLogHolder {
  explicit TraceLogHolder(Trace& trace) : log_(trace) {}
  TraceLog log_;
};

// The rules' view in the tests: the program's own record of what the table shows, in front of
// the trace.
class RecordingView : private TraceLogHolder, public ShownView {
 public:
  explicit RecordingView(Trace& trace) : TraceLogHolder(trace), ShownView(log_) {}

  bool Enabled(Element e) const { return log_.Enabled(e); }
  // What cell (x, y) shows: "back", "bare" (also before any drawing), or "face <rank> <suit>".
  std::string Cell(int x, int y) const;
  // The cards of pile Target by position (Count 1 first); an unset position shows "bare".
  std::vector<std::string> Pile(int Target) const;
};
