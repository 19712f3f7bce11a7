// The settings dialog's strip below the design's client area: its rows, the language choice it
// shows, and what Save and Cancel do with it in the settings file.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/window/dialog_test_tools.h"
#include "tests/window/option_dialog_fixture.h"
#include "window/dialogs/frm_option.h"

namespace {

const std::string First_Run_Text = "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n";

void Click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, {6, 8}); }

// The client area keeps its size and place; the strip below it holds two rows of a heading
// over two option buttons, the first the speech (see option_speech_test.cpp), the second the
// language, each language named in its own language.
TEST_F(OptionDialogTest, TheStripLiesBelowTheClientAreaWithTheLanguageInItsSecondRow) {
  frm_Option dialog(game, &owner);
  EXPECT_EQ(Child<QWidget>(dialog, "client").geometry(), QRect(1, 1, 219, 296));
  EXPECT_EQ(Child<QWidget>(dialog, "strip").geometry(), QRect(1, 297, 219, 80));
  EXPECT_EQ(Child<QWidget>(dialog, "Lbl_Language").geometry(), QRect(16, 40, 195, 13));
  EXPECT_EQ(Child<QWidget>(dialog, "Frame_Language").geometry(), QRect(12, 56, 205, 17));
  EXPECT_EQ(Child<QRadioButton>(dialog, "Opt_Language(0)").text(), QStringLiteral("日本語"));
  EXPECT_EQ(Child<QRadioButton>(dialog, "Opt_Language(1)").text(), QStringLiteral("English"));
  EXPECT_EQ(Child<QWidget>(dialog, "Opt_Language(1)").geometry(), QRect(104, 0, 96, 17));
  // The first row holds the speech choice: a heading and a frame of two buttons each.
  EXPECT_EQ(Child<QWidget>(dialog, "strip").findChildren<QWidget*>().size(), 8);
  const QImage image = Drawn(dialog);
  // The border goes round the strip too; its ground is the dialog's.
  for (const QPoint p : {QPoint(0, 377), QPoint(220, 377), QPoint(110, 377), QPoint(220, 320)}) {
    EXPECT_EQ(Pixel(image, p.x(), p.y()), QColor(0, 0, 0)) << p.x() << "," << p.y();
  }
  for (const QPoint p : {QPoint(1, 297), QPoint(110, 310), QPoint(219, 376), QPoint(200, 340)}) {
    EXPECT_EQ(Pixel(image, p.x(), p.y()), QColor(192, 255, 255)) << p.x() << "," << p.y();
  }
}

struct LanguageCase {
  const char* name;
  const char* stored;  // the setting in the file when the dialog opens, "" for none
  Language system;
  const char* click;  // the language button clicked, or none
  bool save;          // Save, else Cancel
  std::string file;   // the settings file afterwards
  Language next;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

const LanguageCase Language_Cases[] = {
    {"SaveWithoutAChoiceKeepsTheFirstRunsFile", "", Language::Japanese, nullptr, true,
     First_Run_Text, Language::Japanese},
    {"SaveOfTheSystemsLanguageKeepsTheFirstRunsFile", "", Language::English, "Opt_Language(1)",
     true, First_Run_Text, Language::English},
    {"SaveOfEnglishOnAJapaneseSystemStoresIt", "", Language::Japanese, "Opt_Language(1)", true,
     First_Run_Text + "[LANGUAGE]\r\nLANGUAGE=en\r\n", Language::English},
    {"SaveOfJapaneseOnAnEnglishSystemStoresIt", "", Language::English, "Opt_Language(0)", true,
     First_Run_Text + "[LANGUAGE]\r\nLANGUAGE=ja\r\n", Language::Japanese},
    {"SaveOfTheSystemsLanguageOverAStoredOneStoresIt", "en", Language::Japanese, "Opt_Language(0)",
     true, First_Run_Text + "[LANGUAGE]\r\nLANGUAGE=ja\r\n", Language::Japanese},
    {"CancelKeepsTheFileAndTheNextLanguage", "", Language::Japanese, "Opt_Language(1)", false,
     First_Run_Text, Language::Japanese},
};

class OptionDialogLanguage : public OptionDialogTest,
                             public testing::WithParamInterface<LanguageCase> {};

TEST_P(OptionDialogLanguage, SaveStoresAChoiceOnlyWhereTheFileMustHoldIt) {
  const LanguageCase& c = GetParam();
  Write_Settings("3", "0");
  if (*c.stored != '\0') Put_Ini(t.Ini_File, "LANGUAGE", "LANGUAGE", c.stored);
  const std::string before = File_Bytes();
  LanguageSetting language(c.stored, c.system);
  {
    frm_Option dialog(game, &owner, &language);
    const Language opened = language.Next();
    EXPECT_TRUE(Child<QRadioButton>(
                    dialog, opened == Language::English ? "Opt_Language(1)" : "Opt_Language(0)")
                    .isChecked())
        << "the dialog shows the language of the next start";
    if (c.click != nullptr) Click(Child<QRadioButton>(dialog, c.click));
    EXPECT_EQ(File_Bytes(), before) << "a click writes nothing";
    Click(Child<QPushButton>(dialog, c.save ? "Cmd_Save" : "Cmd_Cancel"));
  }
  EXPECT_EQ(File_Bytes(), c.file);
  EXPECT_EQ(language.Next(), c.next);
  EXPECT_EQ(language.Running(), LanguageSetting(c.stored, c.system).Running())
      << "this run keeps its language";
  // The next opening shows what the last Save chose.
  frm_Option again(game, &owner, &language);
  EXPECT_TRUE(Child<QRadioButton>(
                  again, c.next == Language::English ? "Opt_Language(1)" : "Opt_Language(0)")
                  .isChecked());
}

INSTANTIATE_TEST_SUITE_P(Choices, OptionDialogLanguage, testing::ValuesIn(Language_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
