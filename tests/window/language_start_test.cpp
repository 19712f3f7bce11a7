// The language a start speaks, in the application the program's start sets up: the system's
// (the locale of the test's registration, PAIRMIND_EXPECT_LANGUAGE naming the language it
// must give), the settings file's setting over it and a bad setting ignored, and the program's
// and Qt's own texts in that language once it is spoken.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/prompts.h"
#include "platform/game_texts.h"
#include "platform/question_box.h"
#include "tests/window/window_test_platform.h"
#include "window/table/run_program.h"

namespace {

ProgramApplication* application = nullptr;

Language Expected() {
  const char* named = std::getenv("PAIRMIND_EXPECT_LANGUAGE");
  return named != nullptr && std::string(named) == "en" ? Language::English : Language::Japanese;
}

TEST(LanguageAtStart, FollowsTheSystemWithoutASettingAndMakesNoFile) {
  WindowTestPlatform platform;
  EXPECT_EQ(Language_At_Start(platform).Running(), Expected());
  EXPECT_FALSE(std::ifstream(platform.Program_Folder() + "/pmd.ini").good())
      << "the language is read before the start-up, which alone makes the file";
}

struct SettingCase {
  const char* value;
  bool valid;
  Language language;  // when valid
};

TEST(LanguageAtStart, TheSettingOverridesTheSystemAndABadOneIsIgnoredSilently) {
  for (const SettingCase& c :
       {SettingCase{"en", true, Language::English}, SettingCase{"ja", true, Language::Japanese},
        SettingCase{"fr", false, {}}, SettingCase{"", false, {}},
        SettingCase{"English", false, {}}}) {
    SCOPED_TRACE(c.value);
    WindowTestPlatform platform;
    const std::string file = platform.Program_Folder() + "/pmd.ini";
    const std::string text = std::string("[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n") +
                             "[LANGUAGE]\r\nLANGUAGE=" + c.value + "\r\n";
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_EQ(Language_At_Start(platform).Running(), c.valid ? c.language : Expected());
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << "the file is read only";
  }
}

// The start button's caption and the question box's buttons, as a start in the expected language
// shows them.
TEST(LanguageAtStart, TheProgramAndQtSpeakTheLanguage) {
  const QString system_locale = QLocale().name();
  application->Speak(Expected());
  const bool english = Expected() == Language::English;
  // The locale a screen reader is told: English when English is spoken, else the system's.
  if (english) {
    EXPECT_EQ(QLocale().language(), QLocale::English) << QLocale().name().toStdString();
  } else {
    EXPECT_EQ(QLocale().name(), system_locale);
  }
  EXPECT_EQ(Game_Text(Caption_Start),
            english ? QStringLiteral("&Start Game") : QString::fromUtf8(Caption_Start));
  QString yes;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    yes = box->button(QMessageBox::Yes)->text();
    box->button(QMessageBox::No)->click();
  });
  Ask_Question(QStringLiteral("?"), QStringLiteral("?"), Buttons::YesNo, nullptr);
  if (english) {
    EXPECT_EQ(yes, QStringLiteral("&Yes"));
  } else {
    EXPECT_TRUE(yes.contains(QStringLiteral("はい"))) << yes.toStdString();
  }
}

// English chosen in the settings on a desktop of another language: a screen reader is told an
// English locale; Japanese leaves the desktop's.
TEST(LanguageAtStart, EnglishOnAJapaneseDesktopTellsAnEnglishLocale) {
  const QLocale system = QLocale();
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  application->Speak(Language::Japanese);
  EXPECT_EQ(QLocale().name(), QStringLiteral("ja_JP"));
  application->Speak(Language::English);
  EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
  QLocale::setDefault(system);
  application->Speak(Expected());
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  ProgramApplication program(argc, argv);
  application = &program;
  return RUN_ALL_TESTS();
}
