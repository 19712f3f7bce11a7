// Input kept during a pause and replayed at the next pump opens at most one question or
// dialog, and none through a button that is disabled by then: the real window, real message
// boxes, pauses shortened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/module1.h"
#include "tests/window/window_test_platform.h"
#include "window/table/frm_main.h"

namespace {

// The test platform, but with the program's own modal message boxes.
class MessageBoxPlatform : public WindowTestPlatform {
 public:
  Answer Ask(const std::string& prompt, const std::string& title, Buttons buttons) override {
    return QtPlatform::Ask(prompt, title, buttons);
  }
};

// Watches the open dialogs from inside every event loop: how many are open at once, which
// opened, and closes each one with its No, OK, Cancel or close button once it has stood open
// for a few ticks, so that a second dialog opened over it would be seen first.
class DialogWatch {
 public:
  DialogWatch() {
    QObject::connect(&tick_, &QTimer::timeout, [this] { Look(); });
    tick_.start(0);
  }

  int most_open = 0;
  std::vector<std::string> opened;

 private:
  static constexpr int Ticks_Before_Closing = 5;

  static std::string Describe(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) return box->text().toStdString();
    return dialog.objectName().toStdString();
  }

  static void Dismiss(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      QAbstractButton* no = box->button(QMessageBox::No);
      (no != nullptr ? no : box->button(QMessageBox::Ok))->click();
      return;
    }
    for (const char* name : {"Cmd_Cancel", "cmd_Close"}) {
      if (auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name))) {
        button->click();
        return;
      }
    }
  }

  void Look() {
    std::vector<QDialog*> open;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(top);
      if (dialog != nullptr && dialog->isVisible()) open.push_back(dialog);
    }
    most_open = std::max(most_open, static_cast<int>(open.size()));
    for (QDialog* dialog : open) {
      if (age_[dialog]++ == 0) opened.push_back(Describe(*dialog));
    }
    auto* top = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (top != nullptr && age_[top] >= Ticks_Before_Closing) {
      age_.erase(top);
      Dismiss(*top);
    }
  }

  QTimer tick_;
  std::map<QDialog*, int> age_;
};

class ReplayedInputTest;

struct ReplayCase {
  const char* name;
  bool computer_opens;
  std::function<void(ReplayedInputTest&)> inputs;  // made during a pause
  std::vector<std::string> opened;                 // the dialogs that open, in order
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

class ReplayedInputTest : public testing::TestWithParam<ReplayCase> {
 public:
  void Alt(Qt::Key key) { QTest::keyClick(window.windowHandle(), key, Qt::AltModifier); }
  void Click_Ver() {
    const QWidget* ver = window.findChild<QWidget*>(QStringLiteral("Cmd_Ver"));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, ver->geometry().center());
  }

 protected:
  void SetUp() override {
    if (GetParam().computer_opens) {
      std::ofstream(platform.Program_Folder() + "/pmd.ini")
          << "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=1\r\n";
    }
    window.Form_Load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Makes the case's input from inside the next pause.
  void Input_During_Next_Pause() {
    QMetaObject::invokeMethod(
        qApp, [this] { GetParam().inputs(*this); }, Qt::QueuedConnection);
  }

  static int Rank(std::int16_t card) { return (card - 1) % 13 + 1; }

  // Turns two cards of equal rank, found in the deal; the second one pauses before the pair
  // is taken and pumps after it.
  void Take_A_Pair() {
    QWidget* board = window.findChild<QWidget*>(QStringLiteral("Pic_DispCards"));
    const auto centre = [](int x, int y) { return QPoint(Cell_Centre_X(x), Cell_Centre_Y(y)); };
    const std::int16_t first = tables.Card_Table(1, 1);
    for (int y = 1; y <= 4; ++y) {
      for (int x = 1; x <= 13; ++x) {
        if ((x == 1 && y == 1) || Rank(tables.Card_Table(x, y)) != Rank(first)) continue;
        QTest::mouseClick(board, Qt::LeftButton, {}, centre(1, 1));
        Input_During_Next_Pause();
        QTest::mouseClick(board, Qt::LeftButton, {}, centre(x, y));
        return;
      }
    }
    FAIL() << "the deal holds no second card of the first card's rank";
  }

  Module1 tables;
  MessageBoxPlatform platform;
  frm_Main window{tables, platform};
};

TEST_P(ReplayedInputTest, OpensAtMostOneDialogAndNoneThroughADisabledButton) {
  DialogWatch watch;
  QPushButton* start = window.findChild<QPushButton*>(QStringLiteral("Cmd_Restart"));
  if (GetParam().computer_opens) {
    Input_During_Next_Pause();
    QTest::mouseClick(start, Qt::LeftButton);  // the computer's whole turn runs in the click
    ASSERT_NE(tables.Com_Turn, 0);
  } else {
    QTest::mouseClick(start, Qt::LeftButton);
    Take_A_Pair();
    ASSERT_EQ(tables.Point(0), 1) << "the pair was not taken";
  }
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(watch.opened, GetParam().opened);
  EXPECT_EQ(watch.most_open, GetParam().opened.empty() ? 0 : 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

const std::string Abort_Question = "ゲームを中止しますか？";
const std::string Quit_Question = "終了しますか？";

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReplayedInputTest,
    testing::Values(ReplayCase{"AltS_AltS",
                               false,
                               [](ReplayedInputTest& test) {
                                 test.Alt(Qt::Key_S);
                                 test.Alt(Qt::Key_S);
                               },
                               {Abort_Question}},
                    ReplayCase{"AltS_AltQ",
                               false,
                               [](ReplayedInputTest& test) {
                                 test.Alt(Qt::Key_S);
                                 test.Alt(Qt::Key_Q);
                               },
                               {Abort_Question}},
                    ReplayCase{"Ver_AltQ",
                               false,
                               [](ReplayedInputTest& test) {
                                 test.Click_Ver();
                                 test.Alt(Qt::Key_Q);
                               },
                               {"frm_Version"}},
                    ReplayCase{"AltQ_Ver",
                               false,
                               [](ReplayedInputTest& test) {
                                 test.Alt(Qt::Key_Q);
                                 test.Click_Ver();
                               },
                               {Quit_Question}},
                    ReplayCase{"AltO_ComputersTurn",
                               true,
                               [](ReplayedInputTest& test) { test.Alt(Qt::Key_O); },
                               {}},
                    ReplayCase{"AltS_AltQ_ComputersTurn",
                               true,
                               [](ReplayedInputTest& test) {
                                 test.Alt(Qt::Key_S);
                                 test.Alt(Qt::Key_Q);
                               },
                               {}}),
    [](const testing::TestParamInfo<ReplayCase>& param) { return std::string(param.param.name); });

}  // namespace
