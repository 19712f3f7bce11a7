// The table view contract on the window: captions shown and read back exactly, enabled states,
// and a disabled board that looks like an enabled one.
#include <QKeySequence>

#include "tests/window/main_window_fixture.h"

namespace {

struct Caption_Case {
  Element element;
  const char* widget;
  const char* text;
};

const Caption_Case Captions[] = {
    {Element::Lbl_Msg, "Lbl_Msg", "覚えたら、画面をクリックしてね"},
    {Element::Lbl_ComName, "Lbl_ComName", "COM-LV2.5"},
    {Element::Lbl_Point_0, "Lbl_Point(0)", "7"},
    {Element::Lbl_Point_1, "Lbl_Point(1)", "12"},
    {Element::Cmd_Restart, "Cmd_Restart", "ゲーム中止(&S)"},
};

TEST_F(MainWindowTest, CaptionIsShownAndReadBackExactlyAsSet) {
  for (const Caption_Case& c : Captions) {
    window.Set_Caption(c.element, c.text);
    EXPECT_EQ(window.Get_Caption(c.element), c.text) << c.widget;
    auto& widget = Child<QWidget>(c.widget);
    const QString shown = qobject_cast<QLabel*>(&widget) != nullptr
                              ? static_cast<QLabel&>(widget).text()
                              : static_cast<QPushButton&>(widget).text();
    EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.widget;
  }
}

TEST_F(MainWindowTest, CaptionChangeIsPaintedBeforeTheCallReturns) {
  const QImage before = Child<QLabel>("Lbl_Point(1)").grab().toImage();
  int paints_seen = 0;
  // Counting the paints of the counter shows the change reached the screen without the loop.
  struct Counter : QObject {
    int& n;
    explicit Counter(int& count) : n(count) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n;
      return false;
    }
  } counter(paints_seen);
  Child<QLabel>("Lbl_Point(1)").installEventFilter(&counter);
  window.Set_Caption(Element::Lbl_Point_1, "12");
  EXPECT_GE(paints_seen, 1);
  EXPECT_NE(Child<QLabel>("Lbl_Point(1)").grab().toImage(), before);
}

TEST_F(MainWindowTest, StartCaptionKeepsItsAccessKeyAlt_S) {
  window.Set_Caption(Element::Cmd_Restart, Caption_Abort);
  EXPECT_EQ(QKeySequence::mnemonic(Button("Cmd_Restart").text()),
            QKeySequence(Qt::ALT | Qt::Key_S));
  EXPECT_EQ(QKeySequence::mnemonic(Button("Cmd_Setup").text()), QKeySequence(Qt::ALT | Qt::Key_O));
  EXPECT_EQ(QKeySequence::mnemonic(Button("Cmd_Quit").text()), QKeySequence(Qt::ALT | Qt::Key_Q));
  EXPECT_TRUE(QKeySequence::mnemonic(Button("Cmd_Ver").text()).isEmpty());
}

struct Enable_Case {
  Element element;
  const char* widget;
};

const Enable_Case Enables[] = {
    {Element::Pic_DispCards, "Pic_DispCards"},
    {Element::Cmd_Restart, "Cmd_Restart"},
    {Element::Cmd_Quit, "Cmd_Quit"},
    {Element::Cmd_Setup, "Cmd_Setup"},
};

TEST_F(MainWindowTest, EnabledStateFollowsTheContract) {
  for (const Enable_Case& c : Enables) {
    window.Set_Enabled(c.element, true);
    EXPECT_TRUE(Child<QWidget>(c.widget).isEnabled()) << c.widget;
    window.Set_Enabled(c.element, false);
    EXPECT_FALSE(Child<QWidget>(c.widget).isEnabled()) << c.widget;
  }
}

TEST_F(MainWindowTest, DisabledButtonIsGreyedButDisabledBoardLooksTheSame) {
  window.Set_Enabled(Element::Pic_DispCards, true);
  window.Set_Facecard_One(3, 2, 1, 1);
  const QImage enabled_board = Drawn_Board();
  const QImage enabled_button = Button("Cmd_Quit").grab().toImage();
  window.Set_Enabled(Element::Pic_DispCards, false);
  window.Set_Enabled(Element::Cmd_Quit, false);
  EXPECT_EQ(Drawn_Board(), enabled_board);
  EXPECT_NE(Button("Cmd_Quit").grab().toImage(), enabled_button);
}

TEST_F(MainWindowTest, DrawingReachesTheBoardAndThePiles) {
  const QImage board_before = Drawn_Board();
  window.Set_Backcard_Erase(5, 2);
  const QImage board = Drawn_Board();
  EXPECT_EQ(board.pixelColor(204, 76), QColor(0, 255, 0));
  EXPECT_EQ(board.pixelColor(254, 151), QColor(0, 255, 0));
  EXPECT_NE(board_before.pixelColor(230, 110), QColor(0, 255, 0));
  window.Set_Putcard_One(1, 1, 1, 1);
  const QImage pile =
      Child<QWidget>("Pic_PutCards(1)").grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(pile.copy(0, 0, 51, 76), board.copy(0, 0, 51, 76));
  window.Clear_Putcards(1);
  const QImage cleared =
      Child<QWidget>("Pic_PutCards(1)").grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(cleared.pixelColor(25, 38), QColor(0, 255, 0));
}

}  // namespace
