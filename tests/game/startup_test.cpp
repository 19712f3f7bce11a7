// Start-up: the second-copy refusal, the settings read at start and the first deal.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/game_fixture.h"

namespace {

// Runs Form_Load against a scripted platform and a temporary folder, and checks the trace, the
// tables and the settings file it leaves. The fixture writes or reads pmd.ini directly, so a test
// can prepare the file before start-up and compare its bytes afterwards. Further fixtures put the
// program in a folder where nothing can be created, or feed it one stored file after another.
// Shuffle draws are scripted before Form_Load, since the deal takes place inside it.
class StartUp : public GameFixture {
 protected:
  void Write_Settings(const std::string& text) { Write_Bytes(folder.File("pmd.ini"), text); }
  std::string Settings_Text() { return Read_Bytes(folder.File("pmd.ini")); }
};

TEST_F(StartUp, FirstRunTrace) {
  Script_Plain_Shuffle();
  game.Form_Load([this] { trace.push_back("show window"); });
  // The window is shown before the seeding, the settings and the deal. The computer's label
  // follows the file test because its level is read from the file.
  EXPECT_EQ(trace,
            (Trace{"show window", "seed", "file test pmd.ini", "Set_Backcard_All", "draws 2000",
                   "Lbl_ComName = COM-LV3", "Lbl_Msg = [ゲーム開始]ボタンでスタートします。"}));
  EXPECT_EQ(t.Ini_File, folder.File("pmd.ini"));
  EXPECT_NE(Settings_Text().find("LEVEL=3"), std::string::npos);
  EXPECT_LT(Settings_Text().find("COMLEVEL"), Settings_Text().find("KOUSYU"));
  EXPECT_EQ(t.Com_Level, 3);
  EXPECT_EQ(t.Kousyu, 0);
  EXPECT_EQ(t.Com_Turn, 0);
  EXPECT_EQ(t.Turn_Step, 1);
  // The board takes no presses until the restart button starts a game.
  EXPECT_FALSE(view.Enabled(Element::Pic_DispCards));
  // The index is the computer's level and the value a percentage: level 3 has 50. Level 0 has a
  // rate of 0, though it is not a level the dialog offers.
  for (int l = 0; l <= 5; ++l) {
    EXPECT_EQ(t.Memory_Rate(l), (std::array<int, 6>{0, 5, 25, 50, 75, 99}[l])) << l;
  }
}

TEST_F(StartUp, DealsFaceDownWithNothingRemembered) {
  Start_Up();
  std::set<int> cards;
  for (int y = 1; y <= 4; ++y) {
    for (int x = 1; x <= 13; ++x) {
      cards.insert(t.Card_Table(x, y));
      EXPECT_EQ(t.Card_State(x, y), 0);
      EXPECT_EQ(t.Com_Memory(x, y), 0);
      EXPECT_EQ(view.Cell(x, y), "back");
    }
  }
  // A set drops duplicates, so 52 entries from 52 cells mean that each card was dealt exactly
  // once.
  EXPECT_EQ(cards.size(), 52u);
  EXPECT_EQ(t.Point(0) + t.Point(1), 0);
}

TEST_F(StartUp, SecondCopyIsRefusedAndTouchesNothing) {
  platform.another_copy_running = true;
  EXPECT_THROW(game.Form_Load([this] { trace.push_back("show window"); }), ProgramEnded);
  // The refusal comes before everything else: no window, no seeding, no deal and no settings file.
  EXPECT_EQ(trace,
            (Trace{"ask [Pairmind] このアプリケーションは、すでに起動しています。 (OK)", "end"}));
  EXPECT_FALSE(std::filesystem::exists(folder.File("pmd.ini")));
}

TEST_F(StartUp, ExistingFileIsReadNotRewritten) {
  const std::string text = "[COMLEVEL]\r\nLEVEL=5\r\n[KOUSYU]\r\nKOUSYU=1\r\n";
  Write_Settings(text);
  Start_Up();
  EXPECT_EQ(Settings_Text(), text);
  EXPECT_EQ(t.Kousyu, 1);
  EXPECT_EQ(t.Com_Turn, 1);
  EXPECT_EQ(t.Com_Level, 5);
  EXPECT_EQ(view.Get_Caption(Element::Lbl_ComName), "COM-LV5");
}

// A program installed where the player cannot write. A folder path that passes through a plain
// file stands for it: nothing can be created there, not even by root.
class InstalledCopy : public StartUp {
 protected:
  // The folder belongs to the base and user_ is initialised before this body runs, so both can be
  // used here even though user_ is declared further down.
  InstalledCopy() {
    Write_Bytes(folder.Path() / "plain-file", "");
    platform.folder = folder.File("plain-file");
    platform.user_folder = Utf8_Text(user_);
  }
  Trace Start_Up_Trace() {
    Script_Plain_Shuffle();
    game.Form_Load([this] { trace.push_back("show window"); });
    return Take_Trace();
  }

  const fs::path user_ = folder.Path() / "home" / ".config" / "pairmind";
  // The file test appears twice, against once in FirstRunTrace: after the program's folder, the
  // player's folder is tried too.
  const Trace Expected_Trace{
      "show window",           "seed",
      "file test pmd.ini",     "file test pmd.ini",
      "Set_Backcard_All",      "draws 2000",
      "Lbl_ComName = COM-LV3", "Lbl_Msg = [ゲーム開始]ボタンでスタートします。"};
};

TEST_F(InstalledCopy, SettingsGoToThePlayersFolderAndAreReadFromThereNextTime) {
  EXPECT_EQ(Start_Up_Trace(), Expected_Trace);
  EXPECT_EQ(t.Ini_File, Utf8_Text(user_ / "pmd.ini"));
  EXPECT_EQ(Read_Bytes(user_ / "pmd.ini"), "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n");
  EXPECT_EQ(t.Com_Level, 3);

  // As a Save would leave it; the next start reads it back and writes nothing.
  const std::string saved = "[COMLEVEL]\r\nLEVEL=5\r\n[KOUSYU]\r\nKOUSYU=1\r\n";
  Write_Bytes(user_ / "pmd.ini", saved);
  // The same objects go through a second start, which must replace level 3 and side 0 in the
  // tables with the saved 5 and 1.
  Start_Up_Trace();
  EXPECT_EQ(t.Ini_File, Utf8_Text(user_ / "pmd.ini"));
  EXPECT_EQ(t.Com_Level, 5);
  EXPECT_EQ(t.Kousyu, 1);
  EXPECT_EQ(view.Get_Caption(Element::Lbl_ComName), "COM-LV5");
  EXPECT_EQ(Read_Bytes(user_ / "pmd.ini"), saved);
}

TEST_F(InstalledCopy, PlayersFolderThatCannotBeMadeGivesTheFirstRunValuesSilently) {
  platform.user_folder = folder.File("plain-file") + "/pairmind";
  Trace expected = Expected_Trace;
  // The label takes the text read from the file, which is empty here, while Com_Level falls back
  // to 3. That is why the two differ.
  expected[6] = "Lbl_ComName = COM-LV";  // nothing could be read
  EXPECT_EQ(Start_Up_Trace(), expected);
  EXPECT_EQ(t.Com_Level, 3);
  EXPECT_EQ(t.Kousyu, 0);
  EXPECT_EQ(t.Com_Turn, 0);
  // Nothing may be left behind by the failed attempts: the plain file is still the only entry.
  EXPECT_EQ(folder.Names(), std::set<std::string>{"plain-file"});
}

// The label is expected separately from the level because it shows the stored text as it stands,
// not the number used.
struct Stored {
  const char* file;
  std::int16_t side, level;
  const char* label;
};

void PrintTo(const Stored& s, std::ostream* os) { *os << '"' << s.file << '"'; }

class StoredValues : public StartUp, public ::testing::WithParamInterface<Stored> {};

TEST_P(StoredValues, AreReadOrFallBack) {
  Write_Settings(GetParam().file);
  Start_Up();
  EXPECT_EQ(t.Kousyu, GetParam().side);
  EXPECT_EQ(t.Com_Turn, GetParam().side);
  EXPECT_EQ(t.Com_Level, GetParam().level);
  EXPECT_EQ(view.Get_Caption(Element::Lbl_ComName), GetParam().label);
  EXPECT_EQ(Settings_Text(), GetParam().file) << "start-up never rewrites an existing file";
}

// Numbers are rounded first and then checked. 2.5 gives level 2 and 3.5 gives 4, as halves go to
// even. 1e1 is 10 and 0.4 becomes 0, both outside 1 to 5, so the level is 3. A side other than 0
// or 1 becomes 0: 2 falls back, and 0.5 rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredValues,
    ::testing::Values(Stored{"[COMLEVEL]\nLEVEL=2.5\n[KOUSYU]\nKOUSYU=0\n", 0, 2, "COM-LV2.5"},
                      Stored{"[COMLEVEL]\nLEVEL=3.5\n[KOUSYU]\nKOUSYU=1\n", 1, 4, "COM-LV3.5"},
                      Stored{"[COMLEVEL]\nLEVEL=1\n", 0, 1, "COM-LV1"},
                      Stored{"[KOUSYU]\nKOUSYU=1\n", 1, 3, "COM-LV"},
                      Stored{"[COMLEVEL]\nLEVEL=abc\n[KOUSYU]\nKOUSYU=abc\n", 0, 3, "COM-LVabc"},
                      Stored{"[COMLEVEL]\nLEVEL=-1\n[KOUSYU]\nKOUSYU=-1\n", 0, 3, "COM-LV-1"},
                      Stored{"[COMLEVEL]\nLEVEL=99999\n[KOUSYU]\nKOUSYU=2\n", 0, 3, "COM-LV99999"},
                      Stored{"[COMLEVEL]\nLEVEL=1e1\n[KOUSYU]\nKOUSYU=1e0\n", 1, 3, "COM-LV1e1"},
                      Stored{"[COMLEVEL]\nLEVEL=0.4\n[KOUSYU]\nKOUSYU=0.5\n", 0, 3, "COM-LV0.4"},
                      Stored{"", 0, 3, "COM-LV"}));

}  // namespace
