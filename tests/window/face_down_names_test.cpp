// The window tests' check that no text names a face-down card: each form of a card's name is
// caught where the board shows a back, and let through where it shows the face or a pile holds it.
#include <QPainter>
#include <cstdint>
#include <string>

#include "tests/window/face_down_names.h"
#include "tests/window/main_window_fixture.h"
#include "window/drawing/picture_surface.h"
#include "window/news/card_names.h"

namespace {

// What cell A shows: its back, its face, its back again after the face, or nothing once taken.
enum class Board_State { Back, Face, Turned_Back, Taken };
// How a text names a card: the card dealt at A, alone, with its place or in the short form, or
// the same card at B, which always shows a back; or what a cell says of a back.
enum class Form { Name, Placed_At_A, Short_At_A, Placed_At_B, Short_At_B, Back_At_A, Prompt };

struct LeakCase {
  const char* name;
  Board_State state;
  Form form;
  bool leak;
};

void PrintTo(const LeakCase& c, std::ostream* out) { *out << c.name; }

class FaceDownNamesTest : public MainWindowTest {
 protected:
  static constexpr int Ax = 3, Ay = 2, Bx = 12, By = 4;

  int Card_At_A() const { return tables.Card_Table(Ax, Ay); }
  int Rank() const { return (Card_At_A() - 1) % 13 + 1; }
  int Suit() const { return (Card_At_A() - 1) / 13 + 1; }
  std::string Placed(int x, int y) const {
    ShownCards shown;
    shown.Show_Face(x, y, Rank(), Suit());
    return Cell_Name(shown, Cell_Index(x, y));
  }
  std::string Short(int x, int y) const {
    return Short_Cell_Name({Shown::Kind::Face, Rank(), Suit()}, Cell_Index(x, y));
  }
  std::string Text(Form form) const {
    switch (form) {
      case Form::Name:
        return Card_Name(Rank(), Suit());
      case Form::Placed_At_A:
        return Placed(Ax, Ay);
      case Form::Short_At_A:
        return Short(Ax, Ay);
      case Form::Placed_At_B:
        return Placed(Bx, By);
      case Form::Short_At_B:
        return Short(Bx, By);
      case Form::Back_At_A:
        return Short_Cell_Name({Shown::Kind::Back}, Cell_Index(Ax, Ay));
      case Form::Prompt:
        break;
    }
    return "１枚目を選択してね";
  }
  void Show(Board_State state) {
    const auto rank = static_cast<std::int16_t>(Rank());
    const auto suit = static_cast<std::int16_t>(Suit());
    if (state != Board_State::Back) window.Set_Facecard_One(Ax, Ay, rank, suit);
    if (state == Board_State::Turned_Back) window.Set_Backcard_One(Ax, Ay);
    if (state == Board_State::Taken) {
      window.Set_Putcard_One(0, 1, Ax, Ay);
      window.Set_Backcard_Erase(Ax, Ay);
    }
  }
};

class FaceDownForms : public FaceDownNamesTest, public testing::WithParamInterface<LeakCase> {};

TEST_P(FaceDownForms, CatchesEachFormWhereTheBoardShowsABack) {
  const FaceDownNames check(Child<PictureSurface>("Pic_DispCards"), tables);
  Show(GetParam().state);
  const std::string text = "COM-LV3 の番: " + Text(GetParam().form) + " ペア";
  EXPECT_EQ(check.Names_A_Face_Down_Card(QString::fromStdString(text)), GetParam().leak) << text;
}

// Each form on every state of A; B shows a back throughout.
INSTANTIATE_TEST_SUITE_P(
    Forms, FaceDownForms,
    testing::Values(
        LeakCase{"back_name", Board_State::Back, Form::Name, true},
        LeakCase{"back_placed", Board_State::Back, Form::Placed_At_A, true},
        LeakCase{"back_short", Board_State::Back, Form::Short_At_A, true},
        LeakCase{"back_said_face_down", Board_State::Back, Form::Back_At_A, false},
        LeakCase{"back_prompt", Board_State::Back, Form::Prompt, false},
        LeakCase{"face_name", Board_State::Face, Form::Name, false},
        LeakCase{"face_placed", Board_State::Face, Form::Placed_At_A, false},
        LeakCase{"face_short", Board_State::Face, Form::Short_At_A, false},
        LeakCase{"face_placed_elsewhere", Board_State::Face, Form::Placed_At_B, true},
        LeakCase{"face_short_elsewhere", Board_State::Face, Form::Short_At_B, true},
        LeakCase{"turned_back_name", Board_State::Turned_Back, Form::Name, true},
        LeakCase{"turned_back_placed", Board_State::Turned_Back, Form::Placed_At_A, true},
        LeakCase{"turned_back_short", Board_State::Turned_Back, Form::Short_At_A, true},
        LeakCase{"turned_back_said_face_down", Board_State::Turned_Back, Form::Back_At_A, false},
        LeakCase{"taken_name", Board_State::Taken, Form::Name, false},
        LeakCase{"taken_placed", Board_State::Taken, Form::Placed_At_A, false},
        LeakCase{"taken_short", Board_State::Taken, Form::Short_At_A, false},
        LeakCase{"taken_short_elsewhere", Board_State::Taken, Form::Short_At_B, true}),
    [](const testing::TestParamInfo<LeakCase>& param) { return std::string(param.param.name); });

// The window's record of the board is not taken on trust: a cell whose record kept the face
// while a back was drawn over it is a back.
TEST_F(FaceDownNamesTest, ReadsTheBoardFromItsPixels) {
  const FaceDownNames check(Child<PictureSurface>("Pic_DispCards"), tables);
  const int index = Cell_Index(Ax, Ay);
  EXPECT_TRUE(check.Shows_Back(index));
  window.Set_Facecard_One(Ax, Ay, static_cast<std::int16_t>(Rank()),
                          static_cast<std::int16_t>(Suit()));
  EXPECT_FALSE(check.Shows_Back(index));
  // Drawn straight on the surface, past the record.
  PictureSurface& board = Child<PictureSurface>("Pic_DispCards");
  const QRect b = board.Device_Rect({Cell_Left(Bx), Cell_Top(By), Cell_Width, Cell_Height});
  const QRect a = board.Device_Rect({Cell_Left(Ax), Cell_Top(Ay), Cell_Width, Cell_Height});
  const QImage back = board.Image().copy(b);
  QPainter(&board.Image()).drawImage(a.topLeft(), back);
  EXPECT_TRUE(check.Shows_Back(index));
  EXPECT_TRUE(check.Names_A_Face_Down_Card(QString::fromStdString(Placed(Ax, Ay))));
}

}  // namespace
