// The board, its cells and the piles for assistive technology: names, places, presses, focus,
// reports of change, and no word of a face-down card.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tests/window/accessible_press.h"
#include "tests/window/board_keys_fixture.h"
#include "window/accessible/board_access.h"
#include "window/news/card_names.h"
#include "window/news/table_speech.h"

namespace {

class BoardAccessTest : public BoardKeysTest {
 protected:
  QAccessibleInterface* Board_Iface() { return QAccessible::queryAccessibleInterface(&Board()); }
  QAccessibleInterface* Cell(QPoint c) {
    return Board_Iface()->child((c.y() - 1) * 13 + c.x() - 1);
  }
  QString Name_Of(QPoint c) { return Cell(c)->text(QAccessible::Name); }
  QRect Cell_On_Screen(QPoint c) {
    return {Board().mapToGlobal(QPoint((c.x() - 1) * 51, (c.y() - 1) * 76)), QSize(51, 76)};
  }
  static QString Expected(const char* what, QPoint c) {
    return QString::fromUtf8(what) + QStringLiteral(" %1列%2段").arg(c.x()).arg(c.y());
  }
  // The card the deal put at cell c, by its name.
  QString Dealt_Card(QPoint c) {
    const int card = tables.Card_Table(c.x(), c.y());
    return QString::fromStdString(Card_Name((card - 1) % 13 + 1, (card - 1) / 13 + 1));
  }
  static QPoint Cell_At(int index) { return {index % 13 + 1, index / 13 + 1}; }

  // A screen reader's press on a cell, as Qt's bridge hands it over.
  void Press_Cell_Action(QPoint c) {
    Cell(c)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }

  // A new game in which the player takes pairs pairs first.
  void Take_Pairs(int pairs) {
    Start_Game();
    for (int pair = 0; pair < pairs; ++pair) {
      const auto [a, b] = Two_Face_Down(true);
      Press_Board(Cell_Centre(a.x(), a.y()));
      Press_Board(Cell_Centre(b.x(), b.y()));
    }
  }

  // A window of its own, modal over the table window, as a question or a dialog stands.
  std::unique_ptr<QWidget> Open_Modal_Window() {
    auto modal = std::make_unique<QWidget>(&window, Qt::Window);
    modal->setWindowModality(Qt::ApplicationModal);
    modal->show();
    EXPECT_EQ(QApplication::activeModalWidget(), modal.get());
    return modal;
  }
};

// A table of cells in reading order: a screen reader reads a cell by its name alone, where a
// button's name is followed by the word for its role. No table interface: Orca would read the
// whole row of 13 cells whenever the cursor changes rows.
TEST_F(BoardAccessTest, BoardHasItsFiftyTwoCellsInReadingOrder) {
  QAccessibleInterface* board = Board_Iface();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("場のカード"));
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(board->tableInterface(), nullptr);
  ASSERT_EQ(board->childCount(), 52);
  EXPECT_EQ(board->child(52), nullptr);
  EXPECT_EQ(board->child(-1), nullptr);
  for (int i = 0; i < 52; ++i) {
    const QPoint c = Cell_At(i);
    QAccessibleInterface* cell = board->child(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), Expected("裏向きのカード", c));
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->rect(), Cell_On_Screen(c));
    EXPECT_EQ(cell->parent(), board);
    EXPECT_EQ(board->indexOfChild(cell), i);
    const QRect r = Cell_On_Screen(c);
    for (QPoint at : {r.topLeft(), r.center(), r.bottomRight()}) {
      EXPECT_EQ(board->childAt(at.x(), at.y()), cell) << "cell " << i;
    }
    ASSERT_NE(cell->actionInterface(), nullptr);
    EXPECT_EQ(cell->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
  }
  // Just outside the board on every side there is no cell.
  for (QPoint outside : {QPoint(663, 304), QPoint(-1, 0), QPoint(0, -1), QPoint(663, 0),
                         QPoint(0, 304), QPoint(331, -1), QPoint(-1, 150)}) {
    const QPoint at = Board().mapToGlobal(outside);
    EXPECT_EQ(board->childAt(at.x(), at.y()), nullptr) << outside.x() << "," << outside.y();
  }
}

struct Face_Case {
  int rank, suit;
  const char* name;
};

const Face_Case Faces[] = {
    {7, 2, "ハートの7"},         {1, 1, "スペードのエース"},  {10, 3, "ダイヤの10"},
    {11, 4, "クラブのジャック"}, {12, 2, "ハートのクイーン"}, {13, 1, "スペードのキング"},
};

TEST_F(BoardAccessTest, CellSaysWhatItShows) {
  const QPoint c(4, 3);
  for (const Face_Case& f : Faces) {
    window.Set_Facecard_One(4, 3, static_cast<std::int16_t>(f.rank),
                            static_cast<std::int16_t>(f.suit));
    EXPECT_EQ(Name_Of(c), Expected(f.name, c));
  }
  window.Set_Backcard_One(4, 3);
  EXPECT_EQ(Name_Of(c), Expected("裏向きのカード", c));
  window.Set_Backcard_Erase(4, 3);
  EXPECT_EQ(Name_Of(c), Expected("空き", c));
}

// Everything one cell's interface answers, and what the board answers about that cell.
struct Cell_Answers {
  std::vector<QString> texts;
  int role = 0;
  std::uint64_t state = 0;
  QRect rect;
  std::vector<bool> interfaces;
  QStringList actions, action_texts;
  int children = 0;
  QColor foreground, background;
  int relations = 0;
  std::vector<int> hits;
  std::vector<QString> board_texts;
  QString board_tooltip;
  bool operator==(const Cell_Answers&) const = default;
};

Cell_Answers Answers_Of(QWidget& board_widget, QAccessibleInterface* board, int index) {
  QAccessibleInterface* cell = board->child(index);
  Cell_Answers a;
  const QAccessible::Text texts[] = {QAccessible::Name,        QAccessible::Description,
                                     QAccessible::Value,       QAccessible::Help,
                                     QAccessible::Accelerator, QAccessible::DebugDescription,
                                     QAccessible::UserText};
  for (QAccessible::Text t : texts) {
    a.texts.push_back(cell->text(t));
    a.board_texts.push_back(board->text(t));
  }
  a.role = cell->role();
  const QAccessible::State state = cell->state();
  static_assert(sizeof(state) == sizeof(a.state));
  std::memcpy(&a.state, &state, sizeof(state));
  a.rect = cell->rect();
  for (QAccessible::InterfaceType type :
       {QAccessible::TextInterface, QAccessible::EditableTextInterface, QAccessible::ValueInterface,
        QAccessible::ActionInterface, QAccessible::ImageInterface, QAccessible::TableInterface,
        QAccessible::TableCellInterface}) {
    a.interfaces.push_back(cell->interface_cast(type) != nullptr);
  }
  if (QAccessibleActionInterface* act = cell->actionInterface()) {
    a.actions = act->actionNames();
    for (const QString& name : a.actions) {
      a.action_texts << act->localizedActionName(name) << act->localizedActionDescription(name)
                     << act->keyBindingsForAction(name);
    }
  }
  a.children = cell->childCount();
  a.foreground = cell->foregroundColor();
  a.background = cell->backgroundColor();
  a.relations = static_cast<int>(cell->relations().size());
  const QRect r = a.rect;
  for (QPoint at : {r.topLeft(), r.center(), r.bottomRight()}) {
    a.hits.push_back(board->indexOfChild(board->childAt(at.x(), at.y())));
  }
  a.board_tooltip = board_widget.toolTip();
  return a;
}

// For every face-down cell and every one of the 52 cards lying there, the cell answers the
// same: whether the card was never seen, or was shown and turned back.
TEST_F(BoardAccessTest, FaceDownCellTellsNothingOfItsCard) {
  Start_Game();
  QAccessibleInterface* board = Board_Iface();
  for (int i = 0; i < 52; ++i) {
    const QPoint c = Cell_At(i);
    const Cell_Answers face_down = Answers_Of(Board(), board, i);
    for (int card = 1; card <= 52; ++card) {
      // Swap the card into cell c, so the deal holds it there.
      for (int j = 0; j < 52; ++j) {
        const QPoint o = Cell_At(j);
        if (tables.Card_Table(o.x(), o.y()) == card) {
          std::swap(tables.Card_Table(o.x(), o.y()), tables.Card_Table(c.x(), c.y()));
        }
      }
      ASSERT_EQ(tables.Card_Table(c.x(), c.y()), card);
      EXPECT_TRUE(Answers_Of(Board(), board, i) == face_down) << "cell " << i << " card " << card;
      const auto rank = static_cast<std::int16_t>((card - 1) % 13 + 1);
      const auto suit = static_cast<std::int16_t>((card - 1) / 13 + 1);
      window.Set_Facecard_One(static_cast<std::int16_t>(c.x()), static_cast<std::int16_t>(c.y()),
                              rank, suit);
      ASSERT_EQ(Name_Of(c), Expected(Card_Name(rank, suit).c_str(), c));
      window.Set_Backcard_One(static_cast<std::int16_t>(c.x()), static_cast<std::int16_t>(c.y()));
      EXPECT_TRUE(Answers_Of(Board(), board, i) == face_down)
          << "cell " << i << " turned back from card " << card;
    }
  }
}

TEST_F(BoardAccessTest, PressActionDoesWhatALeftPressDoes) {
  const QPoint c(5, 2);
  Cell(c)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(tables.Card_State(c.x(), c.y()), 0) << "a press went through on the disabled board";

  Start_Game();
  Cell(c)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(tables.Card_X, c.x());
  EXPECT_EQ(tables.Card_Y, c.y());
  EXPECT_EQ(tables.Card_State(c.x(), c.y()), 1);
  EXPECT_EQ(tables.Turn_Step, 2);
  EXPECT_EQ(Name_Of(c), Expected(Dealt_Card(c).toUtf8().constData(), c));
  EXPECT_EQ(Cursor(), c);
}

// A press is refused, as a click is, while another window's modal window is open: whether it
// is made then or arrives then. Closed again, the window takes it.
TEST_F(BoardAccessTest, PressActionWaitsForNoModalWindowOverTheTable) {
  Start_Game();
  const QPoint c(6, 3), d(9, 1);
  const QPoint cursor_before = Cursor();
  {
    const auto modal = Open_Modal_Window();
    Press_Cell_Action(c);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(Cursor(), cursor_before) << "a refused press moved the cursor";
  {
    Press_Cell_Action(d);
    const auto modal = Open_Modal_Window();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(tables.Card_State(c.x(), c.y()), 0);
  EXPECT_EQ(tables.Card_State(d.x(), d.y()), 0);
  EXPECT_EQ(tables.Turn_Step, 1);
  EXPECT_EQ(Name_Of(c), Expected("裏向きのカード", c));
  Press_Cell_Action(c);
  QCoreApplication::processEvents();
  EXPECT_EQ(tables.Card_State(c.x(), c.y()), 1);
  EXPECT_EQ(tables.Turn_Step, 2);
}

// Where a screen reader's press on a cell is made and where its call from the event loop then
// arrives: a window that refused it when made has gone, or the rules have enabled the board again.
class PressJudgedWhenMade;

struct MadeCase {
  const char* name;
  // Makes the press, by calling press, where the board does not take it, and lets the board
  // take presses again before the call arrives.
  std::function<void(PressJudgedWhenMade&, const std::function<void()>& press)> refuse_then_open;
};

void PrintTo(const MadeCase& c, std::ostream* out) { *out << c.name; }

class PressJudgedWhenMade : public BoardAccessTest, public testing::WithParamInterface<MadeCase> {
 public:
  std::unique_ptr<QWidget> Modal() { return Open_Modal_Window(); }
  void Press_At(QPoint c) { Press_Board(Cell_Centre(c.x(), c.y())); }
  std::pair<QPoint, QPoint> Cards(bool same) const { return Two_Face_Down(same); }
  void On_Pause(const std::function<void()>& run) { platform.on_pause = run; }
};

// A press refused when made stays refused: once the question has closed or the pause has ended,
// its late call turns no card, ends no look, and leaves the cursor where it was.
TEST_P(PressJudgedWhenMade, ARefusedPressTurnsNoCardLater) {
  Start_Game();
  QPoint cursor_then;
  bool made = false;
  GetParam().refuse_then_open(*this, [&] {
    if (!std::exchange(made, true)) cursor_then = Cursor();
    ASSERT_FALSE(Board().isEnabled() && QApplication::activeModalWidget() == nullptr)
        << "the press is made where the board takes it";
    // The last card face down, away from the cursor, which stays on the first cell.
    for (int i = 51; i >= 0; --i) {
      if (tables.Card_State(Cell_At(i).x(), Cell_At(i).y()) != 0) continue;
      Press_Cell_Action(Cell_At(i));
      return;
    }
  });
  ASSERT_TRUE(made);
  ASSERT_TRUE(Board().isEnabled()) << "the board does not take presses again";
  const auto table = [this] {
    std::vector<int> states{tables.Turn_Step};
    for (int i = 0; i < 52; ++i)
      states.push_back(tables.Card_State(Cell_At(i).x(), Cell_At(i).y()));
    return states;
  };
  const std::vector<int> before = table();
  QCoreApplication::processEvents();
  EXPECT_EQ(table(), before) << "the press turned a card, or turned cards back, later";
  EXPECT_EQ(Cursor(), cursor_then) << "a refused press moved the cursor";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressJudgedWhenMade,
    testing::Values(
        MadeCase{"behind_a_question_closed_since",
                 [](PressJudgedWhenMade& f, const std::function<void()>& press) {
                   const auto modal = f.Modal();
                   press();
                 }},
        // The pause after a pair of the player's: the board is enabled again for the next card.
        MadeCase{"in_the_pause_of_a_pair",
                 [](PressJudgedWhenMade& f, const std::function<void()>& press) {
                   f.On_Pause(press);
                   const auto [a, b] = f.Cards(true);
                   f.Press_At(a);
                   f.Press_At(b);
                   f.On_Pause(nullptr);
                 }},
        // The pauses of the computer's turn: the board is enabled for the look that ends it,
        // where any press would turn its cards back.
        MadeCase{"in_the_computers_turn",
                 [](PressJudgedWhenMade& f, const std::function<void()>& press) {
                   const auto [a, b] = f.Cards(false);
                   f.Press_At(a);
                   f.Press_At(b);
                   f.On_Pause(press);
                   f.Press_At(a);  // ends the look: the computer's turn
                   f.On_Pause(nullptr);
                 }}),
    [](const testing::TestParamInfo<MadeCase>& param) { return std::string(param.param.name); });

class PressBehindTheQuestion;

struct BehindCase {
  const char* name;
  std::function<void(PressBehindTheQuestion&, QPoint face_down)> press;
};

void PrintTo(const BehindCase& c, std::ostream* out) { *out << c.name; }

class PressBehindTheQuestion : public BoardAccessTest,
                               public testing::WithParamInterface<BehindCase> {
 public:
  void Press_Cell_At(QPoint c) { Press_Cell_Action(c); }
  QPushButton& Button_Named(const char* name) { return Button(name); }
};

// The fault seen in play: the abort question open, and a screen reader pressing on behind it.
// Nothing it presses may play a card, hand the turn over, ask again or open a dialog.
TEST_P(PressBehindTheQuestion, ChangesNothing) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(false);
  Press_Board(Cell_Centre(a.x(), a.y()));
  // A press that got through would ask again, or ask to quit: answered, and pressed on only once.
  platform.answers.assign(3, Answer::No);
  bool pressed = false;
  platform.on_ask = [&, b = b] {
    if (std::exchange(pressed, true)) return;
    const auto modal = Open_Modal_Window();
    GetParam().press(*this, b);
    QCoreApplication::processEvents();
  };
  Start_Game();  // the start / abort button, which asks whether to abort
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(tables.Turn_Step, 2);
  EXPECT_EQ(tables.Com_Turn, 0);
  EXPECT_EQ(Count_State(1), 1);
  EXPECT_EQ(tables.Card_State(a.x(), a.y()), 1);
  EXPECT_EQ(Button("Cmd_Restart").text(), QStringLiteral("ゲーム中止(&S)"));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressBehindTheQuestion,
    testing::Values(
        BehindCase{"face_down_cells",
                   [](PressBehindTheQuestion& f, QPoint face_down) {
                     for (QPoint c : {face_down, QPoint(13, 4), QPoint(1, 4)}) {
                       f.Press_Cell_At(c);
                       QCoreApplication::processEvents();
                     }
                   }},
        BehindCase{"start_button", [](PressBehindTheQuestion& f,
                                      QPoint) { Accessible_Press(f.Button_Named("Cmd_Restart")); }},
        BehindCase{"quit_button", [](PressBehindTheQuestion& f,
                                     QPoint) { Accessible_Press(f.Button_Named("Cmd_Quit")); }},
        BehindCase{"version_button", [](PressBehindTheQuestion& f,
                                        QPoint) { Accessible_Press(f.Button_Named("Cmd_Ver")); }}),
    [](const testing::TestParamInfo<BehindCase>& param) { return std::string(param.param.name); });

struct ButtonCase {
  const char* name;
  const char* button;
  bool game_running;
  std::size_t questions;  // asked once the press has come
  const char* caption;    // of the start / abort button afterwards
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

class PressActionOnAButton : public BoardAccessTest,
                             public testing::WithParamInterface<ButtonCase> {};

// With no modal window open, a screen reader's press is a click, and still none on a disabled
// button.
TEST_P(PressActionOnAButton, ClicksItWhileEnabled) {
  const ButtonCase& c = GetParam();
  if (c.game_running) Start_Game();
  platform.answers.push_back(Answer::No);
  Accessible_Press(Button(c.button));
  QCoreApplication::processEvents();
  EXPECT_EQ(platform.questions.size(), c.questions);
  EXPECT_EQ(Button("Cmd_Restart").text(), QString::fromUtf8(c.caption));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PressActionOnAButton,
    testing::Values(ButtonCase{"start", "Cmd_Restart", false, 0, "ゲーム中止(&S)"},
                    ButtonCase{"abort", "Cmd_Restart", true, 1, "ゲーム中止(&S)"},
                    ButtonCase{"quit", "Cmd_Quit", true, 1, "ゲーム中止(&S)"},
                    ButtonCase{"settings_while_a_game_runs", "Cmd_Setup", true, 0,
                               "ゲーム中止(&S)"}),
    [](const testing::TestParamInfo<ButtonCase>& param) { return std::string(param.param.name); });

// What a screen reader asks to learn where the focus is; the reports Qt sends as it moves are
// checked through the accessibility bus under a real X server.
TEST_F(BoardAccessTest, FocusFollowsTheCursor) {
  Start_Game();
  QAccessibleInterface* board = Board_Iface();
  EXPECT_EQ(board->focusChild(), nullptr);
  Tab_To_Board();
  Go_To({2, 3});
  Key(Qt::Key_Right);
  const QPoint c(3, 3);
  EXPECT_EQ(board->focusChild(), Cell(c));
  int focused = 0;
  for (int i = 0; i < 52; ++i) focused += board->child(i)->state().focused ? 1 : 0;
  EXPECT_EQ(focused, 1);
  EXPECT_TRUE(Cell(c)->state().focused);
  Key(Qt::Key_Tab);
  EXPECT_EQ(board->focusChild(), nullptr);
  EXPECT_FALSE(Cell(c)->state().focused);
}

TEST_F(BoardAccessTest, PilesTellTheirCountAndTheirCards) {
  Start_Game();
  QAccessibleInterface* mine =
      QAccessible::queryAccessibleInterface(&Child<QWidget>("Pic_PutCards(0)"));
  QAccessibleInterface* theirs =
      QAccessible::queryAccessibleInterface(&Child<QWidget>("Pic_PutCards(1)"));
  EXPECT_EQ(mine->text(QAccessible::Name), QStringLiteral("あなたの取り札 0枚"));
  EXPECT_EQ(mine->childCount(), 0);
  const auto [a, b] = Two_Face_Down(true);
  const QString card_a = Dealt_Card(a), card_b = Dealt_Card(b);
  Press_Board(Cell_Centre(a.x(), a.y()));
  Press_Board(Cell_Centre(b.x(), b.y()));
  EXPECT_EQ(mine->text(QAccessible::Name), QStringLiteral("あなたの取り札 2枚"));
  ASSERT_EQ(mine->childCount(), 2);
  // Column by column: a lies before b in reading order, and may lie after it by columns.
  const bool a_first = a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
  EXPECT_EQ(mine->child(0)->text(QAccessible::Name), a_first ? card_a : card_b);
  EXPECT_EQ(mine->child(1)->text(QAccessible::Name), a_first ? card_b : card_a);
  EXPECT_EQ(mine->child(0)->role(), QAccessible::ListItem);
  EXPECT_EQ(theirs->text(QAccessible::Name), QStringLiteral("COM-LV3 の取り札 0枚"));
  EXPECT_EQ(Name_Of(a), Expected("空き", a));
}

// A new game clears both piles; what the piles tell follows, as it follows what they take.
TEST_F(BoardAccessTest, ClearedPileTellsItHoldsNone) {
  Start_Game();
  QAccessibleInterface* mine =
      QAccessible::queryAccessibleInterface(&Child<QWidget>("Pic_PutCards(0)"));
  const auto [a, b] = Two_Face_Down(true);
  Press_Board(Cell_Centre(a.x(), a.y()));
  Press_Board(Cell_Centre(b.x(), b.y()));
  ASSERT_EQ(mine->childCount(), 2);
  window.Clear_Putcards(0);
  EXPECT_EQ(mine->text(QAccessible::Name), QStringLiteral("あなたの取り札 0枚"));
  EXPECT_EQ(mine->childCount(), 0);
}

// Where each card of a pile lies for a screen reader: the lower cards are the 9-pixel strips the
// next card leaves in view, the top card is whole; past the last card there is none, and a point
// finds the card drawn there.
TEST_F(BoardAccessTest, PileCardsLieWhereThePileShowsThem) {
  QWidget& pile_widget = Child<QWidget>("Pic_PutCards(0)");
  QAccessibleInterface* pile = QAccessible::queryAccessibleInterface(&pile_widget);
  Take_Pairs(3);
  ASSERT_EQ(pile->childCount(), 6);
  EXPECT_EQ(pile->child(6), nullptr);
  EXPECT_EQ(pile->child(-1), nullptr);
  const QPoint origin = pile_widget.mapToGlobal(QPoint(0, 0));
  for (int i = 0; i < 6; ++i) {
    const QRect expected(origin + QPoint(i * 9, 0), QSize(i == 5 ? 51 : 9, 76));
    EXPECT_EQ(pile->child(i)->rect(), expected) << "card " << i;
    EXPECT_EQ(pile->child(i)->parent(), pile);
    EXPECT_EQ(pile->indexOfChild(pile->child(i)), i);
    for (QPoint at : {expected.topLeft(), expected.center(), expected.bottomRight()}) {
      EXPECT_EQ(pile->childAt(at.x(), at.y()), pile->child(i)) << "card " << i;
    }
  }
  for (QPoint outside : {QPoint(5 * 9 + 51, 0), QPoint(-1, 0), QPoint(0, 76), QPoint(0, -1)}) {
    const QPoint at = origin + outside;
    EXPECT_EQ(pile->childAt(at.x(), at.y()), nullptr) << outside.x() << "," << outside.y();
  }
}

// With the focus on a pile, the arrow keys walk its cards one by one, and each is told as the
// focus; Home and End go to the first and the last taken.
TEST_F(BoardAccessTest, PileKeysWalkItsCardsOneByOne) {
  QWidget& pile_widget = Child<QWidget>("Pic_PutCards(0)");
  QAccessibleInterface* pile = QAccessible::queryAccessibleInterface(&pile_widget);
  Take_Pairs(2);
  ASSERT_EQ(pile->childCount(), 4);
  for (int i = 0; i < 10 && Focus() != &pile_widget; ++i) Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), &pile_widget) << "Tab does not reach the pile";
  EXPECT_EQ(pile->focusChild(), nullptr) << "a card had the focus before a key";
  struct Step {
    Qt::Key key;
    int card;
  };
  const Step steps[] = {{Qt::Key_Right, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 2},
                        {Qt::Key_Right, 3}, {Qt::Key_Right, 3}, {Qt::Key_Left, 2},
                        {Qt::Key_Home, 0},  {Qt::Key_Up, 0},    {Qt::Key_End, 3}};
  for (const Step& step : steps) {
    Key(step.key);
    EXPECT_EQ(pile->focusChild(), pile->child(step.card)) << step.key;
    int focused = 0;
    for (int i = 0; i < 4; ++i) focused += pile->child(i)->state().focused ? 1 : 0;
    EXPECT_EQ(focused, 1) << step.key;
    EXPECT_TRUE(pile->child(step.card)->state().focusable);
  }
  Key(Qt::Key_Tab);
  EXPECT_EQ(pile->focusChild(), nullptr);
  EXPECT_FALSE(pile->child(3)->state().focused);
}

struct NewPileCase {
  const char* name;
  Qt::Key last_game_key;  // where the keys stood on the pile of the last game, of 4 cards
  int pairs;              // taken in the new game
  Qt::Key first_key;      // on the new pile
};

void PrintTo(const NewPileCase& c, std::ostream* out) { *out << c.name; }

class NewGamePile : public BoardAccessTest, public testing::WithParamInterface<NewPileCase> {
 protected:
  void Tab_To(QWidget& widget) {
    for (int i = 0; i < 12 && Focus() != &widget; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), &widget) << "Tab does not reach the pile";
  }
};

// A new game empties the piles: the keys forget where they stood on the last game's pile, and
// the first arrow on the new pile goes to its first card, as on the first pile of all.
TEST_P(NewGamePile, FirstKeyGoesToTheFirstCard) {
  const NewPileCase& c = GetParam();
  QWidget& pile_widget = Child<QWidget>("Pic_PutCards(0)");
  QAccessibleInterface* pile = QAccessible::queryAccessibleInterface(&pile_widget);
  Take_Pairs(2);
  Tab_To(pile_widget);
  Key(c.last_game_key);
  ASSERT_NE(pile->focusChild(), nullptr);
  platform.answers.push_back(Answer::Yes);
  Start_Game();  // asks whether to abort: yes
  ASSERT_EQ(pile->childCount(), 0);
  Take_Pairs(c.pairs);
  ASSERT_EQ(pile->childCount(), 2 * c.pairs);
  Tab_To(pile_widget);
  EXPECT_EQ(pile->focusChild(), nullptr) << "a card had the focus before a key";
  Key(c.first_key);
  EXPECT_EQ(pile->focusChild(), pile->child(0));
}

INSTANTIATE_TEST_SUITE_P(
    Piles, NewGamePile,
    testing::Values(NewPileCase{"from_the_first_card_right", Qt::Key_Home, 1, Qt::Key_Right},
                    NewPileCase{"from_the_first_card_down", Qt::Key_Home, 2, Qt::Key_Down},
                    NewPileCase{"from_the_last_card_right", Qt::Key_End, 1, Qt::Key_Right},
                    NewPileCase{"from_the_first_card_left", Qt::Key_Home, 1, Qt::Key_Left}),
    [](const testing::TestParamInfo<NewPileCase>& param) { return std::string(param.param.name); });

// Whether a game runs is the rules' answer, not what the start / abort button reads: on a table
// whose button reads the other way, the board's focus follows the rules. A start from the
// keyboard takes the focus to the board; back to waiting, a focus left on the board goes to the
// button.
struct RunningCase {
  const char* name;
  const char* caption;  // what the button reads
  bool running;         // what the rules answer
  bool clicked;         // the button clicked from the keyboard, else its caption set
  bool on_board;        // the focus on the board before, else on the button
  bool board_after;     // the focus on the board after
};

class StartFollowsTheRules : public testing::TestWithParam<RunningCase> {};

TEST_P(StartFollowsTheRules, NotTheCaption) {
  const RunningCase& c = GetParam();
  ShownCards shown;
  QWidget window;
  auto* msg = new QLabel(&window);
  auto* com_name = new QLabel(&window);
  std::array<QLabel*, 2> points{new QLabel(&window), new QLabel(&window)};
  std::array<QWidget*, 2> piles{new QWidget(&window), new QWidget(&window)};
  auto* board = new QWidget(&window);
  auto* last = new QPushButton(&window);
  auto* start = new QPushButton(QString::fromUtf8(c.caption), &window);
  BoardPress press(
      *board, [](std::int16_t, std::int16_t, float, float) {}, [](std::int16_t, std::int16_t) {});
  auto* speech = new TableSpeech(window, {*msg, *com_name, points, piles});
  auto* access = new BoardAccess(window, shown, *board, piles, press, *last, *start, *speech,
                                 [&c] { return c.running; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  (c.on_board ? static_cast<QWidget*>(board) : start)->setFocus();
  ASSERT_EQ(window.focusWidget(), c.on_board ? board : static_cast<QWidget*>(start));
  if (c.clicked) {
    access->Start_Clicked();
  } else {
    access->Start_Caption_Set();
  }
  EXPECT_EQ(window.focusWidget(), c.board_after ? board : static_cast<QWidget*>(start));
}

constexpr char Abort_Caption[] = "ゲーム中止(&S)";

INSTANTIATE_TEST_SUITE_P(
    Starts, StartFollowsTheRules,
    testing::Values(
        RunningCase{"StartedWhileTheButtonReadsAbort", Abort_Caption, false, true, false, true},
        RunningCase{"ClickedWhileAGameRunsAndTheButtonReadsStart", Caption_Start, true, true, false,
                    false},
        RunningCase{"WaitingWhileTheButtonReadsAbort", Abort_Caption, false, false, true, false},
        RunningCase{"RunningWhileTheButtonReadsStart", Caption_Start, true, false, true, true}),
    [](const testing::TestParamInfo<RunningCase>& param) { return param.param.name; });

}  // namespace
