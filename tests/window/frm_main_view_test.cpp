// The table view contract on the window: captions shown and read back exactly, enabled states,
// and a disabled board that looks like an enabled one.
#include <QKeySequence>
#include <functional>
#include <utility>

#include "tests/window/main_window_fixture.h"

namespace {

// Ties an element of the contract to the object name of the widget behind it, so a test can set
// through one and look through the other.
struct Caption_Case {
  Element element;
  const char* widget;
  const char* text;
};

// Three spaces fail if blanks are trimmed, COM-LV2.5 fails if the level is cut to a whole number,
// and the button's text fails if its & is stripped.
const Caption_Case Captions[] = {
    {Element::Lbl_Msg, "Lbl_Msg", "覚えたら、画面をクリックしてね"},
    {Element::Lbl_PlayerName, "Lbl_PlayerName", "   "},
    {Element::Lbl_ComName, "Lbl_ComName", "COM-LV2.5"},
    {Element::Lbl_Point_0, "Lbl_Point(0)", "7"},
    {Element::Lbl_Point_1, "Lbl_Point(1)", "12"},
    {Element::Cmd_Restart, "Cmd_Restart", "ゲーム中止(&S)"},
};

// Both Get_Caption and the widget itself must give the text back, so a Get_Caption that merely
// remembers its argument is not enough to pass.
TEST_F(MainWindowTest, CaptionIsShownAndReadBackExactlyAsSet) {
  for (const Caption_Case& c : Captions) {
    window.Set_Caption(c.element, c.text);
    EXPECT_EQ(window.Get_Caption(c.element), c.text) << c.widget;
    auto& widget = Child<QWidget>(c.widget);
    // QLabel and QPushButton share no base class with a text(), so the cast picks the reading.
    // Whatever is not a QLabel is taken for a QPushButton without a check, so a new row must name
    // one of these two.
    const QString shown = qobject_cast<QLabel*>(&widget) != nullptr
                              ? static_cast<QLabel&>(widget).text()
                              : static_cast<QPushButton&>(widget).text();
    EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.widget;
  }
}

// Counts the paints a widget receives.
struct PaintCounter : QObject {
  int paints = 0;
  // Returning false passes the event on, so the widget still paints while it is being watched.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct Change_Case {
  const char* name;
  const char* widget;
  std::function<void(frm_Main&)> change;
  std::function<void(frm_Main&)> prepare;  // made before, and painted by the event loop
  bool looks_different;                    // a disabled board looks as an enabled one
};

void PrintTo(const Change_Case& c, std::ostream* out) { *out << c.name; }

class PaintedAtOnce : public MainWindowTest, public testing::WithParamInterface<Change_Case> {};

// Each caption and enabled change reaches the screen inside the call, with no event loop run
// between the call and the counting.
TEST_P(PaintedAtOnce, ChangeIsPaintedBeforeTheCallReturns) {
  const Change_Case& c = GetParam();
  QWidget& widget = Child<QWidget>(c.widget);
  if (c.prepare) c.prepare(window);
  // Paints still pending from prepare are worked off here, so that none is left to arrive during
  // the change and be counted for it.
  QCoreApplication::processEvents();
  const QImage before = widget.grab().toImage();
  PaintCounter counter;
  // grab() renders the widget through a paint event of its own, so the filter goes in after the
  // first picture and comes out before the second; otherwise the count could reach 1 without the
  // change painting.
  widget.installEventFilter(&counter);
  c.change(window);
  widget.removeEventFilter(&counter);
  EXPECT_GE(counter.paints, 1) << "not painted inside the call";
  if (c.looks_different) {
    EXPECT_NE(widget.grab().toImage(), before);
  }
}

// A change and what stands before it.
Change_Case Change(const char* name, const char* widget, std::function<void(frm_Main&)> change,
                   std::function<void(frm_Main&)> prepare = {}, bool looks_different = true) {
  return {name, widget, std::move(change), std::move(prepare), looks_different};
}

// The test name is kept apart from the widget name because googletest takes letters, digits and
// underscores there, and Lbl_Point(0) has brackets. Cmd_Quit_enabled_again disables the button
// first, or enabling it would leave the picture as it was.
INSTANTIATE_TEST_SUITE_P(
    Changes, PaintedAtOnce,
    testing::Values(
        Change("Lbl_Msg", "Lbl_Msg",
               [](frm_Main& w) { w.Set_Caption(Element::Lbl_Msg, "１枚目を選択してね"); }),
        Change("Lbl_PlayerName", "Lbl_PlayerName",
               [](frm_Main& w) { w.Set_Caption(Element::Lbl_PlayerName, "ﾀﾛｳ"); }),
        Change("Lbl_ComName", "Lbl_ComName",
               [](frm_Main& w) { w.Set_Caption(Element::Lbl_ComName, "COM-LV5"); }),
        Change("Lbl_Point_0", "Lbl_Point(0)",
               [](frm_Main& w) { w.Set_Caption(Element::Lbl_Point_0, "12"); }),
        Change("Lbl_Point_1", "Lbl_Point(1)",
               [](frm_Main& w) { w.Set_Caption(Element::Lbl_Point_1, "12"); }),
        Change("Cmd_Restart_caption", "Cmd_Restart",
               [](frm_Main& w) { w.Set_Caption(Element::Cmd_Restart, Caption_Abort); }),
        Change("Cmd_Restart_disabled", "Cmd_Restart",
               [](frm_Main& w) { w.Set_Enabled(Element::Cmd_Restart, false); }),
        Change("Cmd_Setup_disabled", "Cmd_Setup",
               [](frm_Main& w) { w.Set_Enabled(Element::Cmd_Setup, false); }),
        Change("Cmd_Quit_disabled", "Cmd_Quit",
               [](frm_Main& w) { w.Set_Enabled(Element::Cmd_Quit, false); }),
        Change(
            "Cmd_Quit_enabled_again", "Cmd_Quit",
            [](frm_Main& w) { w.Set_Enabled(Element::Cmd_Quit, true); },
            [](frm_Main& w) { w.Set_Enabled(Element::Cmd_Quit, false); }),
        Change(
            "Pic_DispCards_enabled", "Pic_DispCards",
            [](frm_Main& w) { w.Set_Enabled(Element::Pic_DispCards, true); }, {}, false),
        Change(
            "Pic_DispCards_disabled", "Pic_DispCards",
            [](frm_Main& w) { w.Set_Enabled(Element::Pic_DispCards, false); },
            [](frm_Main& w) { w.Set_Enabled(Element::Pic_DispCards, true); }, false)),
    [](const testing::TestParamInfo<Change_Case>& param) { return std::string(param.param.name); });

TEST_F(MainWindowTest, StartCaptionKeepsItsAccessKeyAlt_S) {
  // Qt takes the access key from the letter after the & in the text, so replacing the caption
  // replaces the key too, and Caption_Abort must carry its own &S.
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
  // The button is pictured in the state it starts with. The last comparison needs that to be
  // enabled, as disabling it twice would change nothing.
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
  // Cells are 51 by 76 pixels and counted from 1: column 5 starts at (5 - 1) * 51 = 204, row 2 at
  // (2 - 1) * 76 = 76. The two probes are the opposite corners of that cell.
  EXPECT_EQ(board.pixelColor(204, 76), QColor(0, 255, 0));
  EXPECT_EQ(board.pixelColor(254, 151), QColor(0, 255, 0));
  EXPECT_NE(board_before.pixelColor(230, 110), QColor(0, 255, 0));
  window.Set_Putcard_One(1, 1, 1, 1);
  const QImage pile =
      Child<QWidget>("Pic_PutCards(1)").grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The pile's card must match the board's first cell, which the erase did not reach. Images in
  // different formats do not compare equal, hence the conversion to RGB32.
  EXPECT_EQ(pile.copy(0, 0, 51, 76), board.copy(0, 0, 51, 76));
  window.Clear_Putcards(1);
  const QImage cleared =
      Child<QWidget>("Pic_PutCards(1)").grab().toImage().convertToFormat(QImage::Format_RGB32);
  // 25, 38 is the middle of a 51 by 76 card, halved in whole pixels.
  EXPECT_EQ(cleared.pixelColor(25, 38), QColor(0, 255, 0));
}

}  // namespace
