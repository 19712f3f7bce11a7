// Where the keyboard focus goes when a game starts from the keyboard and the control that has it
// is disabled: to the board, which keeps it while the rules disable it; never to another button,
// where a Space meant for the table would click it.
#include <QAccessible>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/board_keys_fixture.h"

namespace {

struct FocusCase {
  const char* name;
  const char* side;     // who opens the game, as the settings file says
  const char* focused;  // the control that has the focus when the game starts
  bool access_key;      // started with Alt+S, else with Space on the focused start button
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class DisabledFocusTest : public BoardKeysTest, public testing::WithParamInterface<FocusCase> {
 protected:
  std::string Opening_Side() const override { return GetParam().side; }

  // The cells that report themselves focused, by index, and the cell the board names as its
  // focused child ("board" and its index).
  std::string Focused_Cells() {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&Board());
    std::string cells;
    for (int i = 0; i < board->childCount(); ++i) {
      if (board->child(i)->state().focused) cells += std::to_string(i) + " ";
    }
    return cells + "board " + std::to_string(board->indexOfChild(board->focusChild()));
  }

  // The control that holds the focus now, by name; the window itself when it waits there.
  static std::string Focus_Name() {
    QWidget* focus = Focus();
    return focus == nullptr ? "none" : focus->objectName().toStdString();
  }
};

TEST_P(DisabledFocusTest, FocusGoesToTheBoardOrWaitsNeverToAnotherButton) {
  const FocusCase& c = GetParam();
  Button(c.focused).setFocus();
  ASSERT_EQ(Focus(), &Button(c.focused));
  std::vector<std::string> during_pauses;
  std::vector<std::string> cells_focused;  // the cells that report the focus, at each pause
  platform.on_pause = [&] {
    during_pauses.push_back(Focus_Name());
    cells_focused.push_back(Focused_Cells());
    // Looks at the table and presses Space to go on: it must reach no button.
    Post_Key(Qt::Key_Space);
  };
  if (c.access_key) {
    Key(Qt::Key_S, Qt::AltModifier);
  } else {
    Key(Qt::Key_Space);
  }
  platform.on_pause = nullptr;
  QCoreApplication::processEvents();
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), "ゲーム中止(&S)");
  for (const std::string& name : during_pauses) {
    EXPECT_EQ(name, "Pic_DispCards") << "the focus left the board while it waited";
  }
  // The board keeps the focus while disabled, and its cursor's cell says it has it: a screen
  // reader that asks where the focus is finds the cell, not nothing.
  for (const std::string& cells : cells_focused) EXPECT_EQ(cells, "0 board 0");
  // The board takes input: the player's first card, or the look after the computer's miss.
  ASSERT_TRUE(Board().isEnabled());
  EXPECT_EQ(Focus_Name(), "Pic_DispCards");
  const int step = tables.Turn_Step;
  Key(Qt::Key_Space);
  EXPECT_NE(tables.Turn_Step, step) << "Space did not reach the board";
}

const FocusCase Focus_Cases[] = {
    {"ComputerOpensStartedBySpace", "1", "Cmd_Restart", false},
    {"ComputerOpensStartedByAltS", "1", "Cmd_Restart", true},
    {"ComputerOpensFocusOnSetup", "1", "Cmd_Setup", true},
    {"ComputerOpensFocusOnQuit", "1", "Cmd_Quit", true},
    {"PlayerOpensFocusOnSetup", "0", "Cmd_Setup", true},
};

INSTANTIATE_TEST_SUITE_P(Starts, DisabledFocusTest, testing::ValuesIn(Focus_Cases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
