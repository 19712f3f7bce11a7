// The settings dialog: its layout, loading the current values, clicks, Save, Cancel and keys.
#include "window/dialogs/frm_option.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <set>
#include <vector>

#include "settings/ini_file.h"
#include "tests/window/dialog_test_tools.h"
#include "tests/window/option_dialog_fixture.h"

namespace {

// These tests open the settings dialog on the fixture's game tables and owner window, work it with
// synthetic clicks and keys, and compare the result in the tables, the two name labels and the
// settings file. The tables, labels and file are filled before the dialog is constructed, because
// its buttons and name box take their values then. A click on an option changes the tables at
// once, while the label and the file change on Save and Cancel restores the tables. Where a test
// runs the dialog's own blocking loop, it queues its clicks first.
struct ControlCase {
  const char* name;
  const char* parent;
  // Relative to the parent, as Qt reports geometry. Opt_Commlevel(1) at (8, 0) in Frame1 at (8,
  // 84) is at (16, 84) in the client, and at (17, 85) in the dialog, whose client starts at (1,
  // 1).
  QRect place;
  const char* text;
  const char* family;  // nullptr: the dialog's own font
  double points;
  bool bold;
};

// The level buttons are wider than their frame: 8 + 229 = 237 against 205. Qt clips the drawing to
// the parent but still reports the full geometry, so the table holds the unclipped size.
const ControlCase Option_Controls[] = {
    {"Label1",
     "client",
     {16, 12, 213, 13},
     "プレイヤーの名前（最大８バイト）",
     "IPAPGothic",
     9,
     true},
    {"Txt_PlayerName", "client", {16, 32, 61, 21}, "YOU", "IPAGothic", 9, false},
    {"Label2", "client", {16, 64, 213, 13}, "コンピュータレベル", "IPAPGothic", 9, true},
    {"Frame1", "client", {8, 84, 205, 101}, "", nullptr, 9, false},
    {"Opt_Commlevel(1)", "Frame1", {8, 0, 229, 17}, "Level 1-記憶力　5%", nullptr, 9, false},
    {"Opt_Commlevel(2)", "Frame1", {8, 20, 229, 17}, "Level 2-記憶力　25%", nullptr, 9, false},
    {"Opt_Commlevel(3)", "Frame1", {8, 40, 229, 17}, "Level 3-記憶力　50%", nullptr, 9, false},
    {"Opt_Commlevel(4)", "Frame1", {8, 60, 229, 17}, "Level 4-記憶力　75%", nullptr, 9, false},
    {"Opt_Commlevel(5)", "Frame1", {8, 80, 229, 17}, "Level 5-記憶力　99%", nullptr, 9, false},
    {"Label3",
     "client",
     {16, 196, 213, 13},
     "先攻・後攻 選択（プレイヤー）",
     "IPAPGothic",
     9,
     true},
    {"Frame2", "client", {12, 212, 205, 45}, "", nullptr, 9, false},
    {"Opt_Sente(0)", "Frame2", {4, 4, 201, 17}, "先攻", nullptr, 9, false},
    {"Opt_Sente(1)", "Frame2", {4, 24, 201, 17}, "後攻", nullptr, 9, false},
    {"Cmd_Save", "client", {64, 264, 73, 25}, "保存", nullptr, 9, false},
    {"Cmd_Cancel", "client", {140, 264, 73, 25}, "キャンセル", nullptr, 9, false},
};

// A control that is none of these kinds, such as Frame1 or Frame2, gives an empty string, which
// equals the "" in its table row.
QString Text_Of(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  return {};
}

// A click where a player clicks an option button: on its round indicator.
void Click_Option(QRadioButton& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, {6, 8}); }

// Returns the lowest selected level, or 0 when no button is selected; 0 matches no button, so a
// comparison with a real level then fails.
int Checked_Level(const frm_Option& dialog) {
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "Opt_Commlevel(" + std::to_string(i) + ")";
    if (Child<QRadioButton>(dialog, name.c_str()).isChecked()) return i;
  }
  return 0;
}

// Returns 0 or 1 for the selected side, and -1 when both or neither are selected, so a broken
// group cannot pass for a valid side.
int Checked_Side(const frm_Option& dialog) {
  const bool first = Child<QRadioButton>(dialog, "Opt_Sente(0)").isChecked();
  const bool second = Child<QRadioButton>(dialog, "Opt_Sente(1)").isChecked();
  return first == second ? -1 : (first ? 0 : 1);
}

}  // namespace

TEST_F(OptionDialogTest, EveryControlHasItsPlaceTextAndFont) {
  frm_Option dialog(game, &owner);
  const QWidget& client = Child<QWidget>(dialog, "client");
  EXPECT_EQ(client.geometry(), QRect(1, 1, 219, 296));
  // Equal minimum and maximum sizes fix the dialog's size. The width is the client's 219 plus one
  // border pixel on each side; the height goes on below the client, which ends at 1 + 296 = 297.
  EXPECT_EQ(dialog.minimumSize(), QSize(221, 378));
  EXPECT_EQ(dialog.maximumSize(), QSize(221, 378));
  EXPECT_EQ(QFontInfo(dialog.font()).family(), QStringLiteral("IPAPGothic"));
  for (const ControlCase& c : Option_Controls) {
    SCOPED_TRACE(c.name);
    const QWidget& control = Child<QWidget>(dialog, c.name);
    EXPECT_EQ(control.parentWidget()->objectName(), QString::fromLatin1(c.parent));
    EXPECT_EQ(control.geometry(), c.place);
    EXPECT_EQ(Text_Of(control), QString::fromUtf8(c.text));
    // QFontInfo tells which font is really used, so a missing family that was silently replaced
    // fails here. Size and boldness below are read from the font as requested.
    const QFontInfo font(control.font());
    EXPECT_EQ(font.family(), QString::fromLatin1(c.family ? c.family : "IPAPGothic"));
    EXPECT_DOUBLE_EQ(control.font().pointSizeF(), c.points);
    EXPECT_EQ(control.font().bold(), c.bold);
  }
}

TEST_F(OptionDialogTest, HasNoTitleBarADrawnBorderAndItsGroundColour) {
  frm_Option dialog(game, &owner);
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(dialog.windowType(), Qt::Dialog);

  const QImage image = Drawn(dialog);
  const QColor border(0, 0, 0);
  const QColor ground(192, 255, 255);
  // Row 297 is the first one below the client (1 + 296) and column 220 the first one to its right
  // (1 + 219), so these points lie on the line around the client, not at the bottom of the dialog.
  for (const QPoint p : {QPoint(0, 0), QPoint(220, 0), QPoint(0, 297), QPoint(220, 297),
                         QPoint(110, 0), QPoint(0, 150)}) {
    EXPECT_EQ(Pixel(image, p.x(), p.y()), border) << p.x() << "," << p.y();
  }
  // Client pixels (+1 for the border): the bare client, the gap between two level buttons in
  // Frame1, and the empty right part of a level button.
  for (const QPoint p :
       {QPoint(1, 1), QPoint(5, 150), QPoint(109, 103), QPoint(199, 93), QPoint(219, 296)}) {
    // For example (109, 103) is (108, 102) in the client and (100, 18) in Frame1: below the first
    // level button, which covers rows 0 to 16, and above the second, which starts at row 20.
    EXPECT_EQ(Pixel(image, p.x(), p.y()), ground) << p.x() << "," << p.y();
  }
}

TEST_F(OptionDialogTest, OpensCentredOnItsOwnerWithTheFocusInTheNameBox) {
  owner.show();
  frm_Option dialog(game, &owner);
  dialog.show();
  // QApplication::focusWidget() gives a widget only while one of the program's windows is active,
  // so the focus check below has to wait for this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // One pixel is allowed because the centre of a rectangle is rounded to whole pixels.
  EXPECT_LE((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(),
            1);
  EXPECT_EQ(QApplication::focusWidget(), &Child<QLineEdit>(dialog, "Txt_PlayerName"));
  // Enter in the name box would press a default button; EnterAndEscDoNothing relies on there being
  // none.
  EXPECT_FALSE(Child<QPushButton>(dialog, "Cmd_Save").isDefault());
  EXPECT_FALSE(Child<QPushButton>(dialog, "Cmd_Cancel").isDefault());
}

TEST_F(OptionDialogTest, TabFollowsTheNameBoxTheButtonsThenBothGroups) {
  frm_Option dialog(game, &owner);
  // This is the raw focus chain, with selected and unselected buttons alike, so the levels need
  // not be in numerical order; the Tab key itself stops only at a group's selected button. The
  // name box stands at both ends to show that the chain closes.
  const std::vector<QString> expected = {"Txt_PlayerName",   "Cmd_Save",         "Cmd_Cancel",
                                         "Opt_Commlevel(4)", "Opt_Commlevel(3)", "Opt_Commlevel(2)",
                                         "Opt_Commlevel(5)", "Opt_Commlevel(1)", "Opt_Sente(0)",
                                         "Opt_Sente(1)",     "Opt_Speech(0)",    "Opt_Speech(1)",
                                         "Opt_Language(0)",  "Opt_Language(1)",  "Txt_PlayerName"};
  std::vector<QString> order;
  QWidget* w = &Child<QLineEdit>(dialog, "Txt_PlayerName");
  order.push_back(w->objectName());
  // Two laps of the chain at most: a control missing from it fails the comparison, not the run.
  const qsizetype most_steps = 2 * dialog.findChildren<QWidget*>().size();
  for (qsizetype step = 0; step < most_steps && order.size() < expected.size(); ++step) {
    w = w->nextInFocusChain();
    // The chain also passes through labels, frames and other widgets that are no input controls;
    // they are skipped.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) {
      order.push_back(w->objectName());
    }
  }
  EXPECT_EQ(order, expected);
}

// Both values also serve as the number in the button names: level 3 with side 1 means
// Opt_Commlevel(3) and Opt_Sente(1).
struct GroupFocusCase {
  std::int16_t level, side;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as its type.
void PrintTo(const GroupFocusCase& c, std::ostream* out) {
  *out << "level " << c.level << ", side " << c.side;
}

class OptionDialogGroupFocus : public OptionDialogTest,
                               public testing::WithParamInterface<GroupFocusCase> {
 protected:
  // Gives an empty name when nothing has the focus, so the comparison fails instead of following a
  // null pointer.
  QString Focused() const {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }
  // Looks up the focused widget anew for each key, so a series of calls follows the focus as it
  // moves. Some widget must have the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // The level and the side of the case, in force when the dialog opens.
  void Use_The_Cases_Values() {
    t.Com_Level = GetParam().level;
    t.Kousyu = GetParam().side;
    // Selecting a side writes both Kousyu and Com_Turn, so they start out equal here as they are
    // after a click.
    t.Com_Turn = GetParam().side;
  }
};

// Tab enters each option group at its selected button, whichever that is, and Tab again
// leaves the group; Shift+Tab goes the same way back.
TEST_P(OptionDialogGroupFocus, TabLandsOnEachGroupsSelectedButton) {
  Use_The_Cases_Values();
  frm_Option dialog(game, &owner);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  const QString level = QStringLiteral("Opt_Commlevel(%1)").arg(GetParam().level);
  const QString side = QStringLiteral("Opt_Sente(%1)").arg(GetParam().side);
  // Cancel comes just before the level group in the chain, so the first Tab enters that group.
  Child<QPushButton>(dialog, "Cmd_Cancel").setFocus();
  // The strip's choices follow the design's controls, each at its selected button (the speech
  // brief, the language Japanese).
  const QString speech = QStringLiteral("Opt_Speech(1)");
  const QString language = QStringLiteral("Opt_Language(0)");
  // Seven steps make one full lap, with the wrap from the language to the name box, and end on
  // Cancel again, where the way back starts.
  const std::vector<QString> forward = {level,      side,        speech, language, "Txt_PlayerName",
                                        "Cmd_Save", "Cmd_Cancel"};
  for (const QString& expected : forward) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), expected);
  }
  const std::vector<QString> back = {"Cmd_Save", "Txt_PlayerName", language, speech, side,
                                     level,      "Cmd_Cancel"};
  for (const QString& expected : back) {
    // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), expected);
  }
}

// An arrow key moves to another button of the same group and selects it, as a click would;
// Tab then enters the group at the button the arrows selected.
TEST_P(OptionDialogGroupFocus, ArrowsMoveAndSelectWithinTheGroup) {
  Use_The_Cases_Values();
  frm_Option dialog(game, &owner);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  Child<QRadioButton>(
      dialog, QStringLiteral("Opt_Commlevel(%1)").arg(GetParam().level).toLatin1().constData())
      .setFocus();
  // Collects the levels reached, since the checks in the loop would also hold if the arrows did
  // nothing at all.
  std::set<int> visited;
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
    Key(key);
    visited.insert(t.Com_Level);
    ASSERT_TRUE(Focused().startsWith(u"Opt_Commlevel(")) << Focused().toStdString();
    // After each arrow the selected button, the table and the focus must agree; a focus that moved
    // without selecting would leave the table behind.
    EXPECT_EQ(Checked_Level(dialog), t.Com_Level);
    EXPECT_EQ(Focused(), QStringLiteral("Opt_Commlevel(%1)").arg(t.Com_Level));
  }
  EXPECT_GE(visited.size(), 2u) << "the arrows moved nowhere";
  // The level chosen by the arrows, which may differ from the case's own; Tab must come back to
  // this one.
  const std::int16_t selected = t.Com_Level;
  Child<QPushButton>(dialog, "Cmd_Cancel").setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), QStringLiteral("Opt_Commlevel(%1)").arg(selected));
  // Still in the level group: this Down selects another level, Tab goes on to the side group, and
  // the last Down moves within that.
  Key(Qt::Key_Down);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Down);
  EXPECT_TRUE(Focused().startsWith(u"Opt_Sente(")) << Focused().toStdString();
  // Checked_Side gives -1 unless exactly one side is selected, so this also checks that the arrow
  // left a single choice.
  EXPECT_EQ(t.Kousyu, Checked_Side(dialog));
}

// Levels 1 and 5 start at the two ends of the group, 3 and 4 inside it, and each side is used
// twice.
INSTANTIATE_TEST_SUITE_P(Selections, OptionDialogGroupFocus,
                         testing::Values(GroupFocusCase{1, 0}, GroupFocusCase{3, 1},
                                         GroupFocusCase{4, 0}, GroupFocusCase{5, 1}));

TEST_F(OptionDialogTest, TheNameBoxGetsTheNameLabelsCaption) {
  Set_Player(QStringLiteral("ﾀﾛｳ"));
  frm_Option dialog(game, &owner);
  EXPECT_EQ(Child<QLineEdit>(dialog, "Txt_PlayerName").text(), QStringLiteral("ﾀﾛｳ"));
}

struct LoadCase {
  std::int16_t level, side, turn;   // the tables when the dialog opens
  int checked_level, checked_side;  // the buttons selected afterwards
  // The tables right after the dialog is constructed, before any click.
  std::int16_t level_after, side_after, turn_after;
};

void PrintTo(const LoadCase& c, std::ostream* out) {
  *out << "level " << c.level << ", side " << c.side << ", Com_Turn " << c.turn;
}

class OptionDialogLoad : public OptionDialogTest, public testing::WithParamInterface<LoadCase> {};

// Selecting a button from code runs its click handling only when it was not yet selected; a
// value no button stands for leaves level 3 and "先攻" selected and writes nothing.
TEST_P(OptionDialogLoad, SelectsTheCurrentValuesThroughTheirClickHandling) {
  const LoadCase& c = GetParam();
  t.Com_Level = c.level;
  t.Kousyu = c.side;
  t.Com_Turn = c.turn;
  frm_Option dialog(game, &owner);
  EXPECT_EQ(Checked_Level(dialog), c.checked_level);
  EXPECT_EQ(Checked_Side(dialog), c.checked_side);
  EXPECT_EQ(t.Com_Level, c.level_after);
  EXPECT_EQ(t.Kousyu, c.side_after);
  EXPECT_EQ(t.Com_Turn, c.turn_after);
  // Opening may adjust the tables but must not create the settings file or rename the computer's
  // label, whatever the level; both are left to Save.
  EXPECT_EQ(File_Bytes(), "<none>");
  EXPECT_EQ(Com(), QStringLiteral("COM-LV3"));
}

// In {5, 1, 0} the second side is not yet selected, so selecting it runs its handling and Com_Turn
// goes from 0 to 1. In {1, 0, 1} the first side is selected already, nothing runs, and Com_Turn
// stays 1. In {6, 2, 0} no button fits, so level 3 and side 0 show while the tables keep 6 and 2.
INSTANTIATE_TEST_SUITE_P(
    Values, OptionDialogLoad,
    testing::Values(LoadCase{3, 0, 0, 3, 0, 3, 0, 0}, LoadCase{5, 1, 0, 5, 1, 5, 1, 1},
                    LoadCase{2, 1, 1, 2, 1, 2, 1, 1}, LoadCase{1, 0, 1, 1, 0, 1, 0, 1},
                    LoadCase{0, 0, 0, 3, 0, 0, 0, 0}, LoadCase{6, 2, 0, 3, 0, 6, 2, 0},
                    LoadCase{-1, -1, 1, 3, 0, -1, -1, 1}));

struct CancelCase {
  // Also the test's name once its spaces are replaced, so it must be unique and otherwise hold
  // only letters, digits and underscores.
  const char* name;
  std::int16_t level, side;            // the tables when the dialog opens (Com_Turn = side)
  std::vector<const char*> clicks;     // option buttons clicked before Cancel
  // Com_Turn is expected to equal side_open too.
  std::int16_t level_open, side_open;  // the tables while the dialog is still open
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class OptionDialogCancel : public OptionDialogTest,
                           public testing::WithParamInterface<CancelCase> {};

// A click changes the tables at once; Cancel puts back what they held at opening, so the next
// game plays the level and side that the label, the file and the next opening all show.
TEST_P(OptionDialogCancel, PutsBackTheValuesOfTheOpeningAndTouchesNothingElse) {
  const CancelCase& c = GetParam();
  t.Com_Level = c.level;
  t.Kousyu = c.side;
  t.Com_Turn = c.side;
  Set_Player(QStringLiteral("太郎"));
  Set_Com(QStringLiteral("COM-LV%1").arg(c.level));
  // The file exists beforehand with the same values, so the byte comparison below catches any
  // rewriting that changes it.
  Write_Settings(std::to_string(c.level), std::to_string(c.side));
  const std::string before = File_Bytes();
  {
    frm_Option dialog(game, &owner);
    // exec() blocks until the dialog closes, so the clicks are queued first and run inside its
    // event loop. The final click on Cancel is what lets exec() return.
    QTimer::singleShot(0, &dialog, [&] {
      for (const char* button : c.clicks) Click_Option(Child<QRadioButton>(dialog, button));
      EXPECT_EQ(t.Com_Level, c.level_open);
      EXPECT_EQ(t.Kousyu, c.side_open);
      EXPECT_EQ(t.Com_Turn, c.side_open);
      QTest::mouseClick(&Child<QPushButton>(dialog, "Cmd_Cancel"), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_EQ(t.Com_Level, c.level);
  EXPECT_EQ(t.Kousyu, c.side);
  EXPECT_EQ(t.Com_Turn, c.side);
  EXPECT_EQ(Player(), QStringLiteral("太郎"));
  EXPECT_EQ(Com(), QStringLiteral("COM-LV%1").arg(c.level));
  EXPECT_EQ(File_Bytes(), before);

  // A second dialog reads the tables afresh, which shows that the restored values are also the
  // ones offered next time.
  const frm_Option reopened(game, &owner);
  EXPECT_EQ(Checked_Level(reopened), c.level);
  EXPECT_EQ(Checked_Side(reopened), c.side);
}

// In "first after second" the tables open at level 4, side 1; the click makes them 4 and 0, and
// Cancel brings back 4 and 1. In "level 1 then back to 2" two clicks end at the opening value, and
// "no click" covers Cancel with nothing to undo.
INSTANTIATE_TEST_SUITE_P(
    Clicks, OptionDialogCancel,
    testing::Values(
        CancelCase{"level 5", 3, 0, {"Opt_Commlevel(5)"}, 5, 0},
        CancelCase{"second", 3, 0, {"Opt_Sente(1)"}, 3, 1},
        CancelCase{"level 5 and second", 3, 0, {"Opt_Commlevel(5)", "Opt_Sente(1)"}, 5, 1},
        CancelCase{"first after second", 4, 1, {"Opt_Sente(0)"}, 4, 0},
        CancelCase{"level 1 then back to 2", 2, 1, {"Opt_Commlevel(1)", "Opt_Commlevel(2)"}, 2, 1},
        CancelCase{"no click", 4, 1, {}, 4, 1}),
    [](const testing::TestParamInfo<CancelCase>& param) {
      // GoogleTest accepts no spaces in a parameter name: "level 5 and second" becomes
      // "level_5_and_second".
      std::string name = param.param.name;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST_F(OptionDialogTest, SaveWritesTheLevelFirstThenTheSideAndCloses) {
  frm_Option dialog(game, &owner);
  QTimer::singleShot(0, &dialog, [&] {
    Click_Option(Child<QRadioButton>(dialog, "Opt_Commlevel(1)"));
    Click_Option(Child<QRadioButton>(dialog, "Opt_Sente(1)"));
    QTest::mouseClick(&Child<QPushButton>(dialog, "Cmd_Save"), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(Com(), QStringLiteral("COM-LV1"));
  EXPECT_EQ(Player(), QStringLiteral("YOU"));
  EXPECT_EQ(Get_Ini(t.Ini_File, "COMLEVEL", "LEVEL"), "1");
  EXPECT_EQ(Get_Ini(t.Ini_File, "KOUSYU", "KOUSYU"), "1");
  const std::string file = File_Bytes();
  // Both sections must be present before their positions are compared: a missing [KOUSYU] would
  // give npos, the largest value, and the comparison would pass.
  ASSERT_NE(file.find("[COMLEVEL]"), std::string::npos);
  ASSERT_NE(file.find("[KOUSYU]"), std::string::npos);
  EXPECT_LT(file.find("[COMLEVEL]"), file.find("[KOUSYU]"));
}

TEST_F(OptionDialogTest, SaveWithoutAClickFillsAMissingKey) {
  t.Com_Level = 4;
  t.Kousyu = 1;
  t.Com_Turn = 1;
  Put_Ini(t.Ini_File, "COMLEVEL", "LEVEL", "4");
  // Makes sure the key is really missing at the start; a missing key reads as an empty string.
  ASSERT_EQ(Get_Ini(t.Ini_File, "KOUSYU", "KOUSYU"), "");
  frm_Option dialog(game, &owner);
  dialog.show();
  // click() runs the handling before it returns, so this test needs no exec() and can check the
  // closed dialog on the next line.
  Child<QPushButton>(dialog, "Cmd_Save").click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Get_Ini(t.Ini_File, "COMLEVEL", "LEVEL"), "4");
  EXPECT_EQ(Get_Ini(t.Ini_File, "KOUSYU", "KOUSYU"), "1");
  EXPECT_EQ(Com(), QStringLiteral("COM-LV4"));
}

// A stored "2.5" shows as COM-LV2.5 and plays as level 2; Save puts both right.
TEST_F(OptionDialogTest, SaveTurnsAStoredFractionIntoTheLevelItPlays) {
  Write_Settings("2.5", "0");
  t.Com_Level = 2;
  Set_Com(QStringLiteral("COM-LV2.5"));
  frm_Option dialog(game, &owner);
  EXPECT_EQ(Checked_Level(dialog), 2);
  dialog.show();
  Child<QPushButton>(dialog, "Cmd_Save").click();
  // No button was clicked: Save takes the whole number 2 from the level in force and puts it in
  // both the label and the file in place of 2.5.
  EXPECT_EQ(Com(), QStringLiteral("COM-LV2"));
  EXPECT_EQ(Get_Ini(t.Ini_File, "COMLEVEL", "LEVEL"), "2");
  EXPECT_EQ(Get_Ini(t.Ini_File, "KOUSYU", "KOUSYU"), "0");
}

struct NameCase {
  const char* typed;
  const char* shown;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class OptionDialogName : public OptionDialogTest, public testing::WithParamInterface<NameCase> {};

TEST_P(OptionDialogName, SaveShowsTheNameAsTypedOrYouForAnEmptyBox) {
  frm_Option dialog(game, &owner);
  dialog.show();
  auto& box = Child<QLineEdit>(dialog, "Txt_PlayerName");
  // The box opens with the player label's current text, which would otherwise be mixed with the
  // typed name.
  box.clear();
  Type_Text(box, QString::fromUtf8(GetParam().typed));
  Child<QPushButton>(dialog, "Cmd_Save").click();
  EXPECT_EQ(Player(), QString::fromUtf8(GetParam().shown));
}

// Only a truly empty box becomes YOU. Three spaces stay three spaces and " A " keeps both of its
// own, so nothing is trimmed.
INSTANTIATE_TEST_SUITE_P(Names, OptionDialogName,
                         testing::Values(NameCase{"", "YOU"}, NameCase{"   ", "   "},
                                         NameCase{" A ", " A "}, NameCase{"花子", "花子"}));

// Enter and Esc reach the dialog from the name box and from a focused button alike.
TEST_F(OptionDialogTest, EnterAndEscDoNothing) {
  frm_Option dialog(game, &owner);
  // Both flags start at the value that fails the test, so it cannot pass if the queued function
  // never runs.
  bool open_after_keys = false;
  bool closed_by_window_system = true;
  QTimer::singleShot(0, &dialog, [&] {
    auto& box = Child<QLineEdit>(dialog, "Txt_PlayerName");
    auto& save = Child<QPushButton>(dialog, "Cmd_Save");
    for (QWidget* target : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&save)}) {
      target->setFocus();
      // Key_Return is the main Enter key and Key_Enter the one on the number pad; Qt treats them
      // as different keys.
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(target, key);
      }
    }
    // Recorded before Cancel, because Esc would also end exec() with Rejected and the result alone
    // could not tell the two apart.
    open_after_keys = dialog.isVisible();
    // close() returns false when the dialog refuses the close event, so it stays open and only
    // Cancel below ends exec().
    closed_by_window_system = dialog.close();
    Child<QPushButton>(dialog, "Cmd_Cancel").click();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_TRUE(open_after_keys);
  EXPECT_FALSE(closed_by_window_system);
  EXPECT_EQ(Player(), QStringLiteral("YOU"));
  EXPECT_EQ(Com(), QStringLiteral("COM-LV3"));
  // With no file written and both labels unchanged, Enter on the focused Save button did not press
  // it.
  EXPECT_EQ(File_Bytes(), "<none>");
}
