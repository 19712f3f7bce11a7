// The record of what the table shows: each drawing operation reaches the next view, changes the
// record, and tells the listener of exactly the cells and piles it changed, after the next view
// has drawn it.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/board_geometry.h"
#include "tests/support/recording_view.h"

namespace {

using Op = std::function<void(TableView&)>;

// Both lists keep the order in which the notices arrive: cells as Cell_Index values, piles as the
// pile numbers 0 and 1.
struct Notices {
  std::vector<int> cells;
  std::vector<int> piles;
  bool operator==(const Notices&) const = default;
};

// One row of the table: before sets the scene while no listener is attached, then operation runs
// once and is judged by its log line, its notices and the record.
struct Shown_Case {
  const char* name;
  Op before;  // drawn first, its notices not counted
  Op operation;
  std::string line;  // what the next view logs for the operation
  Notices told;
  std::function<void(const RecordingView&)> check;  // what the record says afterwards
};

// The lists are compared in order, so a deal has to report the cells in ascending index, from 0 to
// Cell_Count - 1.
std::vector<int> All_Cells() {
  std::vector<int> all;
  for (int i = 0; i < Cell_Count; ++i) all.push_back(i);
  return all;
}

void Dealt(TableView& v) { v.Set_Backcard_All(); }

// Two cards taken into pile 1 from a dealt board: a seven at (4, 3), then a bare cell.
void Pile_Of_Two(TableView& v) {
  Dealt(v);
  v.Set_Facecard_One(4, 3, 7, 2);
  // A pile copies what the cell shows at that moment, so this has to come before the erase. The
  // second copy finds the cell bare, and pile 1 ends as "face 7 2", "bare".
  v.Set_Putcard_One(1, 1, 4, 3);
  v.Set_Backcard_Erase(4, 3);
  v.Set_Putcard_One(1, 2, 4, 3);
}

const Shown_Case Cases[] = {
    {"a deal lays every cell face down",
     [](TableView&) {},
     Dealt,
     "Set_Backcard_All",
     {All_Cells(), {}},
     [](const RecordingView& v) {
       // The first and last corners stand for the whole board.
       EXPECT_EQ(v.Cell(1, 1), "back");
       EXPECT_EQ(v.Cell(13, 4), "back");
     }},
    {"a face turned up",
     Dealt,
     [](TableView& v) { v.Set_Facecard_One(4, 3, 7, 2); },
     "Set_Facecard_One 4 3 7 2",
     {{Cell_Index(4, 3)}, {}},
     [](const RecordingView& v) {
       EXPECT_EQ(v.Cell(4, 3), "face 7 2");
       // The mirrored position must stay face down, which catches column and row being swapped.
       EXPECT_EQ(v.Cell(3, 4), "back");
     }},
    {"a face drawn again changes nothing",
     [](TableView& v) {
       // The same face is already up, so the operation still reaches the next view and is logged,
       // but no cell is reported as changed.
       Dealt(v);
       v.Set_Facecard_One(13, 4, 1, 4);
     },
     [](TableView& v) { v.Set_Facecard_One(13, 4, 1, 4); },
     "Set_Facecard_One 13 4 1 4",
     {},
     [](const RecordingView& v) { EXPECT_EQ(v.Cell(13, 4), "face 1 4"); }},
    {"a face turned back",
     [](TableView& v) {
       Dealt(v);
       v.Set_Facecard_One(1, 2, 12, 3);
     },
     [](TableView& v) { v.Set_Backcard_One(1, 2); },
     "Set_Backcard_One 1 2",
     {{Cell_Index(1, 2)}, {}},
     [](const RecordingView& v) { EXPECT_EQ(v.Cell(1, 2), "back"); }},
    {"a taken cell left bare",
     Dealt,
     [](TableView& v) { v.Set_Backcard_Erase(13, 1); },
     "Set_Backcard_Erase 13 1",
     {{Cell_Index(13, 1)}, {}},
     [](const RecordingView& v) { EXPECT_EQ(v.Cell(13, 1), "bare"); }},
    {"a pile takes what the cell shows",
     [](TableView& v) {
       Dealt(v);
       v.Set_Facecard_One(2, 1, 5, 1);
     },
     [](TableView& v) { v.Set_Putcard_One(0, 1, 2, 1); },
     "Set_Putcard_One 0 1 2 1",
     {{}, {0}},
     [](const RecordingView& v) {
       // Only the pile is reported, because copying a card does not alter the cell it comes from.
       EXPECT_EQ(v.Pile(0), (std::vector<std::string>{"face 5 1"}));
       EXPECT_TRUE(v.Pile(1).empty());
     }},
    {"a pile cleared",
     Pile_Of_Two,
     [](TableView& v) { v.Clear_Putcards(1); },
     "Clear_Putcards 1",
     {{}, {1}},
     [](const RecordingView& v) { EXPECT_TRUE(v.Pile(1).empty()); }},
    {"the other pile cleared leaves this one",
     Pile_Of_Two,
     [](TableView& v) { v.Clear_Putcards(0); },
     "Clear_Putcards 0",
     {{}, {0}},
     [](const RecordingView& v) {
       // Pile 0 was already empty, yet clearing it still sends a notice for 0, unlike a face drawn
       // again.
       EXPECT_EQ(v.Pile(1), (std::vector<std::string>{"face 7 2", "bare"}));
     }},
    {"a caption draws nothing",
     Dealt,
     [](TableView& v) { v.Set_Caption(Element::Lbl_Msg, "x"); },
     "Lbl_Msg = x",
     {},
     [](const RecordingView& v) { EXPECT_EQ(v.Cell(7, 2), "back"); }},
};

void PrintTo(const Shown_Case& c, std::ostream* out) { *out << c.name; }

class ShownViewTest : public testing::TestWithParam<Shown_Case> {};

TEST_P(ShownViewTest, TellsEachChangeOnceItIsDrawn) {
  const Shown_Case& c = GetParam();
  Trace trace;
  RecordingView view(trace);
  c.before(view);
  trace.clear();
  Notices told;
  // At each notice the next view must already have had the operation.
  auto drawn_first = [&] { EXPECT_EQ(trace.size(), 1u) << "told before the next view drew it"; };
  // The listener is attached after the scene is drawn and the trace cleared, so a trace of exactly
  // one line at a notice means that the next view has had this operation.
  view.Shown().Listen({[&](int index) {
                         drawn_first();
                         told.cells.push_back(index);
                       },
                       [&](int target) {
                         drawn_first();
                         told.piles.push_back(target);
                       }});
  c.operation(view);
  // This also proves that an operation without notices, such as a caption, was passed on, and
  // passed on once.
  EXPECT_EQ(trace, Trace{c.line});
  EXPECT_EQ(told.cells, c.told.cells);
  EXPECT_EQ(told.piles, c.told.piles);
  c.check(view);
}

INSTANTIATE_TEST_SUITE_P(Operations, ShownViewTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Shown_Case>& row) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "a face turned up" becomes "afaceturnedup". Row names must
                           // stay distinct once the blanks are gone. The cast is needed because
                           // isalnum is undefined for negative char values.
                           for (const char* p = row.param.name; *p != 0; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
