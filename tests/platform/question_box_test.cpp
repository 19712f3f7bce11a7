// The question box: no icon, its title and prompt, Yes/No with Yes the default, or one OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt_platform.h"
#include "platform/qt_translation.h"

namespace {

// What the open box showed, read from inside its own event loop.
struct Seen {
  // Stays false when no modal box was active as the posted call ran; the other fields then still
  // hold these defaults and say nothing about the box.
  bool found = false;
  // Starts as something other than the NoIcon that the tests expect, so a box that was never read
  // cannot pass the icon check.
  QMessageBox::Icon icon = QMessageBox::Information;
  QString title, text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton default_button = QMessageBox::NoButton;
  QString yes_text;
  // Keeps the texts of the offending buttons instead of a flag, so that a failed check can name
  // them.
  QStringList buttons_with_icons;
};

// Asks through the platform; answer acts on the open box once it has been read.
Answer Ask_And(const std::string& prompt, const std::string& title, Buttons buttons, Seen& seen,
               const std::function<void(QMessageBox&)>& answer) {
  // Ask comes back only after the box has been answered, so the reading is posted beforehand. The
  // queued connection leaves it in the event queue until the box's own loop runs; a direct call
  // would come before there is a box.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no box there is nothing to hand to answer, so it is not called and seen.found tells
        // the test why.
        if (box == nullptr) return;
        seen.found = true;
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = box->standardButtons();
        // A box without a default button gives null here, and the field stays NoButton.
        if (box->defaultButton() != nullptr)
          seen.default_button = box->standardButton(box->defaultButton());
        // A box with OK alone has no Yes button; button() then gives null and yes_text stays
        // empty.
        if (box->button(QMessageBox::Yes) != nullptr)
          seen.yes_text = box->button(QMessageBox::Yes)->text();
        for (QAbstractButton* button : box->buttons()) {
          if (!button->icon().isNull()) seen.buttons_with_icons.push_back(button->text());
        }
        // Comes last because answer normally closes the box: everything to be checked must have
        // been read by then.
        answer(*box);
      },
      Qt::QueuedConnection);
  QtPlatform platform;
  return platform.Ask(prompt, title, buttons);
}

TEST(QuestionBoxTest, YesNoQuestionShowsNoIconAndMakesYesTheDefault) {
  Seen seen;
  // The key goes to the box, not to a particular button, so the Yes that comes back shows that
  // Return really reaches the default button.
  const Answer a = Ask_And("終了しますか？", "終了確認", Buttons::YesNo, seen,
                           [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
  ASSERT_TRUE(seen.found) << "no modal box was open";
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.title, QString::fromUtf8("終了確認"));
  EXPECT_EQ(seen.text, QString::fromUtf8("終了しますか？"));
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(seen.default_button, QMessageBox::Yes);
  EXPECT_EQ(a, Answer::Yes) << "Return did not choose the default button";
}

TEST(QuestionBoxTest, EachButtonGivesItsAnswer) {
  for (const auto& [button, expected] :
       {std::pair{QMessageBox::Yes, Answer::Yes}, std::pair{QMessageBox::No, Answer::No}}) {
    Seen seen;
    const Answer a = Ask_And("p", "t", Buttons::YesNo, seen,
                             [b = button](QMessageBox& box) { box.button(b)->click(); });
    EXPECT_EQ(a, expected);
  }
}

// One attempt to leave the box and what should come of it. The name also becomes part of the
// test's name, where GoogleTest takes only letters, digits and underscores.
struct WayOut {
  const char* name;
  Buttons buttons;
  std::function<void(QMessageBox&)> act;
  bool closes;  // else the box stays open and its No button closes it afterwards
  // Where closes is false, this is the answer of the No click that follows the attempt, not of the
  // attempt itself.
  Answer answer;
};

void PrintTo(const WayOut& w, std::ostream* out) { *out << w.name; }

class QuestionBoxWayOut : public testing::TestWithParam<WayOut> {};

// As on Windows, a yes/no question is left only through its buttons; the message with OK alone
// also closes on Esc or a close request, as OK does.
TEST_P(QuestionBoxWayOut, OnlyTheButtonsLeaveAYesNoQuestion) {
  const WayOut& w = GetParam();
  Seen seen;
  bool open_after = false;
  // For yes_no_esc, Esc leaves the box visible, so open_after is true, the No click ends it and
  // Ask gives No. For ok_esc the box is hidden at once, open_after is false and Ask gives Ok.
  const Answer a = Ask_And("p", "t", w.buttons, seen, [&](QMessageBox& box) {
    w.act(box);
    open_after = box.isVisible();
    // Without this click a yes/no box that rightly ignored the attempt would stay open and Ask
    // would never return. The null check covers the OK box, which has no No button.
    if (open_after && box.button(QMessageBox::No) != nullptr) box.button(QMessageBox::No)->click();
  });
  ASSERT_TRUE(seen.found) << "no modal box was open";
  EXPECT_EQ(open_after, !w.closes);
  EXPECT_EQ(a, w.answer);
}

const auto Press_Esc = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
const auto Request_Close = [](QMessageBox& box) { box.close(); };

INSTANTIATE_TEST_SUITE_P(
    Ways, QuestionBoxWayOut,
    testing::Values(WayOut{"yes_no_esc", Buttons::YesNo, Press_Esc, false, Answer::No},
                    WayOut{"yes_no_close", Buttons::YesNo, Request_Close, false, Answer::No},
                    WayOut{"ok_esc", Buttons::Ok, Press_Esc, true, Answer::Ok},
                    WayOut{"ok_close", Buttons::Ok, Request_Close, true, Answer::Ok}),
    [](const testing::TestParamInfo<WayOut>& param) { return std::string(param.param.name); });

struct KeyWay {
  const char* name;
  const char* click;  // "text", "ground" or "" for no click before the keys
  bool restyle;       // the box is given a style of its own first, as a change of theme does
  std::vector<Qt::Key> keys;
  Answer answer;
};

void PrintTo(const KeyWay& w, std::ostream* out) { *out << w.name; }

class QuestionBoxKeys : public testing::TestWithParam<KeyWay> {};

// Tab moves between the two buttons alone, from Yes, as on Windows: a click on the question's
// text or on the box around it (a press made on the table just as the box opened under the
// pointer lands there) leaves the focus where it was, so Tab then Return still answers No.
// Mouse and keys come as the window system's, so focus policies and the focus window apply.
TEST_P(QuestionBoxKeys, TabGoesFromYesToNoWhateverWasClickedBesideTheButtons) {
  const KeyWay& w = GetParam();
  Seen seen;
  bool clicked = std::string(w.click).empty();
  const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
  const Answer a =
      Ask_And("ゲームを中止しますか？", "中止確認", Buttons::YesNo, seen, [&](QMessageBox& box) {
        if (!QTest::qWaitForWindowActive(&box)) return;
        if (w.restyle) box.setStyle(style.get());
        QWindow* window = box.windowHandle();
        if (std::string(w.click) == "text") {
          for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label->text() != box.text()) continue;
            QTest::mouseClick(window, Qt::LeftButton, {},
                              label->mapTo(&box, label->rect().center()));
            clicked = true;
          }
        } else if (std::string(w.click) == "ground") {
          QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(3, 3));
          clicked = true;
        }
        for (const Qt::Key key : w.keys) QTest::keyClick(window, key);
        // Keys that answered nothing: No ends the test's box.
        if (box.isVisible()) box.button(QMessageBox::No)->click();
      });
  ASSERT_TRUE(seen.found) << "no modal box was open";
  ASSERT_TRUE(clicked) << "the question's text was not found";
  EXPECT_EQ(a, w.answer) << "answered " << (a == Answer::Yes ? "Yes" : "No");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QuestionBoxKeys,
    testing::Values(
        KeyWay{"tab_return", "", false, {Qt::Key_Tab, Qt::Key_Return}, Answer::No},
        KeyWay{"text_tab_return", "text", false, {Qt::Key_Tab, Qt::Key_Return}, Answer::No},
        KeyWay{"text_tab_tab_return",
               "text",
               false,
               {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
               Answer::Yes},
        KeyWay{"text_return", "text", false, {Qt::Key_Return}, Answer::Yes},
        KeyWay{"ground_tab_return", "ground", false, {Qt::Key_Tab, Qt::Key_Return}, Answer::No},
        KeyWay{
            "restyled_text_tab_return", "text", true, {Qt::Key_Tab, Qt::Key_Return}, Answer::No}),
    [](const testing::TestParamInfo<KeyWay>& param) { return std::string(param.param.name); });

// A desktop style that puts its glyphs on the buttons of dialogs, as many desktops' themes do.
class GlyphButtonsStyle : public QProxyStyle {
 public:
  // Fusion is built into Qt, so the test does not depend on the desktop's own styles. The proxy
  // takes ownership of the created style.
  GlyphButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    // Qt's dialog button box asks for this hint when it decides whether its standard buttons get
    // icons; all other hints go on to Fusion.
    if (hint == QStyle::SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

TEST(QuestionBoxTest, ButtonsArePlainEvenWhereTheStyleGivesThemGlyphs) {
  // The name is kept, not the pointer, because setStyle may delete the style that it replaces.
  const QString previous = QApplication::style()->name();
  QApplication::setStyle(new GlyphButtonsStyle);
  for (const Buttons buttons : {Buttons::YesNo, Buttons::Ok}) {
    Seen seen;
    // Any button will do, as only the icons matter here; front() exists for both kinds of
    // question.
    Ask_And("p", "t", buttons, seen, [](QMessageBox& box) { box.buttons().front()->click(); });
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.buttons_with_icons.isEmpty())
        << seen.buttons_with_icons.join(u',').toStdString();
  }
  // The style belongs to the whole application, so the tests that run later in this process would
  // otherwise get the glyphs too.
  QApplication::setStyle(previous);
}

TEST(QuestionBoxTest, LineBreakOfThePromptIsShownAsOne) {
  Seen seen;
  Ask_And("一行目\r\n二行目", "t", Buttons::YesNo, seen,
          [](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
  // The prompt's CR LF has to arrive as a single LF, with no carriage return left in the text.
  EXPECT_EQ(seen.text, QString::fromUtf8("一行目\n二行目"));
}

TEST(QuestionBoxTest, MessageHasOneOkButton) {
  Seen seen;
  const Answer a =
      Ask_And("このアプリケーションは、すでに起動しています。", "Pairmind", Buttons::Ok, seen,
              [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
  // Compares the whole set of buttons, so an additional button fails the test as a missing OK
  // would.
  EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.title, QStringLiteral("Pairmind"));
  EXPECT_EQ(a, Answer::Ok);
}

class QuestionBoxOwner : public testing::TestWithParam<int> {};

// The box belongs to the window the player is working in, whichever of the windows shown that
// is, so it opens over that window and blocks it.
TEST_P(QuestionBoxOwner, IsTheActiveWindow) {
  QWidget first;
  QWidget second;
  // Both windows are on screen before either is activated, so the box has a real choice of owner.
  for (QWidget* w : {&first, &second}) {
    w->resize(200, 100);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  }
  QWidget* active = GetParam() == 0 ? &first : &second;
  active->activateWindow();
  // Activation is only a request to the window system and takes effect later; asking before it is
  // done could find the other window active, or none.
  ASSERT_TRUE(QTest::qWaitForWindowActive(active));
  QWidget* owner = nullptr;
  Seen seen;
  Ask_And("p", "t", Buttons::YesNo, seen, [&](QMessageBox& box) {
    owner = box.parentWidget();
    box.button(QMessageBox::No)->click();
  });
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(owner, active);
}

// Both windows take a turn: a box that simply took the first or the last window shown would pass
// one case and fail the other.
INSTANTIATE_TEST_SUITE_P(Windows, QuestionBoxOwner, testing::Values(0, 1));

TEST(QuestionBoxTest, QtsJapaneseTranslationNamesTheButtons) {
  QtTranslation japanese;
  if (!japanese.Loaded()) GTEST_SKIP() << "Qt's Japanese translation is not installed";
  Seen seen;
  Ask_And("p", "t", Buttons::YesNo, seen,
          [](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
  // Looks for the word inside the text because a translated button may also carry a shortcut mark.
  EXPECT_TRUE(seen.yes_text.contains(QString::fromUtf8("はい"))) << seen.yes_text.toStdString();
}

}  // namespace
