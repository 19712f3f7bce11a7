// The question box: no icon, its title and prompt, Yes/No with Yes the default, or one OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "platform/qt_platform.h"
#include "platform/qt_translation.h"

namespace {

// What the open box showed, read from inside its own event loop.
struct Seen {
  bool found = false;
  QMessageBox::Icon icon = QMessageBox::Information;
  QString title, text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton default_button = QMessageBox::NoButton;
  QString yes_text;
};

// Asks through the platform; answer acts on the open box once it has been read.
Answer Ask_And(const std::string& prompt, const std::string& title, Buttons buttons, Seen& seen,
               const std::function<void(QMessageBox&)>& answer) {
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.found = true;
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = box->standardButtons();
        if (box->defaultButton() != nullptr)
          seen.default_button = box->standardButton(box->defaultButton());
        if (box->button(QMessageBox::Yes) != nullptr)
          seen.yes_text = box->button(QMessageBox::Yes)->text();
        answer(*box);
      },
      Qt::QueuedConnection);
  QtPlatform platform;
  return platform.ask(prompt, title, buttons);
}

TEST(QuestionBoxTest, YesNoQuestionShowsNoIconAndMakesYesTheDefault) {
  Seen seen;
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

TEST(QuestionBoxTest, EscapeAnswersNo) {
  Seen seen;
  EXPECT_EQ(Ask_And("p", "t", Buttons::YesNo, seen,
                    [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
            Answer::No);
}

TEST(QuestionBoxTest, LineBreakOfThePromptIsShownAsOne) {
  Seen seen;
  Ask_And("一行目\r\n二行目", "t", Buttons::YesNo, seen, [](QMessageBox& box) { box.reject(); });
  EXPECT_EQ(seen.text, QString::fromUtf8("一行目\n二行目"));
}

TEST(QuestionBoxTest, MessageHasOneOkButton) {
  Seen seen;
  const Answer a =
      Ask_And("このアプリケーションは、すでに起動しています。", "Pairmind", Buttons::Ok, seen,
              [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
  EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.title, QStringLiteral("Pairmind"));
  EXPECT_EQ(a, Answer::Ok);
}

TEST(QuestionBoxTest, QtsJapaneseTranslationNamesTheButtons) {
  QtTranslation japanese;
  if (!japanese.Loaded()) GTEST_SKIP() << "Qt's Japanese translation is not installed";
  Seen seen;
  Ask_And("p", "t", Buttons::YesNo, seen, [](QMessageBox& box) { box.reject(); });
  EXPECT_TRUE(seen.yes_text.contains(QString::fromUtf8("はい"))) << seen.yes_text.toStdString();
}

}  // namespace
