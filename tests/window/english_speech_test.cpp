// What a screen reader is told when the program speaks English: keyboard play finds its way as in
// Japanese (the rules' texts are compared in the rules' own language, never as shown), and every
// piece of news, name and place is said in English.
#include <QAccessible>
#include <QRegularExpression>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/game_texts.h"
#include "platform/qt_translation.h"
#include "platform/question_box.h"
#include "tests/window/board_keys_fixture.h"

namespace {

// Installed before the table window is made, as the program's start installs it.
struct EnglishInstalled {
  QtTranslation english{Language::English};
};

class EnglishSpeechTest : public EnglishInstalled, public BoardKeysTest {
 protected:
  // The full form's texts; the brief form's have a test of their own below.
  std::string Speech() const override { return "full"; }
  void SetUp() override {
    ASSERT_TRUE(english.Loaded()) << "the program holds no English translation";
    BoardKeysTest::SetUp();
    current_ = this;
    // The bridge joins the accessibility bus a moment after the program starts.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        << "no accessibility bridge";
    QAccessible::installUpdateHandler(&EnglishSpeechTest::Record);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(nullptr);
    current_ = nullptr;
    BoardKeysTest::TearDown();
  }

  // The news told since the last call, each text as UTF-8.
  std::vector<std::string> Spoken() { return std::exchange(spoken_, {}); }
  bool Nothing_Spoken() const { return spoken_.empty(); }
  // Every focus report ("focus: name") and piece of news ("news: text") since the last call.
  std::vector<std::string> Log() { return std::exchange(log_, {}); }
  std::string Name_Of(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name).toStdString();
  }
  std::string Name_Of(const char* element) { return Name_Of(Child<QWidget>(element)); }
  void Press(QPoint c) { Press_Board(Cell_Centre(c.x(), c.y())); }

  // The English names, written out here rather than taken from the program's translation.
  static std::string Place(QPoint c) {
    return "column " + std::to_string(c.x()) + ", row " + std::to_string(c.y());
  }
  std::string Rank_At(QPoint c) const {
    static const char* const ranks[] = {"ace", "2", "3",  "4",    "5",     "6",   "7",
                                        "8",   "9", "10", "jack", "queen", "king"};
    return ranks[(tables.Card_Table(c.x(), c.y()) - 1) % 13];
  }
  // The card dealt at c, in full with its place, and in the short form of the computer's cards.
  std::string English_Face(QPoint c) const {
    static const char* const suits[] = {"spades", "hearts", "diamonds", "clubs"};
    return Rank_At(c) + " of " + suits[(tables.Card_Table(c.x(), c.y()) - 1) / 13] + ", " +
           Place(c);
  }
  std::string English_Short(QPoint c) const { return Rank_At(c) + ", " + Place(c); }

 private:
  static void Record(QAccessibleEvent* event) { current_->On_Event(event); }
  void On_Event(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr) return;
    if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification) {
      spoken_.push_back(iface->text(QAccessible::Name).toStdString());
      log_.push_back("news: " + spoken_.back());
    }
    if (event->type() == QAccessible::Focus) {
      log_.push_back("focus: " + iface->text(QAccessible::Name).toStdString());
    }
  }

  std::vector<std::string> spoken_;
  std::vector<std::string> log_;
  static EnglishSpeechTest* current_;
};

EnglishSpeechTest* EnglishSpeechTest::current_ = nullptr;

using Said = std::vector<std::string>;

// The prompt to look is said with the keys that do what a click does, in English too.
TEST_F(EnglishSpeechTest, LookPromptIsSaidWithItsKeys) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(false);
  Press_Board(Cell_Centre(a.x(), a.y()));
  Press_Board(Cell_Centre(b.x(), b.y()));
  const Said said = Spoken();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), "Got them? Click the board. Or press Space or Enter.");
  EXPECT_EQ(Child<QLabel>("Lbl_Msg").text(), QStringLiteral("Got them? Click the board."))
      << "the drawn prompt stays as it is";
}

struct StartCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

class EnglishKeyboardStart : public EnglishSpeechTest,
                             public testing::WithParamInterface<StartCase> {};

// A start from the keyboard takes the focus to the board's first cell; an abort answered Yes
// brings it back to the start button, which is named before the prompt is said.
TEST_P(EnglishKeyboardStart, TakesTheFocusToTheBoardAndAnAbortBringsItBack) {
  Button("Cmd_Restart").setFocus();
  QCoreApplication::processEvents();
  Key(GetParam().key, GetParam().modifiers);
  QCoreApplication::processEvents();
  ASSERT_EQ(Button("Cmd_Restart").text(), QStringLiteral("&Stop Game"));
  EXPECT_EQ(Focus(), &Board());
  EXPECT_EQ(Cursor(), QPoint(1, 1));
  platform.answers.push_back(Answer::Yes);
  Log();
  Key(Qt::Key_S, Qt::AltModifier);
  QCoreApplication::processEvents();
  ASSERT_EQ(Button("Cmd_Restart").text(), QStringLiteral("&Start Game"));
  EXPECT_EQ(Focus(), &Button("Cmd_Restart"));
  const Said events = Log();
  const auto focus = std::find(events.begin(), events.end(), "focus: Start Game");
  const auto prompt = std::find(events.begin(), events.end(), "news: Press [Start Game] to begin");
  ASSERT_NE(focus, events.end()) << testing::PrintToString(events);
  ASSERT_NE(prompt, events.end()) << testing::PrintToString(events);
  EXPECT_LT(focus, prompt) << "the prompt was said before the focus was named";
  EXPECT_EQ(std::count(events.begin(), events.end(), *prompt), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, EnglishKeyboardStart,
                         testing::Values(StartCase{"space", Qt::Key_Space, {}},
                                         StartCase{"alt_s", Qt::Key_S, Qt::AltModifier}),
                         [](const auto& c) { return std::string(c.param.name); });

// A whole game played by keys, every pair the player's: when it ends and the player plays again,
// the focus left on the board goes to the start button.
TEST_F(EnglishSpeechTest, FocusReturnsToTheStartButtonAfterAGame) {
  Button("Cmd_Restart").setFocus();
  Key(Qt::Key_Space);
  ASSERT_EQ(Focus(), &Board());
  platform.answers.push_back(Answer::Yes);  // play again
  for (int pair = 0; pair < 26 && !HasFatalFailure(); ++pair) {
    const auto [a, b] = Two_Face_Down(true);
    Press_Key_At(a);
    Press_Key_At(b);
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(platform.questions.size(), 1U);
  EXPECT_EQ(Button("Cmd_Restart").text(), QStringLiteral("&Start Game"));
  EXPECT_EQ(Focus(), &Button("Cmd_Restart"));
}

// The computer's cards are its turn's: each said in the short form as it is drawn, and R tells
// them again.
TEST_F(EnglishSpeechTest, ComputersCardsAreRecordedAndToldAgain) {
  Button("Cmd_Restart").setFocus();
  Key(Qt::Key_Space);
  const auto [a, b] = Two_Face_Down(false);
  Press_Key_At(a);
  Press_Key_At(b);
  std::vector<QPoint> drawn;
  std::vector<int> states(52, 0);
  for (int i = 0; i < 52; ++i) states[i] = tables.Card_State(i % 13 + 1, i / 13 + 1);
  Spoken();
  Key(Qt::Key_Space);  // the look ends: the computer's whole turn
  const Said said = Spoken();
  ASSERT_GE(said.size(), 4U);
  EXPECT_EQ(said.front(), "COM-LV3's turn");
  // Every cell the computer turned (face up now, or taken since): its short name was said.
  Said shorts;
  for (int i = 0; i < 52; ++i) {
    const QPoint c(i % 13 + 1, i / 13 + 1);
    if (states[i] == 0 && tables.Card_State(c.x(), c.y()) != 0) shorts.push_back(Short_At(c));
  }
  ASSERT_GE(shorts.size(), 2U);
  for (const std::string& name : shorts) {
    EXPECT_NE(std::find(said.begin(), said.end(), name), said.end())
        << name << " not said in " << testing::PrintToString(said);
  }
  Key(Qt::Key_R);
  const Said again = Spoken();
  ASSERT_EQ(again.size(), 1U);
  for (const std::string& name : shorts) {
    EXPECT_NE(again[0].find(name), std::string::npos) << name << " not in " << again[0];
  }
}

// A player's turn: each prompt, each card with its place, the look with its keys.
TEST_F(EnglishSpeechTest, PlayersTurnIsSaidInEnglish) {
  Start_Game();
  EXPECT_EQ(Spoken(), Said{"Pick your first card"});
  const auto [a, b] = Two_Face_Down(false);
  Press(a);
  EXPECT_EQ(Spoken(), (Said{English_Face(a), "Pick your second card"}));
  Press(b);
  EXPECT_EQ(Spoken(),
            (Said{English_Face(b), "Got them? Click the board. Or press Space or Enter."}));
}

// A pair: the standing, and the scores' and piles' names, whose they are.
TEST_F(EnglishSpeechTest, PairAndTheNamesOfTheScoresAndPiles) {
  EXPECT_EQ(Name_Of(Board()), "Cards on the table");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(&Board())->text(QAccessible::Description).toStdString(),
      "13 columns, 4 rows");
  EXPECT_EQ(Name_Of("Pic_PutCards(0)"), "Your pile: 0 cards");
  Start_Game();
  const auto [a, b] = Two_Face_Down(true);
  Press(a);
  Press(b);
  const Said said = Spoken();
  ASSERT_GE(said.size(), 2U);
  EXPECT_EQ(said[said.size() - 2], "Pair. Your score: 1. 25 pairs left.");
  EXPECT_EQ(said.back(), "Pick your first card");
  EXPECT_EQ(Name_Of("Lbl_Point(0)"), "Your score: 1");
  EXPECT_EQ(Name_Of("Lbl_Point(1)"), "COM-LV3's score: 0");
  EXPECT_EQ(Name_Of("Pic_PutCards(0)"), "Your pile: 2 cards");
  EXPECT_EQ(Name_Of("Pic_PutCards(1)"), "COM-LV3's pile: 0 cards");
  QAccessibleInterface* pile =
      QAccessible::queryAccessibleInterface(&Child<QWidget>("Pic_PutCards(0)"));
  ASSERT_EQ(pile->childCount(), 2);
  const std::string first = pile->child(0)->text(QAccessible::Name).toStdString();
  EXPECT_TRUE(English_Face(a).starts_with(first + ", ") ||
              English_Face(b).starts_with(first + ", "))
      << first;
  QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(&Board());
  EXPECT_EQ(cells->child(Cell_Index(a.x(), a.y()))->text(QAccessible::Name).toStdString(),
            "empty, " + Place(a));
}

// The computer's turn: its cards in the short form a pause apart, its pairs' standing, and R's
// retelling, its miss said face down once turned back.
TEST_F(EnglishSpeechTest, ComputersTurnAndItsRetellingAreSaidInEnglish) {
  Start_Game();
  Tab_To_Board();
  Spoken();
  Key(Qt::Key_R);
  EXPECT_EQ(Spoken(), Said{"COM-LV3's turn: none yet"});
  const auto [a, b] = Two_Face_Down(false);
  Press_Key_At(a);
  Press_Key_At(b);
  Spoken();
  Key(Qt::Key_Space);  // the computer's whole turn
  const Said said = Spoken();
  ASSERT_GE(said.size(), 4U);
  EXPECT_EQ(said.front(), "COM-LV3's turn");
  EXPECT_EQ(said.back(), "Got them? Click the board. Or press Space or Enter.");
  static const QRegularExpression short_card(
      QStringLiteral("^(ace|10|[2-9]|jack|queen|king), column (\\d+), row (\\d)$"));
  Said cards, standings;
  for (std::size_t i = 1; i + 1 < said.size(); ++i) {
    const auto face = short_card.match(QString::fromStdString(said[i]));
    if (face.hasMatch()) {
      cards.push_back(said[i]);
      EXPECT_EQ(said[i], English_Short({face.captured(2).toInt(), face.captured(3).toInt()}));
    } else {
      standings.push_back(said[i]);
    }
  }
  const int pairs = tables.Point(1);
  ASSERT_EQ(cards.size(), 2U * (pairs + 1)) << testing::PrintToString(said);
  Said expected_standings;
  for (int n = 1; n <= pairs; ++n) {
    expected_standings.push_back("Pair. COM-LV3's score: " + std::to_string(n) + ". " +
                                 std::to_string(26 - n) + " pairs left.");
  }
  EXPECT_EQ(standings, expected_standings);
  const auto told = [&](bool miss_face_down) {
    std::string text = "COM-LV3's turn: ";
    for (std::size_t i = 0; i < cards.size(); i += 2) {
      const bool miss = i + 2 >= cards.size();
      const auto card = [&](std::size_t k) {
        return miss && miss_face_down ? "face down" + cards[k].substr(cards[k].find(','))
                                      : cards[k];
      };
      if (i > 0) text += "; ";
      text += card(i) + " and " + card(i + 1) + (miss ? "" : ", a pair");
    }
    return text;
  };
  Key(Qt::Key_R);
  EXPECT_EQ(Spoken(), Said{told(false)});
  Key(Qt::Key_Space);  // the look ends: the computer's miss is face down again
  Spoken();
  Key(Qt::Key_R);
  EXPECT_EQ(Spoken(), Said{told(true)});
}

// A keyboard start names the board's first cell as the focus lands there.
TEST_F(EnglishSpeechTest, KeyboardStartNamesTheFirstCell) {
  Button("Cmd_Restart").setFocus();
  QCoreApplication::processEvents();
  Log();
  Key(Qt::Key_S, Qt::AltModifier);
  QCoreApplication::processEvents();
  const Said events = Log();
  EXPECT_NE(std::find(events.begin(), events.end(), "focus: face-down card, column 1, row 1"),
            events.end())
      << testing::PrintToString(events);
}

// The last pair: the standing at once, then the question that follows, named for the screen
// reader by the result with both scores and read without the verdict, which the result holds;
// the box shows its own English text.
TEST_F(EnglishSpeechTest, QuestionIsNamedByTheResultWithTheScores) {
  Start_Game();
  platform.answers.push_back(Answer::Yes);
  Said before_the_question;
  std::string name, text, shown;
  platform.on_ask = [&] {
    before_the_question = Spoken();
    const WindowTestPlatform::Question& asked = platform.questions.back();
    // In the language spoken, as the program's platform shows it.
    QuestionBox box(Game_Lines(asked.prompt), Game_Text(asked.title), asked.buttons, &window);
    // Shown without a modal loop of its own: the fixture closes any modal dialog at once.
    box.setWindowModality(Qt::NonModal);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    name = QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Name).toStdString();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    text = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).toStdString();
    shown = label->text().toStdString();
  };
  for (int pair = 0; pair < 26; ++pair) {
    const auto [a, b] = Two_Face_Down(true);
    Press(a);
    Press(b);
  }
  ASSERT_FALSE(before_the_question.empty()) << "no question was asked";
  EXPECT_EQ(before_the_question.back(), "Pair. Your score: 26. 0 pairs left.");
  EXPECT_EQ(name, "Result. Your score: 26. COM-LV3's score: 0. You win!");
  EXPECT_EQ(text, "Play again?") << "the verdict is said once, in the result";
  EXPECT_EQ(shown, "You win!\nPlay again?");
  // T says the game's result again once it has ended.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Spoken();
  Key(Qt::Key_T);
  const Said told = Spoken();  // the prompt, held for the table's focus, may come first
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), "Result. Your score: 26. COM-LV3's score: 0. You win!");
}

// T: both scores and the pairs left; G's parts of a place as they are typed, and Escape.
TEST_F(EnglishSpeechTest, StandingAndPlaceKeysAreSaidInEnglish) {
  Start_Game();
  Tab_To_Board();
  Spoken();
  Key(Qt::Key_T);
  EXPECT_EQ(Spoken(), Said{"Your score: 0. COM-LV3's score: 0. 26 pairs left."});
  Key(Qt::Key_G);
  Key(Qt::Key_1);
  Key(Qt::Key_2);
  EXPECT_EQ(Spoken(), (Said{"Go to", "1", "column 12"}));
  Key(Qt::Key_Escape);
  EXPECT_EQ(Spoken(), Said{"cancelled"});
}

class EnglishBriefTest : public EnglishSpeechTest {
 protected:
  std::string Speech() const override { return "brief"; }
};

// The brief form in English: the turn's prompts by whose turn it is, the player's own card by its
// face alone, a pair by its mark and the standing, the prompt to look in full once a game and
// briefly after.
TEST_F(EnglishBriefTest, BriefNewsIsSaidInEnglish) {
  Start_Game();
  const auto [a, b] = Two_Face_Down(true);
  Press(a);
  Press(b);
  const auto face = [this](QPoint c) {
    return English_Face(c).substr(0, English_Face(c).find(", "));
  };
  EXPECT_EQ(Spoken(), (Said{"Your turn", face(a), face(b), "Pair. 1 to 0"}));
  const auto [c, d] = Two_Face_Down(false);
  Press(c);
  Press(d);
  EXPECT_EQ(Spoken(),
            (Said{face(c), face(d), "Got them? Click the board. Or press Space or Enter."}));
  Press(c);  // the look ends: the computer's whole turn
  const Said computers = Spoken();
  ASSERT_GE(computers.size(), 3U);
  EXPECT_EQ(computers.front(), "COM's turn");
  EXPECT_EQ(computers.back(), "Got them? Space.");
  const int taken = tables.Point(1);
  if (taken > 0) {
    const std::string standing = std::to_string(tables.Point(0)) + " to " + std::to_string(taken);
    EXPECT_EQ(computers[computers.size() - 2],
              (taken == 1 ? "Pair. " : std::to_string(taken) + " pairs. ") + standing);
  }
}

}  // namespace
