// What a screen reader is told when the program speaks English: keyboard play finds its way as in
// Japanese (the rules' texts are compared in the rules' own language, never as shown), and every
// piece of news, name and place is said in English.
#include <QAccessible>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt_translation.h"
#include "tests/window/board_keys_fixture.h"

namespace {

// Installed before the table window is made, as the program's start installs it.
struct EnglishInstalled {
  QtTranslation english{Language::English};
};

class EnglishSpeechTest : public EnglishInstalled, public BoardKeysTest {
 protected:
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
  // Every focus report ("focus: name") and piece of news ("news: text") since the last call.
  std::vector<std::string> Log() { return std::exchange(log_, {}); }
  std::string Name_Of(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name).toStdString();
  }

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

}  // namespace
