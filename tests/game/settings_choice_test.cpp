// What the settings dialog and the quit button do to the game, as the rules carry it out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "tests/support/game_fixture.h"

namespace {

// A click of the dialog: a level button (1..5) or a side button (0, 1).
struct Click {
  // A Level click goes to Opt_Commlevel_Click and a Side click to Opt_Sente_Click.
  enum { Level, Side } group;
  std::int16_t index;
};

// The one expected side is compared with Kousyu, Com_Turn and the stored KOUSYU text, which a Save
// must leave equal.
struct SaveCase {
  const char* name;
  std::vector<Click> clicks;
  const char* typed;  // the name box on Save
  Trace trace;        // what Save shows, in order
  std::int16_t level, side;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class SettingsChoice : public GameFixture {
 protected:
  // The start-up on a first run, then the dialog opened with its clicks; the trace starts there.
  void Open_And_Click(const std::vector<Click>& clicks) {
    // Start-up has to come first: it sets Ini_File and the first-run values 3 and 0 that the
    // dialog then shows. Clearing the trace leaves only what the dialog itself does.
    Start_Up();
    trace.clear();
    const OptionValues shown = game.Option_Load();
    EXPECT_EQ(shown.Player_Name, "YOU");
    EXPECT_EQ(shown.Com_Level, 3);
    EXPECT_EQ(shown.Kousyu, 0);
    for (const Click& c : clicks) {
      if (c.group == Click::Level) {
        game.Opt_Commlevel_Click(c.index);
      } else {
        game.Opt_Sente_Click(c.index);
      }
    }
  }
  std::string Stored(const char* section, const char* key) {
    return Get_Ini(t.Ini_File, section, key);
  }
};

class SettingsSave : public SettingsChoice, public testing::WithParamInterface<SaveCase> {};

TEST_P(SettingsSave, ShowsBothNamesThenStoresTheLevelAndTheSide) {
  const SaveCase& c = GetParam();
  Open_And_Click(c.clicks);
  EXPECT_EQ(trace, Trace{}) << "a click changes no caption";
  EXPECT_EQ(Stored("COMLEVEL", "LEVEL"), "3") << "a click writes no file";
  EXPECT_TRUE(game.Cmd_Save_Click(c.typed)) << "a Save that was kept is told as failed";
  EXPECT_EQ(Take_Trace(), c.trace);
  EXPECT_EQ(t.Com_Level, c.level);
  EXPECT_EQ(t.Kousyu, c.side);
  EXPECT_EQ(t.Com_Turn, c.side);
  EXPECT_EQ(Stored("COMLEVEL", "LEVEL"), std::to_string(c.level));
  EXPECT_EQ(Stored("KOUSYU", "KOUSYU"), std::to_string(c.side));
  // A Cancel after Save has nothing left to put back.
  game.Cmd_Cancel_Click();
  EXPECT_EQ(t.Com_Level, c.level);
  EXPECT_EQ(t.Kousyu, c.side);
}

// The last click of a group wins: side 1 and then side 0 stores 0. Only an empty name becomes YOU;
// three blanks are kept untrimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsSave,
    testing::Values(
        SaveCase{
            "nothing clicked", {}, "YOU", {"Lbl_PlayerName = YOU", "Lbl_ComName = COM-LV3"}, 3, 0},
        SaveCase{"level 1 and second",
                 {{Click::Level, 1}, {Click::Side, 1}},
                 "花子",
                 {"Lbl_PlayerName = 花子", "Lbl_ComName = COM-LV1"},
                 1,
                 1},
        SaveCase{"an empty name is YOU",
                 {{Click::Level, 5}},
                 "",
                 {"Lbl_PlayerName = YOU", "Lbl_ComName = COM-LV5"},
                 5,
                 0},
        SaveCase{"blanks stay blanks",
                 {{Click::Side, 1}, {Click::Side, 0}, {Click::Level, 4}},
                 "   ",
                 {"Lbl_PlayerName =    ", "Lbl_ComName = COM-LV4"},
                 4,
                 0}));

TEST_F(SettingsChoice, SaveWritesTheLevelBeforeTheSide) {
  Open_And_Click({{Click::Level, 2}, {Click::Side, 1}});
  // With the file gone, Save builds it from nothing, so the order of the sections shows the order
  // of the writes. Start-up's file already holds both sections and would hide it.
  std::filesystem::remove(t.Ini_File);
  game.Cmd_Save_Click("YOU");
  EXPECT_EQ(Read_Bytes(t.Ini_File), "[COMLEVEL]\r\nLEVEL=2\r\n[KOUSYU]\r\nKOUSYU=1\r\n");
}

// A Save that the settings file does not take shows both names as any Save does, and says that it
// failed, so that it is never told as done.
struct FailedSaveCase {
  const char* name;
  void (*spoil)(const std::filesystem::path& file);  // makes the file's place unwritable
};

void PrintTo(const FailedSaveCase& c, std::ostream* out) { *out << c.name; }

class SettingsSaveFails : public SettingsChoice,
                          public testing::WithParamInterface<FailedSaveCase> {};

TEST_P(SettingsSaveFails, ShowsTheNamesAndSaysSo) {
  Open_And_Click({{Click::Level, 4}, {Click::Side, 1}});
  const std::filesystem::path file = Utf8_Path(t.Ini_File);
  std::filesystem::remove(file);
  GetParam().spoil(file);
  EXPECT_FALSE(game.Cmd_Save_Click("花子")) << "a failed Save is told as done";
  // The choices kept beside the two settings fail with them.
  EXPECT_FALSE(game.Cmd_Save_Speech(SpeechForm::Full));
  EXPECT_FALSE(game.Cmd_Save_Language("en"));
  EXPECT_EQ(Take_Trace(), (Trace{"Lbl_PlayerName = 花子", "Lbl_ComName = COM-LV4"}));
  EXPECT_EQ(t.Com_Level, 4);
  EXPECT_EQ(t.Kousyu, 1);
}

INSTANTIATE_TEST_SUITE_P(Places, SettingsSaveFails,
                         testing::Values(FailedSaveCase{"folder_at_the_path",
                                                        [](const std::filesystem::path& file) {
                                                          std::filesystem::create_directory(file);
                                                        }},
                                         FailedSaveCase{"folder_gone",
                                                        [](const std::filesystem::path& file) {
                                                          std::filesystem::remove_all(
                                                              file.parent_path());
                                                        }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsChoice, CancelPutsBackTheLevelAndSideOfTheOpeningAndShowsNothing) {
  // The level goes 3, 5, 2. Cancel must return to 3, the value at the opening, not to 5, the value
  // before the last click.
  Open_And_Click({{Click::Level, 5}, {Click::Side, 1}, {Click::Level, 2}});
  EXPECT_EQ(t.Com_Level, 2);
  EXPECT_EQ(t.Kousyu, 1);
  EXPECT_EQ(t.Com_Turn, 1);
  const std::string file = Read_Bytes(t.Ini_File);
  game.Cmd_Cancel_Click();
  EXPECT_EQ(Take_Trace(), Trace{});
  EXPECT_EQ(t.Com_Level, 3);
  EXPECT_EQ(t.Kousyu, 0);
  EXPECT_EQ(t.Com_Turn, 0);
  EXPECT_EQ(Read_Bytes(t.Ini_File), file);
}

// The computer's prompt is built from the name label, so a saved level shows in the next game.
TEST_F(SettingsChoice, TheNextGameNamesTheSavedLevel) {
  Open_And_Click({{Click::Level, 4}, {Click::Side, 1}});
  game.Cmd_Save_Click("YOU");
  // Side 1 lets the computer open, so its prompt appears within the restart. This deal puts ranks
  // 1 and 2 at the scripted cells, a miss that stops its turn after two cards.
  Deal_In_Order();
  platform.Script_Cell(1, 1);
  platform.Script_Percent(100);
  platform.Script_Cell(2, 1);
  platform.Script_Percent(100);
  trace.clear();
  game.Cmd_Restart_Click();
  const Trace run = Take_Trace();
  // Five lines come before the prompt: the restart caption, then board, restart, quit and setup
  // switched off. Stopping here on a shorter trace keeps the index below in range.
  ASSERT_GE(run.size(), 6u);
  EXPECT_EQ(run[5], "Lbl_Msg = COM-LV4の番です");
}

// How the news is spoken: read from its own section at start-up, the brief form for anything
// but "full", and the dialog opens on it.
struct SpeechReadCase {
  const char* name;
  const char* section;  // the settings file's speech section, "" for none
  SpeechForm form;
};

void PrintTo(const SpeechReadCase& c, std::ostream* out) { *out << c.name; }

class SpeechRead : public SettingsChoice, public testing::WithParamInterface<SpeechReadCase> {};

TEST_P(SpeechRead, StartUpTakesTheFormFromItsSection) {
  const std::string first_run = "[COMLEVEL]\r\nLEVEL=4\r\n[KOUSYU]\r\nKOUSYU=1\r\n";
  const std::string file = first_run + GetParam().section;
  Write_Bytes(folder.File("pmd.ini"), file);
  Start_Up();
  EXPECT_EQ(game.Speech_Form(), GetParam().form);
  EXPECT_EQ(game.Option_Load().Speech, GetParam().form);
  // The design's two settings are read as ever, and nothing is written.
  EXPECT_EQ(t.Com_Level, 4);
  EXPECT_EQ(t.Kousyu, 1);
  EXPECT_EQ(Read_Bytes(folder.File("pmd.ini")), file);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SpeechRead,
    testing::Values(SpeechReadCase{"none", "", SpeechForm::Brief},
                    SpeechReadCase{"full", "[SPEECH]\r\nSPEECH=full\r\n", SpeechForm::Full},
                    SpeechReadCase{"brief", "[SPEECH]\r\nSPEECH=brief\r\n", SpeechForm::Brief},
                    SpeechReadCase{"empty", "[SPEECH]\r\nSPEECH=\r\n", SpeechForm::Brief},
                    SpeechReadCase{"other_case", "[SPEECH]\r\nSPEECH=FULL1\r\n", SpeechForm::Brief},
                    SpeechReadCase{"number", "[SPEECH]\r\nSPEECH=1\r\n", SpeechForm::Brief},
                    SpeechReadCase{"other_section", "[FULL]\r\nSPEECH=full\r\n",
                                   SpeechForm::Brief}),
    [](const auto& test) { return std::string(test.param.name); });

// Save writes the form once it differs from the first run's, or once the file holds one, so that
// a player who never chooses keeps the file as the first run made it.
struct SpeechSaveCase {
  const char* name;
  const char* section;  // before
  SpeechForm chosen;
  const char* after;  // the file's speech section after Save, "" for none
};

void PrintTo(const SpeechSaveCase& c, std::ostream* out) { *out << c.name; }

class SpeechSave : public SettingsChoice, public testing::WithParamInterface<SpeechSaveCase> {};

TEST_P(SpeechSave, WritesTheFormInItsOwnSection) {
  const SpeechSaveCase& c = GetParam();
  const std::string first_run = "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n";
  Write_Bytes(folder.File("pmd.ini"), first_run + c.section);
  Open_And_Click({});
  EXPECT_TRUE(game.Cmd_Save_Click("YOU"));
  EXPECT_TRUE(game.Cmd_Save_Speech(c.chosen));
  EXPECT_EQ(game.Speech_Form(), c.chosen);
  EXPECT_EQ(Read_Bytes(folder.File("pmd.ini")), first_run + c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SpeechSave,
    testing::Values(SpeechSaveCase{"brief_on_a_first_run_file", "", SpeechForm::Brief, ""},
                    SpeechSaveCase{"full_on_a_first_run_file", "", SpeechForm::Full,
                                   "[SPEECH]\r\nSPEECH=full\r\n"},
                    SpeechSaveCase{"brief_after_full", "[SPEECH]\r\nSPEECH=full\r\n",
                                   SpeechForm::Brief, "[SPEECH]\r\nSPEECH=brief\r\n"},
                    SpeechSaveCase{"brief_over_a_bad_value", "[SPEECH]\r\nSPEECH=x\r\n",
                                   SpeechForm::Brief, "[SPEECH]\r\nSPEECH=brief\r\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsChoice, AFailedSpeechSaveIsToldAsFailedAndHoldsForThisRun) {
  Open_And_Click({});
  const std::filesystem::path file = Utf8_Path(t.Ini_File);
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_FALSE(game.Cmd_Save_Speech(SpeechForm::Full));
  EXPECT_EQ(game.Speech_Form(), SpeechForm::Full);
}

struct QuitCase {
  Answer answer;
  bool ends;
};

void PrintTo(const QuitCase& c, std::ostream* out) { *out << (c.ends ? "Yes" : "No"); }

class Quit : public GameFixture, public testing::WithParamInterface<QuitCase> {};

TEST_P(Quit, AsksAndEndsTheProgramOnlyOnYes) {
  Start_Game();
  // One card is turned up first, so that a No has a half-played turn to preserve: Turn_Step 2 and
  // the open face.
  platform.Script_Percent(100);
  Press(1, 1);
  trace.clear();
  platform.answers = {GetParam().answer};
  if (GetParam().ends) {
    // The end of the program arrives as an exception, so the click does not return after a Yes.
    EXPECT_THROW(game.Cmd_Quit_Click(), ProgramEnded);
    EXPECT_EQ(Take_Trace(), (Trace{"ask [終了確認] 終了しますか？", "end"}));
  } else {
    game.Cmd_Quit_Click();
    EXPECT_EQ(Take_Trace(), Trace{"ask [終了確認] 終了しますか？"});
    EXPECT_EQ(t.Turn_Step, 2) << "the game goes on as it was";
    EXPECT_EQ(view.Cell(1, 1), "face 1 1");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, Quit,
                         testing::Values(QuitCase{Answer::Yes, true}, QuitCase{Answer::No, false}));

}  // namespace
