// A table view that logs every call in order and keeps what each cell, pile and element shows.
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

namespace {

std::string Args(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += " " + std::to_string(v);
  return out;
}

}  // namespace

RecordingView::RecordingView(Trace& trace) : trace_(trace) {
  // The table window as it stands when the start-up begins.
  captions_ = {{Element::Lbl_Msg, ""},
               {Element::Lbl_PlayerName, "YOU"},
               {Element::Lbl_ComName, "COM-LV3"},
               {Element::Lbl_Point_0, "0"},
               {Element::Lbl_Point_1, "0"},
               {Element::Cmd_Restart, "ゲーム開始(&S)"}};
  enabled_ = {{Element::Pic_DispCards, false},
              {Element::Cmd_Restart, true},
              {Element::Cmd_Quit, true},
              {Element::Cmd_Setup, true}};
}

std::size_t RecordingView::Index(int x, int y) {
  if (x < 1 || x > 13 || y < 1 || y > 4) {
    ADD_FAILURE() << "cell (" << x << ", " << y << ") is not on the board";
    return 0;
  }
  return static_cast<std::size_t>((y - 1) * 13 + (x - 1));
}

void RecordingView::Show(int x, int y, std::string what) { cells_[Index(x, y)] = std::move(what); }

void RecordingView::Set_Backcard_All() {
  trace_.push_back("Set_Backcard_All");
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) Show(x, y, "back");
  }
}

void RecordingView::Set_Backcard_One(std::int16_t Pos_X, std::int16_t Pos_Y) {
  trace_.push_back("Set_Backcard_One" + Args({Pos_X, Pos_Y}));
  Show(Pos_X, Pos_Y, "back");
}

void RecordingView::Set_Facecard_One(std::int16_t Pos_X1, std::int16_t Pos_Y1, std::int16_t Pos_X2,
                                     std::int16_t Pos_Y2) {
  trace_.push_back("Set_Facecard_One" + Args({Pos_X1, Pos_Y1, Pos_X2, Pos_Y2}));
  Show(Pos_X1, Pos_Y1, "face" + Args({Pos_X2, Pos_Y2}));
}

void RecordingView::Set_Backcard_Erase(std::int16_t Pos_X, std::int16_t Pos_Y) {
  trace_.push_back("Set_Backcard_Erase" + Args({Pos_X, Pos_Y}));
  Show(Pos_X, Pos_Y, "bare");
}

void RecordingView::Set_Putcard_One(std::int16_t Target, std::int16_t Count, std::int16_t Pos_X,
                                    std::int16_t Pos_Y) {
  trace_.push_back("Set_Putcard_One" + Args({Target, Count, Pos_X, Pos_Y}));
  auto& pile = piles_.at(static_cast<std::size_t>(Target));
  const auto n = static_cast<std::size_t>(Count);
  if (pile.size() < n) pile.resize(n);
  pile[n - 1] = cells_[Index(Pos_X, Pos_Y)];
}

void RecordingView::Clear_Putcards(std::int16_t Target) {
  trace_.push_back("Clear_Putcards" + Args({Target}));
  piles_.at(static_cast<std::size_t>(Target)).clear();
}

void RecordingView::Set_Caption(Element e, const std::string& text) {
  trace_.push_back(std::string(Element_Name(e)) + " = " + text);
  captions_[e] = text;
}

std::string RecordingView::Get_Caption(Element e) { return captions_.at(e); }

void RecordingView::Set_Enabled(Element e, bool enabled) {
  trace_.push_back(std::string(Element_Name(e)) + (enabled ? " on" : " off"));
  enabled_[e] = enabled;
}
