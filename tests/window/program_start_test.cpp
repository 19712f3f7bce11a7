// What the program's start sets on the application before its first window: the names the
// desktop knows it by, Qt's Japanese texts and the Japanese interface font. This test program
// runs in the application the start sets up, and sets nothing of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "platform/question_box.h"
#include "window/look/japanese_fonts.h"
#include "window/table/run_program.h"

namespace {

// The name gives the settings folder and the X window class; the desktop file name is the
// Wayland app id, which must name the installed desktop entry.
TEST(ProgramStart, NamesTheApplicationAsItsDesktopEntry) {
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), PAIRMIND_APP_NAME);
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), PAIRMIND_APP_ID);
}

// Every caption of a button or a question box is drawn in the interface font of a Japanese
// Windows, "ＭＳ Ｐゴシック" at 9 points, or the installed face that stands in for it.
TEST(ProgramStart, DrawsEveryControlInTheJapaneseInterfaceFont) {
  const QFont japanese = Japanese_Font(Ms_PGothic, 9, false, false);
  if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
    GTEST_SKIP() << "no Japanese font is installed";
  }
  ASSERT_NE(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), japanese.family())
      << "the desktop's own font is the Japanese one: this cannot tell whether it was set";
  EXPECT_EQ(QApplication::font().family(), japanese.family());
  EXPECT_EQ(QApplication::font().pointSizeF(), 9);
  QPushButton button(QStringLiteral("ゲーム開始(&S)"));
  EXPECT_EQ(button.font().family(), japanese.family());
  EXPECT_EQ(button.font().pointSizeF(), 9);
}

// The question boxes' buttons read はい and いいえ, in Qt's own Japanese translation.
TEST(ProgramStart, NamesTheQuestionsButtonsInJapanese) {
  QTranslator installed;
  if (!installed.load(QStringLiteral("qtbase_ja"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    GTEST_SKIP() << "Qt's Japanese translation is not installed";
  }
  QString yes, no;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    yes = box->button(QMessageBox::Yes)->text();
    no = box->button(QMessageBox::No)->text();
    box->button(QMessageBox::No)->click();
  });
  Ask_Question(QStringLiteral("終了しますか？"), QStringLiteral("終了"), Buttons::YesNo, nullptr);
  EXPECT_TRUE(yes.contains(QStringLiteral("はい"))) << yes.toStdString();
  EXPECT_TRUE(no.contains(QStringLiteral("いいえ"))) << no.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const ProgramApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
