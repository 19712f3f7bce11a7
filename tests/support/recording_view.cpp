// A table view that logs every call in order and keeps what each cell, pile and element shows.
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

namespace {

// Puts a space before each number, so the result joins straight onto a call's name: Args({3, 2})
// gives " 3 2".
std::string Args(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += " " + std::to_string(v);
  return out;
}

void Expect_Cell(int x, int y) {
  // ADD_FAILURE marks the test as failed but does not stop it, so a caller that goes on to use the
  // cell must check it again.
  if (!Is_Cell(x, y)) ADD_FAILURE() << "cell (" << x << ", " << y << ") is not on the board";
}

void Expect_Pile(int target) {
  if (target != 0 && target != 1) ADD_FAILURE() << "there is no pile " << target;
}

std::string Said(const Shown& shown) {
  switch (shown.kind) {
    case Shown::Kind::Back:
      return "back";
    case Shown::Kind::Bare:
      return "bare";
    case Shown::Kind::Face:
      return "face" + Args({shown.rank, shown.suit});
  }
  // Reached only if kind holds none of the three values above.
  return {};
}

}  // namespace

// Fills the maps directly, so these starting values leave no lines in the trace.
TraceLog::TraceLog(Trace& trace) : trace_(trace) {
  // The table window as it stands when the start-up begins.
  captions_ = {{Element::Lbl_Msg, ""},
               {Element::Lbl_PlayerName, "YOU"},
               {Element::Lbl_ComName, "COM-LV3"},
               {Element::Lbl_Point_0, "0"},
               {Element::Lbl_Point_1, "0"},
               {Element::Cmd_Restart, "ゲーム開始(&S)"}};
  // An element missing from this map makes Enabled throw until Set_Enabled has named it.
  enabled_ = {{Element::Pic_DispCards, false},
              {Element::Cmd_Restart, true},
              {Element::Cmd_Quit, true},
              {Element::Cmd_Setup, true}};
}

void TraceLog::Set_Backcard_All() { trace_.push_back("Set_Backcard_All"); }

void TraceLog::Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) {
  // Logged before the check, so a call that names a bad cell still shows in the trace.
  trace_.push_back("Set_Backcard_One" + Args({Pos_X, Pos_Y}));
  Expect_Cell(Pos_X, Pos_Y);
}

void TraceLog::Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                                std::int16_t Pos_Y2) {
  trace_.push_back("Set_Facecard_One" + Args({Pos_X1, Pos_Y1, Pos_X2, Pos_Y2}));
  // Only the first pair is a cell; the second is the card's rank and suit, as in "Set_Facecard_One
  // 4 3 7 2".
  Expect_Cell(Pos_X1, Pos_Y1);
}

void TraceLog::Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) {
  trace_.push_back("Set_Backcard_Erase" + Args({Pos_X, Pos_Y}));
  Expect_Cell(Pos_X, Pos_Y);
}

void TraceLog::Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                               std::int16_t Pos_Y) {
  trace_.push_back("Set_Putcard_One" + Args({Target, Count, Pos_X, Pos_Y}));
  Expect_Pile(Target);
  // Positions count from 1, and one pile may grow to as many cards as the board has cells.
  if (Count < 1 || Count > Cell_Count) ADD_FAILURE() << "no pile position " << Count;
  Expect_Cell(Pos_X, Pos_Y);
}

void TraceLog::Clear_Putcards(std::int16_t Target) {
  trace_.push_back("Clear_Putcards" + Args({Target}));
  Expect_Pile(Target);
}

void TraceLog::Set_Caption(Element e, const std::string& text) {
  trace_.push_back(std::string(Element_Name(e)) + " = " + text);
  captions_[e] = text;
}

// Throws std::out_of_range for an element that has had no caption, where operator[] would quietly
// add an empty one.
std::string TraceLog::Get_Caption(Element e) { return captions_.at(e); }

void TraceLog::Set_Enabled(Element e, bool enabled) {
  trace_.push_back(std::string(Element_Name(e)) + (enabled ? " on" : " off"));
  enabled_[e] = enabled;
}

std::string RecordingView::Cell(int x, int y) const {
  Expect_Cell(x, y);
  // Expect_Cell has only recorded the failure, so the test is repeated to keep a bad position away
  // from Cell_Index.
  return Is_Cell(x, y) ? Said(Shown().Cell(Cell_Index(x, y))) : std::string();
}

std::vector<std::string> RecordingView::Pile(int Target) const {
  Expect_Pile(Target);
  std::vector<std::string> said;
  // A pile that does not exist gives an empty list, after the failure recorded above.
  if (Target != 0 && Target != 1) return said;
  // The inherited member Shown hides the type of the same name here, so the type needs the leading
  // colons.
  for (const ::Shown& card : Shown().Pile(Target)) said.push_back(Said(card));
  return said;
}
