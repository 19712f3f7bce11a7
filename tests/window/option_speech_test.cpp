// The settings dialog's speech row, the first of the strip below the design's client area: its
// place and texts, the form it opens on, and what Save and Cancel do with it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"
#include "tests/window/dialog_test_tools.h"
#include "tests/window/option_dialog_fixture.h"
#include "window/dialogs/frm_option.h"

namespace {

const std::string First_Run_Text = "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n";

void Click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, {6, 8}); }

// A heading over 詳しく and 簡潔, the brief form selected on a first run.
TEST_F(OptionDialogTest, TheSpeechRowIsTheStripsFirst) {
  frm_Option dialog(game, &owner);
  EXPECT_EQ(Child<QWidget>(dialog, "client").geometry(), QRect(1, 1, 219, 296));
  EXPECT_EQ(Child<QWidget>(dialog, "Lbl_Speech").geometry(), QRect(16, 4, 195, 13));
  EXPECT_EQ(Child<QLabel>(dialog, "Lbl_Speech").text(), QStringLiteral("読み上げ"));
  EXPECT_EQ(Child<QWidget>(dialog, "Frame_Speech").geometry(), QRect(12, 20, 205, 17));
  EXPECT_EQ(Child<QWidget>(dialog, "Frame_Speech").accessibleName(), QStringLiteral("読み上げ"));
  EXPECT_EQ(Child<QRadioButton>(dialog, "Opt_Speech(0)").text(), QStringLiteral("詳しく"));
  EXPECT_EQ(Child<QRadioButton>(dialog, "Opt_Speech(1)").text(), QStringLiteral("簡潔"));
  EXPECT_EQ(Child<QWidget>(dialog, "Opt_Speech(0)").geometry(), QRect(4, 0, 96, 17));
  EXPECT_EQ(Child<QWidget>(dialog, "Opt_Speech(1)").geometry(), QRect(104, 0, 96, 17));
  EXPECT_TRUE(Child<QRadioButton>(dialog, "Opt_Speech(1)").isChecked());
  EXPECT_EQ(Child<QWidget>(dialog, "Opt_Speech(0)").parentWidget()->parentWidget(),
            &Child<QWidget>(dialog, "strip"));
}

struct SpeechCase {
  const char* name;
  const char* stored;  // the setting in the file when the game starts, "" for none
  const char* click;   // the speech button clicked, or none
  bool save;           // Save, else Cancel
  std::string file;    // the settings file afterwards
  SpeechForm form;     // the form the game speaks afterwards
};

void PrintTo(const SpeechCase& c, std::ostream* out) { *out << c.name; }

const SpeechCase Speech_Cases[] = {
    {"SaveWithoutAChoiceKeepsTheFirstRunsFile", "", nullptr, true, First_Run_Text,
     SpeechForm::Brief},
    {"SaveOfTheFullFormStoresIt", "", "Opt_Speech(0)", true,
     First_Run_Text + "[SPEECH]\r\nSPEECH=full\r\n", SpeechForm::Full},
    {"SaveOfTheBriefFormOverAStoredOneStoresIt", "full", "Opt_Speech(1)", true,
     First_Run_Text + "[SPEECH]\r\nSPEECH=brief\r\n", SpeechForm::Brief},
    {"SaveOverABadValueStoresTheBriefForm", "loud", nullptr, true,
     First_Run_Text + "[SPEECH]\r\nSPEECH=brief\r\n", SpeechForm::Brief},
    {"CancelKeepsTheFileAndTheForm", "", "Opt_Speech(0)", false, First_Run_Text, SpeechForm::Brief},
    {"CancelKeepsAStoredFullForm", "full", "Opt_Speech(1)", false,
     First_Run_Text + "[SPEECH]\r\nSPEECH=full\r\n", SpeechForm::Full},
};

class OptionDialogSpeech : public OptionDialogTest,
                           public testing::WithParamInterface<SpeechCase> {};

TEST_P(OptionDialogSpeech, SaveTakesTheFormAndStoresItWhereTheFileMustHoldIt) {
  const SpeechCase& c = GetParam();
  // The start-up reads the file, as the program's does.
  platform.folder = folder.path().toStdString();
  Write_Bytes(
      platform.folder + "/pmd.ini",
      First_Run_Text + (*c.stored != '\0' ? "[SPEECH]\r\nSPEECH=" + std::string(c.stored) + "\r\n"
                                          : std::string()));
  platform.fallback.emplace(20261222);
  game.Form_Load([] {});
  platform.fallback.reset();
  const std::string before = Read_Bytes(t.Ini_File);
  const SpeechForm opened = game.Speech_Form();
  {
    frm_Option dialog(game, &owner);
    EXPECT_TRUE(
        Child<QRadioButton>(dialog, opened == SpeechForm::Full ? "Opt_Speech(0)" : "Opt_Speech(1)")
            .isChecked())
        << "the dialog shows the form spoken now";
    if (c.click != nullptr) Click(Child<QRadioButton>(dialog, c.click));
    EXPECT_EQ(Read_Bytes(t.Ini_File), before) << "a click writes nothing";
    EXPECT_EQ(game.Speech_Form(), opened) << "a click changes nothing";
    Click(Child<QPushButton>(dialog, c.save ? "Cmd_Save" : "Cmd_Cancel"));
    if (c.save) {
      EXPECT_EQ(dialog.Saved_Settings(), QStringLiteral("設定を保存しました レベル3 先攻"));
    }
  }
  EXPECT_EQ(Read_Bytes(t.Ini_File), c.file);
  EXPECT_EQ(game.Speech_Form(), c.form);
  // The next opening shows the form now spoken.
  frm_Option again(game, &owner);
  EXPECT_TRUE(
      Child<QRadioButton>(again, c.form == SpeechForm::Full ? "Opt_Speech(0)" : "Opt_Speech(1)")
          .isChecked());
}

INSTANTIATE_TEST_SUITE_P(Choices, OptionDialogSpeech, testing::ValuesIn(Speech_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
