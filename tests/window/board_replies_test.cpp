// What the board's own keys make a screen reader say: the place keys each part as typed and then
// the cell, a cancel briefly, and T the standing in every phase of a game; nothing in a pause,
// and never the card under a back.
#include <QAccessible>
#include <string>
#include <vector>

#include "tests/window/board_keys_fixture.h"
#include "tests/window/spoken_patterns.h"

namespace {

using Said = std::vector<std::string>;

class BoardRepliesTest : public BoardKeysTest {
 protected:
  void SetUp() override {
    BoardKeysTest::SetUp();
    current_ = this;
    // The bridge joins the accessibility bus a moment after the program starts.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        << "no accessibility bridge";
    QAccessible::installUpdateHandler(&BoardRepliesTest::Record);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(nullptr);
    current_ = nullptr;
    EXPECT_EQ(leaks, Said{}) << "said of a card under a back";
    BoardKeysTest::TearDown();
  }

  // Every piece of news ("news: ...") and every focus report ("focus: ...") since the last call.
  Said Log() {
    Said said;
    said.swap(log);
    return said;
  }
  Said Keys_Said(std::initializer_list<Qt::Key> keys) {
    Log();
    for (Qt::Key key : keys) Key(key);
    return Log();
  }
  // The cell at c as it reads while it lies face down.
  static std::string Back_At(QPoint c) {
    return "focus: 裏向きのカード " + Cell_Place(c.x(), c.y());
  }
  std::string Standing() const {
    return "news: あなたの得点 " + std::to_string(tables.Point(0)) + "点 COM-LV3 の得点 " +
           std::to_string(tables.Point(1)) + "点 残り " +
           std::to_string(26 - tables.Point(0) - tables.Point(1)) + "組";
  }
  void Take_Pair_By_Keys() {
    const auto [a, b] = Two_Face_Down(true);
    Press_Key_At(a);
    Press_Key_At(b);
  }

  Said log;
  Said leaks;  // every text told that named a card the table does not show

 private:
  static void Record(QAccessibleEvent* event) { current_->On_Event(event); }

  void On_Event(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr) return;
    const QString name = iface->text(QAccessible::Name);
    if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification) {
      log.push_back("news: " + name.toStdString());
    } else if (event->type() == QAccessible::Focus) {
      log.push_back("focus: " + name.toStdString());
    } else {
      return;
    }
    auto cards = Card_Pattern.globalMatch(name);
    while (cards.hasNext()) {
      if (!Shown_Face_Up(cards.next().captured(0))) leaks.push_back(name.toStdString());
    }
  }

  // On a cell of the board face up, or in a pile.
  bool Shown_Face_Up(const QString& card) {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&Board());
    for (int i = 0; i < board->childCount(); ++i) {
      if (board->child(i)->text(QAccessible::Name).startsWith(card + QLatin1Char(' '))) {
        return true;
      }
    }
    for (const char* pile : {"Pic_PutCards(0)", "Pic_PutCards(1)"}) {
      QAccessibleInterface* cards = QAccessible::queryAccessibleInterface(&Child<QWidget>(pile));
      for (int i = 0; i < cards->childCount(); ++i) {
        if (cards->child(i)->text(QAccessible::Name) == card) return true;
      }
    }
    return false;
  }

  static BoardRepliesTest* current_;
};

BoardRepliesTest* BoardRepliesTest::current_ = nullptr;

struct Place_Said {
  std::vector<Qt::Key> keys;  // after G
  Said said;                  // after "移動"
  QPoint cell;                // where the cursor is then
};

const Place_Said Places[] = {
    {{Qt::Key_9, Qt::Key_4}, {"news: 9列"}, {9, 4}},
    {{Qt::Key_1, Qt::Key_3, Qt::Key_2}, {"news: 1", "news: 13列"}, {13, 2}},
    {{Qt::Key_1, Qt::Key_0, Qt::Key_1}, {"news: 1", "news: 10列"}, {10, 1}},
    {{Qt::Key_0, Qt::Key_1, Qt::Key_3}, {"news: 0", "news: 1列"}, {1, 3}},
    // The cell the cursor stands on says itself again.
    {{Qt::Key_0, Qt::Key_1, Qt::Key_3}, {"news: 0", "news: 1列"}, {1, 3}},
    // Cancelled: the cursor stays.
    {{Qt::Key_Escape}, {"news: 取り消し"}, {1, 3}},
    {{Qt::Key_1, Qt::Key_5}, {"news: 1", "news: 取り消し"}, {1, 3}},
    {{Qt::Key_7, Qt::Key_Right}, {"news: 7列", "news: 取り消し"}, {1, 3}},
    {{Qt::Key_7, Qt::Key_9}, {"news: 7列", "news: 取り消し"}, {1, 3}},
};

// Each part is said as typed; once the row is typed the cell says itself as the arrows make it
// do, its focus reported after the last part.
TEST_F(BoardRepliesTest, PlaceKeysSayEachPartThenTheCell) {
  Start_Game();
  Tab_To_Board();
  for (const Place_Said& c : Places) {
    Log();
    Key(Qt::Key_G);
    for (Qt::Key key : c.keys) Key(key);
    Said expected{"news: 移動"};
    expected.insert(expected.end(), c.said.begin(), c.said.end());
    if (c.said.back() != "news: 取り消し") expected.push_back(Back_At(c.cell));
    EXPECT_EQ(Log(), expected) << c.cell.x() << "," << c.cell.y();
    EXPECT_EQ(Cursor(), c.cell);
  }
}

// A card turned face up is named when the place reaches it, as by the arrows.
TEST_F(BoardRepliesTest, PlaceOnACardFaceUpNamesIt) {
  Start_Game();
  Tab_To_Board();
  const QPoint a = Two_Face_Down(false).first;
  Press_Key_At(a);
  Go_To({a.x() % 13 + 1, a.y()});
  Log();
  Key(Qt::Key_G);
  for (Qt::Key key : Place_Keys(a)) Key(key);
  const Said said = Log();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), "focus: " + Face_At(a));
}

// T says both scores and the pairs left: before a game, in the player's turn with the focus on
// the board or on another control, in the look after a miss, in the look after the computer's
// turn, after an abort.
TEST_F(BoardRepliesTest, TSaysTheStandingInEveryPhase) {
  // The opening prompt, held until the table has the focus, is said first.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(Keys_Said({Qt::Key_T}), Said{"news: あなたの得点 0点 COM-LV3 の得点 0点 残り 26組"})
      << "before a game";
  Start_Game();
  Tab_To_Board();
  Take_Pair_By_Keys();
  EXPECT_EQ(Keys_Said({Qt::Key_T}), Said{"news: あなたの得点 1点 COM-LV3 の得点 0点 残り 25組"});
  Key(Qt::Key_Tab);
  ASSERT_NE(Focus(), &Board());
  EXPECT_EQ(Keys_Said({Qt::Key_T}), Said{Standing()})
      << "on " << Focus()->objectName().toStdString();
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(Focus(), &Board());
  const auto [a, b] = Two_Face_Down(false);
  Press_Key_At(a);
  EXPECT_EQ(Keys_Said({Qt::Key_T}), Said{Standing()}) << "after the first card";
  Press_Key_At(b);
  ASSERT_EQ(tables.Turn_Step, 0);
  EXPECT_EQ(Keys_Said({Qt::Key_T}), Said{Standing()}) << "in the look";
  Key(Qt::Key_Space);  // the computer's whole turn
  ASSERT_EQ(tables.Com_Turn, 1) << "the computer did not miss";
  EXPECT_EQ(Keys_Said({Qt::Key_T}), Said{Standing()}) << "in the look after the computer's turn";
  Key(Qt::Key_Space);  // the look ends; the start / abort button takes clicks again
  platform.answers.push_back(Answer::Yes);
  Key(Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start);
  EXPECT_EQ(Keys_Said({Qt::Key_T}), Said{"news: あなたの得点 0点 COM-LV3 の得点 0点 残り 26組"})
      << "after an abort";
}

// Once a game has ended the table shows the next deal: T says the result of the game just
// played, until the next game starts.
TEST_F(BoardRepliesTest, TAfterAGameSaysItsResultUntilTheNextStarts) {
  Start_Game();
  Tab_To_Board();
  platform.answers.push_back(Answer::Yes);
  for (int pair = 0; pair < 26; ++pair) Take_Pair_By_Keys();
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start) << "the game did not end";
  const Said result{"news: 結果 あなたの得点 26点 COM-LV3 の得点 0点 あなたの勝ちです。"};
  EXPECT_EQ(Keys_Said({Qt::Key_T}), result);
  EXPECT_EQ(Keys_Said({Qt::Key_T}), result) << "said again";
  Key(Qt::Key_S, Qt::AltModifier);
  ASSERT_NE(window.Get_Caption(Element::Cmd_Restart), Caption_Start);
  const Said fresh{"news: あなたの得点 0点 COM-LV3 の得点 0点 残り 26組"};
  EXPECT_EQ(Keys_Said({Qt::Key_T}), fresh) << "in the next game";
  // That game aborted, the last result is no longer the table's: the fresh deal's standing.
  platform.answers.push_back(Answer::Yes);
  Key(Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start);
  EXPECT_EQ(Keys_Said({Qt::Key_T}), fresh) << "after the next game's abort";
}

// T and the place keys typed while the computer plays are dropped with the board's other keys:
// nothing of them is said, then or after.
TEST_F(BoardRepliesTest, KeysInAPauseSayNothing) {
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(false);
  Press_Key_At(a);
  Press_Key_At(b);
  platform.on_pause = [this] {
    for (Qt::Key key : {Qt::Key_T, Qt::Key_G, Qt::Key_3}) Post_Key(key);
  };
  Log();
  Key(Qt::Key_Space);  // the computer's whole turn
  platform.on_pause = nullptr;
  QCoreApplication::processEvents();
  for (const std::string& line : Log()) {
    EXPECT_NE(line.rfind("news: あなたの得点", 0), 0U) << line;
    EXPECT_NE(line, "news: 移動");
    EXPECT_NE(line, "news: 3列");
  }
  EXPECT_EQ(Keys_Said({Qt::Key_4}), Said{}) << "a row for an entry begun in the pause";
}

}  // namespace
