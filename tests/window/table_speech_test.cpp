// What the table window tells a screen reader as a game goes on: every prompt, every card turned
// by either side with its place, every pair taken, paced as the cards are drawn; the scores,
// piles and buttons by name; and never the card under a back.
#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/question_box.h"
#include "tests/window/board_keys_fixture.h"
#include "tests/window/face_down_names.h"
#include "tests/window/spoken_patterns.h"
#include "window/accessible/status_line.h"
#include "window/news/card_names.h"
#include "window/news/table_speech.h"

namespace {

using Said = std::vector<std::string>;

class TableSpeechTest : public BoardKeysTest {
 protected:
  // Today's texts are the full form's; the brief form has tests of its own.
  std::string Speech() const override { return "full"; }
  void SetUp() override {
    BoardKeysTest::SetUp();
    face_down_.emplace(Surface("Pic_DispCards"), tables);
    current_ = this;
    // The bridge joins the accessibility bus a moment after the program starts.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        << "no accessibility bridge";
    // The handler takes the reports instead of the bridge.
    QAccessible::installUpdateHandler(&TableSpeechTest::Record);
    platform.on_pause = [this] { spoken.emplace_back(Pause_Mark); };
  }
  void TearDown() override {
    // Whatever a test did, no text it caused, nor any object or kept news left, named a card
    // under a back.
    EXPECT_EQ(Leaks_Anywhere(), std::vector<std::string>{}) << "at the end of the test";
    QAccessible::installUpdateHandler(nullptr);
    current_ = nullptr;
    BoardKeysTest::TearDown();
  }

  // What was spoken since the last call, pauses marked, each text as UTF-8.
  std::vector<std::string> Spoken() {
    std::vector<std::string> said;
    said.swap(spoken);
    return said;
  }
  // Every focus report and every piece of news since the last call, in their order.
  std::vector<std::string> Log() {
    std::vector<std::string> said;
    said.swap(log);
    return said;
  }
  std::string Name_Of(const char* element) {
    return QAccessible::queryAccessibleInterface(&Child<QWidget>(element))
        ->text(QAccessible::Name)
        .toStdString();
  }
  void Press(QPoint c) { Press_Board(Cell_Centre(c.x(), c.y())); }
  // Every object a screen reader can reach now, as a client walking the tree finds it, and every
  // piece of news told so far that is still kept (a client reads those by the id it was told):
  // the texts that name a card under a back.
  std::vector<std::string> Leaks_Anywhere() {
    std::vector<std::string> found;
    found.swap(leaks);
    std::vector<QAccessibleInterface*> objects{QAccessible::queryAccessibleInterface(&window)};
    for (QAccessible::Id id : news_ids) {
      if (QAccessibleInterface* news = QAccessible::accessibleInterface(id))
        objects.push_back(news);
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (objects.size() > 1000) {
        ADD_FAILURE() << "the tree does not end";
        break;
      }
      for (QAccessible::Text t :
           {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
        Check_No_Face_Down_Card(objects[i]->text(t));
      }
      for (int c = 0; c < objects[i]->childCount(); ++c) {
        if (QAccessibleInterface* child = objects[i]->child(c)) objects.push_back(child);
      }
    }
    found.swap(leaks);
    return found;
  }
  // The kept news told since the test began, by id, that can still be read: its text, or
  // "(gone)".
  std::vector<std::string> Kept_News() const {
    std::vector<std::string> kept;
    for (QAccessible::Id id : news_ids) {
      QAccessibleInterface* news = QAccessible::accessibleInterface(id);
      kept.push_back(news != nullptr ? news->text(QAccessible::Name).toStdString() : "(gone)");
    }
    return kept;
  }

  // What the brief form says of the card dealt at c: its face alone.
  std::string Card_At(QPoint c) const {
    const int card = tables.Card_Table(c.x(), c.y());
    return Card_Name((card - 1) % 13 + 1, (card - 1) / 13 + 1);
  }

  // The question at the end of a game as a screen reader finds it: the box the program shows
  // (the design's texts), open until something has had the time to be said.
  struct Question_Reading {
    std::string name, text, shown, title;
    Said news;  // told while it was open
  };
  using Question_Heard = std::shared_ptr<Question_Reading>;
  Question_Heard Hear_The_Question(Said& before) {
    auto heard = std::make_shared<Question_Reading>();
    platform.on_ask = [this, heard, &before] {
      before = Spoken();
      const WindowTestPlatform::Question& asked = platform.questions.back();
      QuestionBox box(QString::fromStdString(asked.prompt), QString::fromStdString(asked.title),
                      asked.buttons, &window);
      // Shown without a modal loop of its own: the fixture closes any modal dialog at once.
      box.setWindowModality(Qt::NonModal);
      box.show();
      box.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
      heard->name = iface->text(QAccessible::Name).toStdString();
      auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      heard->text =
          QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).toStdString();
      heard->shown = label->text().toStdString();
      heard->title = box.windowTitle().toStdString();
      heard->news = Spoken();
    };
    return heard;
  }

  std::vector<std::string> spoken;
  std::vector<std::string> log;            // "focus: name" and "news: text"
  std::vector<QAccessible::Id> news_ids;   // every notification shown, in order
  std::vector<std::string> pile_names[2];  // each pile's name as its change was told
  std::vector<std::string> leaks;          // every text that named a card under a back

 private:
  static void Record(QAccessibleEvent* event) { current_->On_Event(event); }

  void On_Event(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr) return;
    for (QAccessible::Text t :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
      Check_No_Face_Down_Card(iface->text(t));
    }
    if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification) {
      // Inside a status bar, a screen reader reads the news without a word for its role.
      EXPECT_EQ(iface->parent()->role(), QAccessible::StatusBar);
      spoken.push_back(iface->text(QAccessible::Name).toStdString());
      log.push_back("news: " + spoken.back());
      news_ids.push_back(QAccessible::uniqueId(iface));
    }
    if (event->type() == QAccessible::Focus) {
      log.push_back("focus: " + iface->text(QAccessible::Name).toStdString());
    }
    for (int target = 0; target < 2; ++target) {
      const std::string name = "Pic_PutCards(" + std::to_string(target) + ")";
      if (event->type() == QAccessible::NameChanged &&
          iface == QAccessible::queryAccessibleInterface(&Child<QWidget>(name.c_str()))) {
        pile_names[target].push_back(iface->text(QAccessible::Name).toStdString());
      }
    }
  }

 protected:
  // A card may be named only while the board shows its face or a pile holds it: no text names a
  // card that lies under a back, nor any card at a place that shows one.
  void Check_No_Face_Down_Card(const QString& text) {
    if (face_down_->Names_A_Face_Down_Card(text)) leaks.push_back(text.toStdString());
  }

 private:
  std::optional<FaceDownNames> face_down_;
  static TableSpeechTest* current_;
};

TableSpeechTest* TableSpeechTest::current_ = nullptr;

TEST_F(TableSpeechTest, PlayersTurnSpeaksEachPromptAndEachCardAsItTurns) {
  Start_Game();
  EXPECT_EQ(Spoken(), Said{"１枚目を選択してね"});
  const auto [a, b] = Two_Face_Down(false);
  Press(a);
  EXPECT_EQ(Spoken(), (Said{Face_At(a), "２枚目を選択してね"}));
  // A press on a face-up card is ignored, and nothing is said.
  Press(a);
  EXPECT_EQ(Spoken(), Said{});
  Press(b);
  // The prompt to look asks for a click; the keys are said too, the drawn prompt stays.
  EXPECT_EQ(Spoken(), (Said{Face_At(b), Look_Spoken}));
  EXPECT_EQ(window.Get_Caption(Element::Lbl_Msg), "覚えたら、画面をクリックしてね");
  EXPECT_EQ(leaks, Said{});
}

// With each pair, whose it was, the score it brings and the pairs left.
TEST_F(TableSpeechTest, PairTakenSpeaksTheStanding) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(true);
  Press(a);
  Press(b);
  EXPECT_EQ(Spoken(), (Said{"１枚目を選択してね", Face_At(a), "２枚目を選択してね", Face_At(b),
                            Pause_Mark, "ペア あなたの得点 1点 残り 25組", "１枚目を選択してね"}));
  EXPECT_EQ(pile_names[0], (Said{"あなたの取り札 1枚", "あなたの取り札 2枚"}));
  EXPECT_EQ(Name_Of("Lbl_Point(0)"), "あなたの得点 1点");
  EXPECT_EQ(Name_Of("Lbl_Point(1)"), "COM-LV3 の得点 0点");
  EXPECT_EQ(leaks, Said{});
}

// The computer's cards are spoken as they are drawn, in their short form, a pause before each
// second card and before each try after a pair, and its turn ends on the prompt to look.
TEST_F(TableSpeechTest, ComputersTurnSpeaksEachCardAsItIsDrawnAPauseApart) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(false);
  Press(a);
  Press(b);
  Spoken();
  Press(a);  // the look ends; the computer's whole turn runs in this press
  const Said said = Spoken();
  ASSERT_GE(said.size(), 4U);
  EXPECT_EQ(said.front(), "COM-LV3の番です");
  EXPECT_EQ(said.back(), Look_Spoken);
  int faces = 0;
  bool paused = true;  // the turn opens with a pause
  for (std::size_t i = 1; i + 1 < said.size(); ++i) {
    const QString line = QString::fromStdString(said[i]);
    if (said[i] == Pause_Mark) {
      paused = true;
      continue;
    }
    if (said[i].starts_with("ペア COM-LV3 の得点 ")) continue;
    const auto face = Short_Card.match(line);
    ASSERT_TRUE(face.hasMatch()) << said[i];
    EXPECT_EQ(said[i], Short_At({face.captured(2).toInt(), face.captured(3).toInt()}));
    EXPECT_TRUE(paused) << "no pause before " << said[i];
    paused = false;
    ++faces;
  }
  const int taken = tables.Point(1);
  EXPECT_EQ(faces, 2 * (taken + 1));
  Said piles;
  for (int n = 1; n <= taken; ++n) {
    piles.push_back("ペア COM-LV3 の得点 " + std::to_string(n) + "点 残り " +
                    std::to_string(26 - n) + "組");
  }
  Said piles_said;
  for (const std::string& line : said) {
    if (line.starts_with("ペア COM-LV3 ")) piles_said.push_back(line);
  }
  EXPECT_EQ(piles_said, piles);
  EXPECT_EQ(leaks, Said{});
}

// The computer's cards as told in its turn, in their short form, from what was spoken.
Said Computers_Cards(const Said& said) {
  Said cards;
  for (const std::string& line : said) {
    if (Short_Card.match(QString::fromStdString(line)).hasMatch()) cards.push_back(line);
  }
  return cards;
}

// R's text for a turn of these cards, the last two a miss: told face up, or face down again.
std::string Told_Again(const Said& cards, bool miss_face_down) {
  std::string text = "COM-LV3 の番: ";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) text += i % 2 == 0 ? ", " : " ";
    const bool miss = i + 2 >= cards.size();
    text += miss && miss_face_down ? "裏向き" + cards[i].substr(cards[i].find(' ')) : cards[i];
    if (i % 2 == 1 && !miss) text += " ペア";
  }
  return text;
}

// The cell a card told in the short form lies in.
QPoint Place_Of(const std::string& card) {
  const auto face = Short_Card.match(QString::fromStdString(card));
  return {face.captured(2).toInt(), face.captured(3).toInt()};
}

// R on the board tells the computer's last turn again: its cards with their places, two a try,
// its pairs marked; once the look has ended, its miss is told as face down again.
TEST_F(TableSpeechTest, RTellsTheComputersLastTurnAgainAsTheTableShowsIt) {
  Start_Game();
  Tab_To_Board();
  Spoken();
  Key(Qt::Key_R);
  EXPECT_EQ(Spoken(), Said{"COM-LV3 の番: まだありません"});
  const auto [a, b] = Two_Face_Down(false);
  Press_Key_At(a);
  Press_Key_At(b);
  Key(Qt::Key_Space);  // the computer's whole turn
  const Said cards = Computers_Cards(Spoken());
  ASSERT_GE(cards.size(), 2U);
  const int pairs = tables.Point(1);
  ASSERT_EQ(cards.size(), 2U * (pairs + 1));
  // The miss, the last two cards, is told face down once it is turned back.
  const auto told = [&](bool miss_face_down) { return Told_Again(cards, miss_face_down); };
  Key(Qt::Key_R);
  EXPECT_EQ(Spoken(), Said{told(false)});

  Key(Qt::Key_Space);  // the look ends: the computer's miss is face down again
  ASSERT_EQ(tables.Turn_Step, 1);
  Spoken();
  Key(Qt::Key_R);
  EXPECT_EQ(Spoken(), Said{told(true)});

  // A new deal lays other cards at those places: the last game's turn is no news of this one.
  platform.answers.push_back(Answer::Yes);
  Start_Game();  // asks whether to abort
  ASSERT_EQ(Button("Cmd_Restart").text(), QString::fromUtf8("ゲーム開始(&S)"));
  Start_Game();
  Tab_To_Board();
  Spoken();
  Key(Qt::Key_R);
  EXPECT_EQ(Spoken(), Said{"COM-LV3 の番: まだありません"});
  EXPECT_EQ(leaks, Said{});
}

// After the computer's second turn, R tells that turn alone: the first lies turned back or taken.
TEST_F(TableSpeechTest, RAfterTheComputersSecondTurnTellsThatTurnAlone) {
  Start_Game();
  Tab_To_Board();
  Said turns[2];
  for (Said& cards : turns) {
    const auto [a, b] = Two_Face_Down(false);
    Press_Key_At(a);
    Press_Key_At(b);
    Spoken();
    Key(Qt::Key_Space);  // the computer's whole turn
    cards = Computers_Cards(Spoken());
    ASSERT_GE(cards.size(), 2U);
    ASSERT_EQ(tables.Com_Turn, 1) << "the computer's turn did not end on a miss";
    Key(Qt::Key_Space);  // the look ends
    ASSERT_EQ(tables.Turn_Step, 1);
  }
  Spoken();
  Key(Qt::Key_R);
  EXPECT_EQ(Spoken(), Said{Told_Again(turns[1], true)});
}

class KeptRetelling;

// Where R is pressed about the computer's miss and what happens to its cards after; check reads
// the kept retelling where its cards are no longer what R told.
struct RetellingCase {
  const char* name;
  std::function<void(KeptRetelling&, QPoint first, QPoint last, const std::function<void()>& check)>
      steps;
};

void PrintTo(const RetellingCase& c, std::ostream* out) { *out << c.name; }

class KeptRetelling : public TableSpeechTest, public testing::WithParamInterface<RetellingCase> {
 public:
  void Key_On(QPoint cell) { Press_Key_At(cell); }
  void Type(Qt::Key key) { Key(key); }
  // R, and the id of the news it told.
  void Retell() {
    Key(Qt::Key_R);
    ASSERT_FALSE(news_ids.empty());
    retelling = news_ids.back();
  }
  // The retelling as a screen reader reads it now, by its id.
  std::string Kept_Retelling() const {
    QAccessibleInterface* news = QAccessible::accessibleInterface(retelling);
    return news != nullptr ? news->text(QAccessible::Name).toStdString() : "(gone)";
  }
  QAccessible::Id retelling = 0;
  void On_Pause(std::function<void()> run) { platform.on_pause = std::move(run); }
  // The cell as a screen reader reads it now.
  std::string Reads(QPoint c) {
    return QAccessible::queryAccessibleInterface(&Board())
        ->child(Cell_Index(c.x(), c.y()))
        ->text(QAccessible::Name)
        .toStdString();
  }
};

// R's retelling names every card of the turn: kept for a screen reader that comes late, it reads
// as its cells do once any of them is turned back, never naming the one that lies face down.
TEST_P(KeptRetelling, ReadsAsItsCellsDoOnceACardItNamesTurnsBack) {
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(false);
  Press_Key_At(a);
  Press_Key_At(b);
  Spoken();
  Key(Qt::Key_Space);  // the computer's whole turn
  const Said cards = Computers_Cards(Spoken());
  ASSERT_GE(cards.size(), 2U);
  ASSERT_EQ(tables.Com_Turn, 1);
  std::optional<std::string> kept, cells;
  GetParam().steps(*this, Place_Of(cards[cards.size() - 2]), Place_Of(cards.back()), [&] {
    kept = Kept_Retelling();
    std::string reads;
    for (const std::string& card : cards)
      reads += (reads.empty() ? "" : ", ") + Reads(Place_Of(card));
    cells = reads;
  });
  ASSERT_TRUE(kept.has_value()) << "not read";
  EXPECT_EQ(*kept, *cells);
  EXPECT_EQ(leaks, Said{});
}

INSTANTIATE_TEST_SUITE_P(
    Retellings, KeptRetelling,
    testing::Values(
        RetellingCase{"pressed_in_the_look_that_then_ends",
                      [](KeptRetelling& f, QPoint, QPoint, const std::function<void()>& check) {
                        f.Retell();
                        f.Type(Qt::Key_Space);  // the look ends: both cards turn back
                        check();
                      }},
        // The last card shows what R told again, the first is face down.
        RetellingCase{
            "pressed_in_the_look_its_last_card_turned_again",
            [](KeptRetelling& f, QPoint, QPoint last, const std::function<void()>& check) {
              f.Retell();
              f.Type(Qt::Key_Space);
              f.Key_On(last);
              check();
            }},
        // R told the first card as the player turned it again; the player's look then ends.
        RetellingCase{
            "pressed_with_its_first_card_turned_again_by_the_player",
            [](KeptRetelling& f, QPoint first, QPoint last, const std::function<void()>& check) {
              f.Type(Qt::Key_Space);
              f.Key_On(first);
              f.Retell();
              f.Key_On(last);  // a miss, as it was the computer's
              bool checked = false;
              f.On_Pause([&] {
                if (!std::exchange(checked, true)) check();
              });
              f.Type(Qt::Key_Space);  // the look ends; the computer's turn pauses
              f.On_Pause(nullptr);
            }}),
    [](const testing::TestParamInfo<RetellingCase>& param) {
      return std::string(param.param.name);
    });

// Through a pair and the computer's whole turn the focus stays on the board's cell: no report
// of a focus moving to the window, to the board or to another cell comes between the news.
TEST_F(TableSpeechTest, FocusStaysOnTheCellThroughAPairAndTheComputersTurn) {
  Start_Game();
  Tab_To_Board();
  const auto [a, b] = Two_Face_Down(true);
  Press_Key_At(a);
  Go_To(b);
  Log();
  std::vector<QWidget*> focus_in_pauses;
  int frames_in_pauses = 0;
  platform.on_pause = [&] {
    focus_in_pauses.push_back(Focus());
    frames_in_pauses += Cursor_View().isVisible() ? 1 : 0;
  };
  Key(Qt::Key_Space);
  QCoreApplication::processEvents();
  for (const std::string& line : Log()) EXPECT_TRUE(line.starts_with("news: ")) << line;
  const auto [c, d] = Two_Face_Down(false);
  Press_Key_At(c);
  Press_Key_At(d);
  Log();
  Key(Qt::Key_Space);  // the computer's whole turn
  QCoreApplication::processEvents();
  platform.on_pause = nullptr;
  const Said during = Log();
  ASSERT_GE(during.size(), 4U);
  for (const std::string& line : during) EXPECT_TRUE(line.starts_with("news: ")) << line;
  ASSERT_FALSE(focus_in_pauses.empty());
  for (QWidget* focus : focus_in_pauses) EXPECT_EQ(focus, &Board());
  EXPECT_EQ(Focus(), &Board());
  // The frame is hidden while the board takes no press, as it was when the focus left it.
  EXPECT_EQ(frames_in_pauses, 0);
  EXPECT_TRUE(Cursor_View().isVisible());
  EXPECT_EQ(leaks, Said{});
}

struct Start_Case {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool pressed_outside;  // a mouse press on the button, released outside it, came before
};

void PrintTo(const Start_Case& c, std::ostream* out) { *out << c.name; }

class KeyboardStart : public TableSpeechTest, public testing::WithParamInterface<Start_Case> {};

// A game started from the keyboard takes the focus to the board's first cell, wherever the
// cursor stood in the last game, and the screen reader is told of it before the prompt; a mouse
// press on the button that was released outside it, so clicked nothing, makes it no mouse start.
TEST_P(KeyboardStart, TakesTheFocusToTheFirstCell) {
  Start_Game();
  Tab_To_Board();
  Go_To({5, 3});
  platform.answers.push_back(Answer::Yes);
  Key(Qt::Key_S, Qt::AltModifier);  // abort
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start);
  QPushButton& start = Button("Cmd_Restart");
  start.setFocus();
  QCoreApplication::processEvents();
  if (GetParam().pressed_outside) {
    QTest::mousePress(&start, Qt::LeftButton, {}, start.rect().center());
    QTest::mouseRelease(&start, Qt::LeftButton, {}, start.rect().bottomRight() + QPoint(20, 20));
    ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start) << "the release clicked";
  }
  Log();
  Key(GetParam().key, GetParam().modifiers);
  QCoreApplication::processEvents();
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), "ゲーム中止(&S)");
  EXPECT_EQ(Focus(), &Board());
  EXPECT_EQ(Cursor(), QPoint(1, 1));
  const Said events = Log();
  const auto focus = std::find(events.begin(), events.end(), "focus: 裏向きのカード 1列1段");
  ASSERT_NE(focus, events.end()) << testing::PrintToString(events);
  Key(Qt::Key_Space);
  EXPECT_EQ(tables.Card_State(1, 1), 1) << "Space did not turn the first cell";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardStart,
    testing::Values(Start_Case{"space", Qt::Key_Space, {}, false},
                    Start_Case{"alt_s", Qt::Key_S, Qt::AltModifier, false},
                    Start_Case{"space_after_a_press_released_outside", Qt::Key_Space, {}, true},
                    Start_Case{"alt_s_after_a_press_released_outside", Qt::Key_S, Qt::AltModifier,
                               true}),
    [](const auto& c) { return std::string(c.param.name); });

// A click with the mouse leaves the focus where the mouse put it.
TEST_F(TableSpeechTest, MouseStartLeavesTheFocus) {
  Start_Game();
  EXPECT_NE(Focus(), &Board());
}

// On a pile the arrow keys, Home and End move the focus from card to card: each move is told as
// the focus of that card, by its name, as a screen reader says it.
TEST_F(TableSpeechTest, EachPileCardReachedIsToldAsTheFocusByItsName) {
  Start_Game();
  Said pile;  // the cards as they lie on the pile: each pair column by column
  for (int pair = 0; pair < 2; ++pair) {
    auto [a, b] = Two_Face_Down(true);
    Press(a);
    Press(b);
    if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y())) std::swap(a, b);
    for (QPoint c : {a, b}) {
      const int card = tables.Card_Table(c.x(), c.y());
      pile.push_back(Card_Name((card - 1) % 13 + 1, (card - 1) / 13 + 1));
    }
  }
  QWidget& pile_widget = Child<QWidget>("Pic_PutCards(0)");
  for (int i = 0; i < 12 && Focus() != &pile_widget; ++i) Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), &pile_widget) << "Tab does not reach the pile";
  QCoreApplication::processEvents();
  Log();
  const struct {
    Qt::Key key;
    int card;
  } steps[] = {{Qt::Key_Right, 0}, {Qt::Key_Right, 1}, {Qt::Key_End, 3},
               {Qt::Key_Up, 2},    {Qt::Key_Home, 0},  {Qt::Key_Down, 1}};
  for (const auto& step : steps) {
    Key(step.key);
    Said focus;
    for (const std::string& line : Log()) {
      if (line.starts_with("focus: ")) focus.push_back(line);
    }
    EXPECT_EQ(focus, Said{"focus: " + pile[static_cast<std::size_t>(step.card)]}) << step.key;
  }
  EXPECT_EQ(leaks, Said{});
}

// After an abort answered はい the prompt is spoken once the focus has landed on the start
// button, so the screen reader's words for the focus do not cut it.
TEST_F(TableSpeechTest, AbortSpeaksThePromptAfterNamingTheFocus) {
  Start_Game();
  Tab_To_Board();
  platform.answers.push_back(Answer::Yes);
  Log();
  Key(Qt::Key_S, Qt::AltModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(Focus(), &Button("Cmd_Restart"));
  const Said events = Log();
  const auto focus = std::find(events.begin(), events.end(), "focus: ゲーム開始");
  const auto prompt =
      std::find(events.begin(), events.end(), "news: [ゲーム開始]ボタンでスタートします");
  ASSERT_NE(focus, events.end()) << testing::PrintToString(events);
  ASSERT_NE(prompt, events.end()) << testing::PrintToString(events);
  EXPECT_LT(focus, prompt);
  EXPECT_EQ(std::count(events.begin(), events.end(), *prompt), 1);
}

// The news of a miss stays readable for a screen reader that comes to it late, but once the two
// cards are turned back it names them no more than the board does: at the pause that opens the
// computer's turn, no object of the tree and no kept news names a card under a back.
TEST_F(TableSpeechTest, KeptNewsNamesNoCardOnceItIsFaceDownAgain) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(false);
  Press(a);
  Press(b);
  std::optional<Said> kept_at_turn;
  std::vector<std::string> leaks_at_turn;
  platform.on_pause = [&] {
    if (kept_at_turn) return;
    kept_at_turn = Kept_News();
    leaks_at_turn = Leaks_Anywhere();
  };
  Press(a);  // the look ends; the computer's turn opens with a pause
  ASSERT_TRUE(kept_at_turn.has_value()) << "the computer's turn did not pause";
  const auto back = [](QPoint c) { return "裏向きのカード " + Cell_Place(c.x(), c.y()); };
  EXPECT_EQ(*kept_at_turn, (Said{"１枚目を選択してね", back(a), "２枚目を選択してね", back(b),
                                 Look_Spoken, "COM-LV3の番です"}));
  EXPECT_EQ(leaks_at_turn, Said{});
  // And at the end of the computer's turn, whatever it turned.
  EXPECT_EQ(Leaks_Anywhere(), Said{});
}

// A card taken into a pile lies face up there: its news still names it.
TEST_F(TableSpeechTest, KeptNewsOfATakenPairStillNamesItsCards) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(true);
  Press(a);
  Press(b);
  const Said kept = Kept_News();
  ASSERT_GE(kept.size(), 4U);
  EXPECT_EQ(kept[1], Face_At(a));
  EXPECT_EQ(kept[3], Face_At(b));
  EXPECT_EQ(Leaks_Anywhere(), Said{});
}

// A screen reader reads each piece of news by its id a moment after it is told: however many
// came before, the newest ones are there to read, and only the oldest are let go.
TEST_F(TableSpeechTest, NewestNewsStaysReadableAfterManyAndOnlyTheOldestAreLetGo) {
  constexpr std::size_t kept = 16;
  Said told;
  for (int n = 1; n <= 40; ++n) {
    const std::string prompt = "お知らせ" + std::to_string(n);
    window.Set_Caption(Element::Lbl_Msg, prompt);
    told.push_back(prompt);
    ASSERT_EQ(news_ids.size(), told.size()) << prompt;
    Said expected(told.size() > kept ? told.size() - kept : 0, "(gone)");
    expected.insert(expected.end(),
                    told.end() - static_cast<std::ptrdiff_t>(std::min(kept, told.size())),
                    told.end());
    ASSERT_EQ(Kept_News(), expected) << "after " << prompt;
  }
}

// A status line that is set again to what it shows says nothing new.
TEST_F(TableSpeechTest, PromptIsSpokenOnlyWhenItChanges) {
  struct Step {
    const char* prompt;
    Said said;
  };
  const Step steps[] = {{"１枚目を選択してね", {"１枚目を選択してね"}},
                        {"１枚目を選択してね", {}},
                        {"COM-LV3の番です", {"COM-LV3の番です"}},
                        {"", {}}};
  for (const Step& step : steps) {
    window.Set_Caption(Element::Lbl_Msg, step.prompt);
    EXPECT_EQ(Spoken(), step.said) << step.prompt;
    EXPECT_EQ(Name_Of("Lbl_Msg"), step.prompt);
  }
}

TEST_F(TableSpeechTest, ScoresAndPilesSayWhoseTheyAreAfterTheNameChanges) {
  window.Set_Caption(Element::Lbl_ComName, "COM-LV5");
  window.Set_Caption(Element::Lbl_Point_1, "4");
  EXPECT_EQ(Name_Of("Lbl_Point(0)"), "あなたの得点 0点");
  EXPECT_EQ(Name_Of("Lbl_Point(1)"), "COM-LV5 の得点 4点");
  EXPECT_EQ(Name_Of("Pic_PutCards(0)"), "あなたの取り札 0枚");
  EXPECT_EQ(Name_Of("Pic_PutCards(1)"), "COM-LV5 の取り札 0枚");
  // On screen the counter stays the bare number.
  EXPECT_EQ(Child<QLabel>("Lbl_Point(1)").text(), QStringLiteral("4"));
}

struct Button_Case {
  const char* name;
  const char* spoken;
  const char* key;
};

TEST_F(TableSpeechTest, ButtonsAreNamedWithoutTheirAccessKeyMark) {
  const Button_Case cases[] = {{"Cmd_Restart", "ゲーム開始", "Alt+S"},
                               {"Cmd_Setup", "設定", "Alt+O"},
                               {"Cmd_Quit", "終了", "Alt+Q"},
                               {"Cmd_Ver", "Ver", ""}};
  for (const Button_Case& c : cases) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&Button(c.name));
    EXPECT_EQ(button->text(QAccessible::Name).toStdString(), c.spoken) << c.name;
    EXPECT_EQ(button->text(QAccessible::Accelerator).toStdString(), c.key) << c.name;
  }
  Start_Game();
  EXPECT_EQ(Name_Of("Cmd_Restart"), "ゲーム中止");
  EXPECT_EQ(window.Get_Caption(Element::Cmd_Restart), "ゲーム中止(&S)");
}

// Whole games, every card pressed by the player and every turn of the computer: no event's
// object ever names a card that lies face down.
TEST_F(TableSpeechTest, NoEventNamesAFaceDownCard) {
  platform.answers.push_back(Answer::Yes);  // play again
  Start_Game();
  int looks = 0;
  int tries = 0;
  for (int steps = 0; steps < 3000 && window.Get_Caption(Element::Cmd_Restart) != Caption_Start;
       ++steps) {
    if (tables.Turn_Step == 0) {
      // Each look ends on another cell: two presses on one place in a row are a double click.
      ++looks;
      Press({looks % 13 + 1, looks / 13 % 4 + 1});
      continue;
    }
    // Two misses, then a pair, so that both sides turn many cards and the game ends.
    const std::optional<std::pair<QPoint, QPoint>> cells = Face_Down_Pair(++tries % 3 != 0);
    ASSERT_TRUE(cells.has_value());
    Press(cells->first);
    if (tables.Turn_Step == 2) Press(cells->second);
  }
  ASSERT_EQ(window.Get_Caption(Element::Cmd_Restart), Caption_Start)
      << "the game did not end: " << window.Get_Caption(Element::Lbl_Msg) << " step "
      << tables.Turn_Step << " points " << tables.Point(0) << ":" << tables.Point(1) << " enabled "
      << Board().isEnabled();
  EXPECT_EQ(leaks, Said{});
  int faces = 0;
  for (const std::string& line : spoken)
    faces += Placed_Card.match(QString::fromStdString(line)).hasMatch();
  EXPECT_GE(faces, 52) << "every card was turned at least once";
}

struct ResultCase {
  const char* name;
  int players_pairs;  // taken first by the player; the computer takes the rest in one turn
  const char* last_standing;
  const char* result;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class LastPair : public TableSpeechTest, public testing::WithParamInterface<ResultCase> {};

// The last pair: its standing at once, then the question that follows, named for the screen
// reader by the result with both scores (heard first as the question opens: a screen reader cuts
// what it says when another window opens) and read without the verdict, which the result holds.
// Nothing is told as news while it is open, so the result is heard once.
TEST_P(LastPair, NamesTheQuestionByTheResultWithTheScores) {
  const ResultCase& c = GetParam();
  Start_Game();
  platform.answers.push_back(Answer::Yes);
  Said before_the_question;
  const Question_Heard heard = Hear_The_Question(before_the_question);
  for (int pair = 0; pair < c.players_pairs; ++pair) {
    const auto [a, b] = Two_Face_Down(true);
    Press(a);
    Press(b);
  }
  if (c.players_pairs < 26) {
    const auto [a, b] = Two_Face_Down(false);
    Press(a);
    Press(b);
    // The computer remembers every card left, so its turn takes every pair.
    for (int i = 0; i < Cell_Count; ++i) {
      const int x = Index_Column(i), y = Index_Row(i);
      if (tables.Card_State(x, y) != 2)
        tables.Com_Memory(x, y) = static_cast<std::int16_t>(Rank({x, y}));
    }
    Press(a);  // the look ends: the computer's turn
  }
  ASSERT_FALSE(before_the_question.empty()) << "no question was asked";
  EXPECT_EQ(before_the_question.back(), c.last_standing);
  EXPECT_EQ(heard->name, c.result);
  EXPECT_EQ(heard->text, "もう一度やりますか？");
  const std::string result = c.result;
  EXPECT_EQ(heard->shown, result.substr(result.rfind(' ') + 1) + "\nもう一度やりますか？")
      << "the box shows its own text";
  EXPECT_EQ(heard->title, "終了");
  EXPECT_EQ(heard->news, Said{}) << "news told while the question was open";
  QCoreApplication::processEvents();
  for (const std::string& line : spoken) EXPECT_FALSE(line.starts_with("結果 ")) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Results, LastPair,
    testing::Values(ResultCase{"all_to_the_player", 26, "ペア あなたの得点 26点 残り 0組",
                               "結果 あなたの得点 26点 COM-LV3 の得点 0点 あなたの勝ちです。"},
                    ResultCase{"thirteen_each", 13, "ペア COM-LV3 の得点 13点 残り 0組",
                               "結果 あなたの得点 13点 COM-LV3 の得点 13点 引き分けです。"},
                    ResultCase{
                        "one_more_to_the_computer", 12, "ペア COM-LV3 の得点 14点 残り 0組",
                        "結果 あなたの得点 12点 COM-LV3 の得点 14点 コンピュータの勝ちです。"}),
    [](const testing::TestParamInfo<ResultCase>& param) { return std::string(param.param.name); });

struct SettingsCase {
  const char* name;
  const char* closed_by;  // the dialog's button
  Said said;              // once the table has the focus again
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class SettingsClosed : public TableSpeechTest, public testing::WithParamInterface<SettingsCase> {};

// The settings dialog opened from the table, level 4 chosen, and closed: 保存 tells what was saved
// once the table has the focus again; キャンセル says nothing.
TEST_P(SettingsClosed, TellsWhatWasSavedAndNothingElse) {
  // The prompt of the window's opening is told first, once the table has the focus.
  ASSERT_TRUE(QTest::qWaitFor(
      [this] { return std::count(spoken.begin(), spoken.end(), Prompt_Waiting) == 1; }, 5000));
  bool closed = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        dialog->findChild<QAbstractButton*>(QStringLiteral("Opt_Commlevel(4)"))->click();
        dialog->findChild<QAbstractButton*>(QString::fromLatin1(GetParam().closed_by))->click();
        closed = true;
      },
      Qt::QueuedConnection);
  Spoken();
  QTest::mouseClick(&Button("Cmd_Setup"), Qt::LeftButton);
  ASSERT_TRUE(closed) << "no dialog opened";
  // The window system's report of the new focus can come a while after the dialog closes.
  ASSERT_TRUE(QTest::qWaitFor(
      [this] { return QGuiApplication::focusWindow() == window.windowHandle(); }, 5000));
  if (!GetParam().said.empty()) {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !spoken.empty(); }, 5000));
  }
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(Spoken(), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SettingsClosed,
    testing::Values(SettingsCase{"save", "Cmd_Save", {"設定を保存しました レベル4 先攻"}},
                    SettingsCase{"cancel", "Cmd_Cancel", {}}),
    [](const testing::TestParamInfo<SettingsCase>& param) {
      return std::string(param.param.name);
    });

// News held for the next window, as the result is for the question, waits while no window has
// the focus (the table window gone before the question shows), and is said in the window that
// takes it next.
TEST_F(TableSpeechTest, NewsForTheNextWindowWaitsWhileNoWindowHasTheFocus) {
  QWidget table;
  QLabel msg(&table), com_name(&table), point0(&table), point1(&table);
  QWidget pile0(&table), pile1(&table);
  const ShownCards shown;
  TableSpeech speech(table, {msg, com_name, {&point0, &point1}, {&pile0, &pile1}});
  const StatusLine status(msg, shown, speech.Source());
  table.show();
  table.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
  ASSERT_TRUE(QTest::qWaitFor(
      [&table] { return QGuiApplication::focusWindow() == table.windowHandle(); }, 5000));
  QCoreApplication::processEvents();
  Spoken();
  const std::string result = "結果 あなたの得点 13点 COM-LV3 の得点 13点 引き分けです。";
  speech.Tell_In_Next_Window({News::Kind::Pile, QString::fromStdString(result)});
  QCoreApplication::processEvents();
  EXPECT_EQ(Spoken(), Said{}) << "said while the table had the focus";
  table.hide();
  ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }, 5000));
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(Spoken(), Said{}) << "said while no window had the focus";
  QWidget question;
  question.show();
  question.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !spoken.empty(); }, 5000));
  QCoreApplication::processEvents();
  EXPECT_EQ(Spoken(), Said{result});
}

// News held for the table window is said once the table has the focus again: the settings
// saved, as the dialog that saved them closes.
TEST_F(TableSpeechTest, NewsForTheTableWaitsUntilItHasTheFocus) {
  QWidget table;
  QLabel msg(&table), com_name(&table), point0(&table), point1(&table);
  QWidget pile0(&table), pile1(&table);
  const ShownCards shown;
  TableSpeech speech(table, {msg, com_name, {&point0, &point1}, {&pile0, &pile1}});
  const StatusLine status(msg, shown, speech.Source());
  table.show();
  QWidget dialog(&table, Qt::Window);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QCoreApplication::processEvents();
  Spoken();
  speech.Tell_In_Table({News::Kind::Prompt, QStringLiteral("設定を保存しました レベル4 後攻")});
  QCoreApplication::processEvents();
  EXPECT_EQ(Spoken(), Said{}) << "said while the dialog had the focus";
  dialog.close();
  table.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
  // The window system's report of the new focus can come a while after the window shows active.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !spoken.empty(); }, 5000));
  QCoreApplication::processEvents();
  EXPECT_EQ(Spoken(), Said{"設定を保存しました レベル4 後攻"});
}

// The same table in either form, as the settings file chooses it: "full" today's news word for
// word, anything else (none, a bad value) the brief form.
struct FormCase {
  const char* name;
  const char* setting;  // the settings file's speech setting, "" for none
  bool full;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

const FormCase Form_Cases[] = {{"full", "full", true},
                               {"brief", "brief", false},
                               {"none_is_brief", "", false},
                               {"bad_value_is_brief", "Full", false}};

class SpeechForms : public TableSpeechTest, public testing::WithParamInterface<FormCase> {
 protected:
  std::string Speech() const override { return GetParam().setting; }
  bool Full() const { return GetParam().full; }
  // Only the news, without the pauses.
  Said News_Spoken() {
    Said said = Spoken();
    std::erase(said, std::string(Pause_Mark));
    return said;
  }
  // Tells the computer it remembers the two cells of each pair given.
  void Remember(std::initializer_list<std::pair<QPoint, QPoint>> pairs) {
    for (const auto& [a, b] : pairs) {
      tables.Com_Memory(a.x(), a.y()) = static_cast<std::int16_t>(Rank(a));
      tables.Com_Memory(b.x(), b.y()) = static_cast<std::int16_t>(Rank(b));
    }
  }
};

// A player's pair and miss, the computer's turn and the next look: the player's own card by its
// face alone (the place was just said by the cursor), a pair by its mark and the standing, the
// prompts that follow from the player's own key left out, those that change the turn kept, and
// the prompt to look in full once a game, briefly after.
TEST_P(SpeechForms, PlayersTurnsTellEachNewsInTheChosenForm) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(true);
  Press(a);
  Press(b);
  EXPECT_EQ(News_Spoken(),
            (Full() ? Said{"１枚目を選択してね", Face_At(a), "２枚目を選択してね", Face_At(b),
                           "ペア あなたの得点 1点 残り 25組", "１枚目を選択してね"}
                    : Said{"１枚目を選択してね", Card_At(a), Card_At(b), "ペア 1対0"}));
  const auto [c, d] = Two_Face_Down(false);
  Press(c);
  Press(d);
  EXPECT_EQ(News_Spoken(), (Full() ? Said{Face_At(c), "２枚目を選択してね", Face_At(d), Look_Spoken}
                                   : Said{Card_At(c), Card_At(d), Look_Spoken}));
  Press(c);  // the look ends; the computer's whole turn runs in this press
  const Said computers = News_Spoken();
  ASSERT_GE(computers.size(), 4U);
  EXPECT_EQ(computers.front(), "COM-LV3の番です");
  EXPECT_EQ(computers.back(), Full() ? Look_Spoken : "覚えたらスペース");
  const QPoint elsewhere = Two_Face_Down(false).first;
  Press(elsewhere);  // ends the computer's look: the player's turn again
  const Said back = News_Spoken();
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back.front(), "１枚目を選択してね");
  const auto [e, f] = Two_Face_Down(false);
  Press(e);
  Press(f);
  const Said look = News_Spoken();
  ASSERT_FALSE(look.empty());
  EXPECT_EQ(look.back(), Full() ? Look_Spoken : "覚えたらスペース");
  EXPECT_EQ(leaks, Said{});
}

// The computer's cards as they are drawn, with nothing between them but the pauses: its pairs
// and the standing follow its last card, at the end of its turn, before the prompt to look (in
// full each pair's standing, briefly the turn's pairs and the standing once).
TEST_P(SpeechForms, ComputersPairsAreToldAtTheEndOfItsTurn) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(false);
  Press(a);
  Press(b);
  tables.Com_Memory(a.x(), a.y()) = 0;
  tables.Com_Memory(b.x(), b.y()) = 0;
  // Two pairs the computer remembers, away from the player's miss.
  const auto first = Two_Face_Down(true);
  tables.Card_State(first.first.x(), first.first.y()) = 9;  // set aside while the next is found
  tables.Card_State(first.second.x(), first.second.y()) = 9;
  const auto second = Two_Face_Down(true);
  tables.Card_State(first.first.x(), first.first.y()) = 0;
  tables.Card_State(first.second.x(), first.second.y()) = 0;
  Remember({first, second});
  Spoken();
  Press(a);  // the look ends; the computer's whole turn
  const Said said = Spoken();
  ASSERT_GE(said.size(), 2U);
  EXPECT_EQ(said.front(), "COM-LV3の番です");
  const int taken = tables.Point(1);
  ASSERT_GE(taken, 2);
  // Cards and pauses only, up to the last card.
  std::size_t last_card = 0;
  for (std::size_t i = 0; i < said.size(); ++i) {
    if (Short_Card.match(QString::fromStdString(said[i])).hasMatch()) last_card = i;
  }
  int faces = 0;
  for (std::size_t i = 1; i <= last_card; ++i) {
    if (said[i] == Pause_Mark) continue;
    EXPECT_TRUE(Short_Card.match(QString::fromStdString(said[i])).hasMatch())
        << "between the computer's cards: " << said[i];
    ++faces;
  }
  EXPECT_EQ(faces, 2 * (taken + 1));
  EXPECT_EQ(said[2], Short_At(first.first));
  EXPECT_EQ(said[4], Short_At(first.second));
  Said pairs;
  if (Full()) {
    for (int n = 1; n <= taken; ++n) {
      pairs.push_back("ペア COM-LV3 の得点 " + std::to_string(n) + "点 残り " +
                      std::to_string(26 - n) + "組");
    }
  } else {
    pairs.push_back("ペア" + std::to_string(taken) + "組 0対" + std::to_string(taken));
  }
  // The second look of the game: the player's miss had the first.
  pairs.push_back(Full() ? Look_Spoken : "覚えたらスペース");
  EXPECT_EQ(Said(said.begin() + static_cast<std::ptrdiff_t>(last_card) + 1, said.end()), pairs);
  EXPECT_EQ(leaks, Said{});
}

// A turn of one pair says, briefly, the mark alone before the standing. The computer remembers
// one pair; every other card but the player's miss is set aside, so its next try is that miss.
TEST_P(SpeechForms, ComputersOnePairIsToldByTheMark) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(false);
  Press(a);
  Press(b);
  const auto pair = Two_Face_Down(true);
  Remember({pair});
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) {
      const QPoint c(x, y);
      if (c != a && c != b && c != pair.first && c != pair.second) tables.Card_State(x, y) = 2;
    }
  }
  Spoken();
  Press(a);
  const Said said = News_Spoken();
  ASSERT_EQ(tables.Point(1), 1);
  ASSERT_EQ(said.size(), 7U) << testing::PrintToString(said);
  EXPECT_EQ(said[5], Full() ? "ペア COM-LV3 の得点 1点 残り 25組" : "ペア 0対1");
}

// The end in the player's turn: the question is named by the result in either form; the last
// pair's standing is said in full only, since the result follows with the scores.
TEST_P(SpeechForms, EndOfTheGameTellsTheResultOnceWithTheScoresFirst) {
  Start_Game();
  platform.answers.push_back(Answer::Yes);
  Said before;
  const Question_Heard heard = Hear_The_Question(before);
  std::string last;  // the last card as it is said, before the next deal
  for (int pair = 0; pair < 26; ++pair) {
    const auto [a, b] = Two_Face_Down(true);
    last = Full() ? Face_At(b) : Card_At(b);
    Press(a);
    Press(b);
  }
  ASSERT_FALSE(before.empty()) << "no question was asked";
  const auto after_last = std::find(before.begin(), before.end(), last);
  ASSERT_NE(after_last, before.end());
  EXPECT_EQ(Said(after_last + 1, before.end()),
            (Full() ? Said{Pause_Mark, "ペア あなたの得点 26点 残り 0組"} : Said{Pause_Mark}));
  EXPECT_EQ(heard->name, "結果 あなたの得点 26点 COM-LV3 の得点 0点 あなたの勝ちです。");
  EXPECT_EQ(heard->text, "もう一度やりますか？");
  EXPECT_EQ(heard->news, Said{});
}

// The end in the computer's turn: its pairs kept for the end of the turn are not told, the
// result says the scores; in full the last pair's standing is said at once, as the player's is.
TEST_P(SpeechForms, EndInTheComputersTurnTellsNoPairKeptForItsEnd) {
  Start_Game();
  platform.answers.push_back(Answer::Yes);
  Said before;
  const Question_Heard heard = Hear_The_Question(before);
  for (int pair = 0; pair < 24; ++pair) {
    const auto [a, b] = Two_Face_Down(true);
    Press(a);
    Press(b);
  }
  const auto [a, b] = Two_Face_Down(false);
  Press(a);
  Press(b);
  // The computer remembers all four cards left: it takes both pairs and the game ends.
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) {
      if (tables.Card_State(x, y) != 2)
        tables.Com_Memory(x, y) = static_cast<std::int16_t>(Rank({x, y}));
    }
  }
  Spoken();
  Press(a);
  ASSERT_FALSE(before.empty()) << "the game did not end in the computer's turn";
  std::erase(before, std::string(Pause_Mark));
  ASSERT_GE(before.size(), 5U);
  EXPECT_EQ(before.front(), "COM-LV3の番です");
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_TRUE(Short_Card.match(QString::fromStdString(before[i])).hasMatch()) << before[i];
  }
  EXPECT_EQ(Said(before.begin() + 5, before.end()),
            (Full() ? Said{"ペア COM-LV3 の得点 2点 残り 0組"} : Said{}));
  EXPECT_EQ(heard->name, "結果 あなたの得点 24点 COM-LV3 の得点 2点 あなたの勝ちです。");
  EXPECT_EQ(heard->text, "もう一度やりますか？");
  EXPECT_EQ(heard->news, Said{});
}

INSTANTIATE_TEST_SUITE_P(Forms, SpeechForms, testing::ValuesIn(Form_Cases),
                         [](const auto& c) { return std::string(c.param.name); });

// The one source tells every bridge (the AT-SPI status line, UI Automation's notifications) the
// same text, the chosen form's: a brief text where there is one, the full text otherwise, and
// nothing where the brief form leaves the news out.
TEST(TableNewsForms, EveryBridgeIsToldTheChosenFormsText) {
  struct Case {
    SpeechForm form;
    std::optional<QString> brief;
    Said told;
  };
  const Case cases[] = {
      {SpeechForm::Full, std::nullopt, {"ハートの7 3列2段"}},
      {SpeechForm::Full, QStringLiteral("ハートの7"), {"ハートの7 3列2段"}},
      {SpeechForm::Full, QString(), {"ハートの7 3列2段"}},
      {SpeechForm::Brief, std::nullopt, {"ハートの7 3列2段"}},
      {SpeechForm::Brief, QStringLiteral("ハートの7"), {"ハートの7"}},
      {SpeechForm::Brief, QString(), {}},
  };
  for (const Case& c : cases) {
    TableNews news;
    Said first, second;
    news.Carry_By([&](const News& told) {
      first.push_back(told.text.toStdString());
      EXPECT_FALSE(told.brief.has_value()) << "a bridge is told one text";
    });
    news.Carry_By([&](const News& told) { second.push_back(told.text.toStdString()); });
    news.Set_Form(c.form);
    news.Tell({.kind = News::Kind::Face,
               .text = QStringLiteral("ハートの7 3列2段"),
               .cell = 27,
               .brief = c.brief});
    EXPECT_EQ(first, c.told) << Speech_Form_Text(c.form);
    EXPECT_EQ(second, c.told) << Speech_Form_Text(c.form);
  }
}

}  // namespace
