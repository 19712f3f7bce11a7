// Where the settings file lives: beside the program, or in the player's own folder when the
// program's folder cannot be written (a copy installed into a system folder).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string First_Run_Text = "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n";
constexpr fs::perms Read_Only_Folder = fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec;

// A program folder and a home whose settings folder does not exist yet, as on a fresh account.
class SettingsPlace : public testing::Test {
 protected:
  SettingsPlace() {
    fs::create_directory(program_);
    fs::create_directory(home_);
  }
  std::string Init() { return Init_Ini(Utf8_Text(program_), Regular_File_Test, Utf8_Text(user_)); }
  void Make_Program_Folder_Read_Only() { fs::permissions(program_, Read_Only_Folder); }

  TempFolder base_;
  const fs::path program_ = base_.Path() / "program";
  const fs::path home_ = base_.Path() / "home";
  const fs::path user_ = home_ / ".config" / "pairmind";
};

TEST_F(SettingsPlace, WritableProgramFolderKeepsTheFileBesideTheProgram) {
  EXPECT_EQ(Init(), Utf8_Text(program_ / "pmd.ini"));
  EXPECT_EQ(Read_Bytes(program_ / "pmd.ini"), First_Run_Text);
  EXPECT_TRUE(TempFolder::Names_In(home_).empty()) << "the player's folder was made";
}

// Windows ignores a folder's read-only attribute; the rules' tests show the player's folder
// there with a program folder that cannot hold files at all.
#ifndef _WIN32
TEST_F(SettingsPlace, ReadOnlyProgramFolderUsesThePlayersFolder) {
  if (Running_As_Root()) GTEST_SKIP() << "root writes into read-only folders";
  Make_Program_Folder_Read_Only();
  const std::string path = Utf8_Text(user_ / "pmd.ini");

  // First start: the folder is made, with its parents, and given the first-run values.
  EXPECT_EQ(Init(), path);
  EXPECT_EQ(Read_Bytes(user_ / "pmd.ini"), First_Run_Text);
  EXPECT_TRUE(TempFolder::Names_In(program_).empty());

  // A Save goes there, and the next start finds it and reads it without writing.
  Put_Ini(path, "COMLEVEL", "LEVEL", "5");
  Put_Ini(path, "KOUSYU", "KOUSYU", "1");
  const auto saved = fs::last_write_time(user_ / "pmd.ini") - std::chrono::hours(1);
  fs::last_write_time(user_ / "pmd.ini", saved);
  EXPECT_EQ(Init(), path);
  EXPECT_EQ(fs::last_write_time(user_ / "pmd.ini"), saved);
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "5");
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "1");
  EXPECT_EQ(TempFolder::Names_In(user_), TempFolder::NameSet{"pmd.ini"});
  EXPECT_TRUE(TempFolder::Names_In(program_).empty());
}

TEST_F(SettingsPlace, ReadOnlyProgramFolderWithAFileKeepsUsingIt) {
  if (Running_As_Root()) GTEST_SKIP() << "root writes into read-only folders";
  const std::string saved = "[COMLEVEL]\r\nLEVEL=4\r\n[KOUSYU]\r\nKOUSYU=1\r\n";
  Write_Bytes(program_ / "pmd.ini", saved);
  Make_Program_Folder_Read_Only();
  const std::string path = Utf8_Text(program_ / "pmd.ini");

  EXPECT_EQ(Init(), path);
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "4");
  // A Save cannot replace a file in a folder that cannot be written: it stays as it was.
  Put_Ini(path, "COMLEVEL", "LEVEL", "2");
  EXPECT_EQ(Read_Bytes(program_ / "pmd.ini"), saved);
  EXPECT_EQ(TempFolder::Names_In(program_), TempFolder::NameSet{"pmd.ini"});
  EXPECT_TRUE(TempFolder::Names_In(home_).empty());
}

TEST_F(SettingsPlace, ReadOnlyProgramFolderAndAPlayersFolderThatCannotBeMade) {
  if (Running_As_Root()) GTEST_SKIP() << "root writes into read-only folders";
  Make_Program_Folder_Read_Only();
  fs::permissions(home_, Read_Only_Folder);
  const std::string path = Utf8_Text(user_ / "pmd.ini");

  EXPECT_EQ(Init(), path);
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "");
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "");
  Put_Ini(path, "COMLEVEL", "LEVEL", "2");
  EXPECT_TRUE(TempFolder::Names_In(program_).empty());
  EXPECT_TRUE(TempFolder::Names_In(home_).empty());
}
#endif

}  // namespace
