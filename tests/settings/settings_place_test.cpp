// Where the settings file lives: beside the program, or in the player's own folder when the
// program's folder cannot be written (a copy installed into a system folder).
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <chrono>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "settings/program_folder_owner.h"
#include "tests/support/other_user.h"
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
  // The file can be written though its folder cannot: a Save writes it in place.
  Put_Ini(path, "COMLEVEL", "LEVEL", "2");
  EXPECT_EQ(Read_Bytes(program_ / "pmd.ini"), "[COMLEVEL]\r\nLEVEL=2\r\n[KOUSYU]\r\nKOUSYU=1\r\n");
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

// Which file a start takes, on real folders, for the player running the tests: root or not.
enum class Beside { None, Writable, ReadOnly };
enum class Owner { Player, OtherUser, SystemPrefix };

struct PlaceCase {
  const char* name;
  Beside beside;     // a pmd.ini in the program's folder before the start
  bool user_file;    // a pmd.ini in the player's folder before the start
  Owner owner;       // of the program's folder, writable by the player in every case
  bool beside_used;  // the file in the program's folder is the one used, else the player's
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

const std::string Saved_Text = "[COMLEVEL]\r\nLEVEL=5\r\n[KOUSYU]\r\nKOUSYU=1\r\n";

const PlaceCase Place_Cases[] = {
    {"PortableCopyKeepsItsFile", Beside::Writable, true, Owner::Player, true},
    {"PlayersFileWinsOverNoFileBeside", Beside::None, true, Owner::Player, false},
    {"FirstRunInThePlayersOwnFolder", Beside::None, false, Owner::Player, true},
    {"FirstRunUnderASystemPrefix", Beside::None, false, Owner::SystemPrefix, false},
    {"FileUnderASystemPrefixThatThePlayerCanWrite", Beside::Writable, false, Owner::SystemPrefix,
     true},
    {"FileBesideThatThePlayerCannotWrite", Beside::ReadOnly, true, Owner::Player, false},
    {"FileBesideThatThePlayerCannotWriteNoPlayersFile", Beside::ReadOnly, false, Owner::Player,
     false},
#ifndef _WIN32
    {"FirstRunInAFolderOfAnotherUser", Beside::None, false, Owner::OtherUser, false},
#endif
};

// Root writes read-only files, and only root can give a folder to another user.
std::vector<PlaceCase> Cases_For_This_User() {
  std::vector<PlaceCase> cases;
  for (const PlaceCase& c : Place_Cases) {
    const bool needs_root = c.owner == Owner::OtherUser;
    const bool needs_other = c.beside == Beside::ReadOnly;
    if (Running_As_Root() ? !needs_other : !needs_root) cases.push_back(c);
  }
  return cases;
}

class PlaceRule : public SettingsPlace, public testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceRule, AsThisUser) {
  const PlaceCase& c = GetParam();
  const fs::path beside = program_ / "pmd.ini";
  const fs::path mine = user_ / "pmd.ini";
  if (c.beside != Beside::None) Write_Bytes(beside, First_Run_Text);
  if (c.beside == Beside::ReadOnly) fs::permissions(beside, Read_Only_Folder);
  if (c.user_file) {
    fs::create_directories(user_);
    Write_Bytes(mine, Saved_Text);
  }
#ifndef _WIN32
  if (c.owner == Owner::OtherUser) {
    constexpr uid_t Nobody = 65534;
    ASSERT_EQ(chown(program_.c_str(), Nobody, Nobody), 0);
    fs::permissions(program_, fs::perms::all);
  }
#endif
  const std::vector<std::string> prefixes{
      c.owner == Owner::SystemPrefix ? base_.Text() : Utf8_Text(base_.Path() / "elsewhere")};

  // What is read before the start-up finds the file that the start-up takes, or none when it
  // is to be made.
  const std::string found =
      Find_Ini(Utf8_Text(program_), Regular_File_Test, Utf8_Text(user_), prefixes);
  const std::string path =
      Init_Ini(Utf8_Text(program_), Regular_File_Test, Utf8_Text(user_), prefixes);

  EXPECT_EQ(path, Utf8_Text(c.beside_used ? beside : mine));
  const bool made = c.beside_used ? c.beside == Beside::None : !c.user_file;
  EXPECT_EQ(found, made ? std::string() : path);
  EXPECT_EQ(Find_Ini(Utf8_Text(program_), Regular_File_Test, Utf8_Text(user_), prefixes), path);
  // The file used holds what it held, or the first-run values when it is new.
  EXPECT_EQ(Read_Bytes(path), c.user_file && !c.beside_used ? Saved_Text : First_Run_Text);
  // The other place is left as it was.
  const TempFolder::NameSet program_names = c.beside_used || c.beside != Beside::None
                                                ? TempFolder::NameSet{"pmd.ini"}
                                                : TempFolder::NameSet{};
  EXPECT_EQ(TempFolder::Names_In(program_), program_names);
  if (c.beside_used) {
    EXPECT_EQ(fs::exists(mine), c.user_file);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceRule, testing::ValuesIn(Cases_For_This_User()),
                         [](const auto& test) { return std::string(test.param.name); });

#ifndef _WIN32
// A pmd.ini beside the program in a shared folder that is not the player's (a sticky games folder
// that a group may write): another user's file or link there is not the player's portable copy,
// and the player's Save never writes through a link of theirs; a link of the player's own is.
// Whether or not the player's own folder is there yet, the player's own file is used.
enum class Planted { OtherUsersFile, OtherUsersLink, PlayersOwnLink };
enum class PlayersFolder { None, Empty, WithFile };

struct PlantedCase {
  const char* name;
  Planted planted;
  PlayersFolder players;  // ~/.config/pairmind before the start
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

const std::string Players_Text = "[COMLEVEL]\r\nLEVEL=2\r\n[KOUSYU]\r\nKOUSYU=1\r\n";

class PlantedBeside : public SettingsPlace, public testing::WithParamInterface<PlantedCase> {
 protected:
  // The folder is theirs: what they put in it is theirs to remove, before the base folder goes.
  ~PlantedBeside() override { OtherUser::Remove(program_); }
};

TEST_P(PlantedBeside, OnlyThePlayersOwnIsUsed) {
  const PlantedCase& c = GetParam();
  if (!OtherUser::Available()) {
    GTEST_SKIP() << "another user's file needs root or a second user (PAIRMIND_OTHER_USER)";
  }
  const fs::path notes = home_ / "notes.txt";
  const fs::path beside = program_ / "pmd.ini";
  Write_Bytes(notes, "my notes\n");
  fs::remove(program_);
  ASSERT_TRUE(OtherUser::Make_Shared_Folder(program_));
  if (c.planted == Planted::OtherUsersFile) {
    ASSERT_TRUE(OtherUser::Make_File(beside, Saved_Text));
  } else if (c.planted == Planted::OtherUsersLink) {
    ASSERT_TRUE(OtherUser::Make_Link(notes, beside));
  } else {
    fs::create_symlink(notes, beside);
  }
  if (c.players != PlayersFolder::None) fs::create_directories(user_);
  if (c.players == PlayersFolder::WithFile) Write_Bytes(user_ / "pmd.ini", Players_Text);

  const std::string path = Init();
  Put_Ini(path, "COMLEVEL", "LEVEL", "5");

  if (c.planted == Planted::PlayersOwnLink) {
    EXPECT_EQ(path, Utf8_Text(beside));
    EXPECT_EQ(Read_Bytes(notes), "my notes\n[COMLEVEL]\nLEVEL=5\n");
    return;
  }
  EXPECT_EQ(path, Utf8_Text(user_ / "pmd.ini"));
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "5");
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), c.players == PlayersFolder::WithFile ? "1" : "0");
  EXPECT_EQ(Read_Bytes(notes), "my notes\n");
  if (c.planted == Planted::OtherUsersLink) {
    // A Save handed their link writes nothing through it.
    Put_Ini(Utf8_Text(beside), "COMLEVEL", "LEVEL", "2");
    EXPECT_EQ(Read_Bytes(notes), "my notes\n");
    EXPECT_TRUE(fs::is_symlink(beside));
  } else {
    EXPECT_EQ(Read_Bytes(beside), Saved_Text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlantedBeside,
    testing::Values(PlantedCase{"OtherUsersFile", Planted::OtherUsersFile, PlayersFolder::None},
                    PlantedCase{"OtherUsersFileAndThePlayersFolder", Planted::OtherUsersFile,
                                PlayersFolder::Empty},
                    PlantedCase{"OtherUsersFileAndThePlayersFile", Planted::OtherUsersFile,
                                PlayersFolder::WithFile},
                    PlantedCase{"OtherUsersLink", Planted::OtherUsersLink, PlayersFolder::None},
                    PlantedCase{"OtherUsersLinkAndThePlayersFile", Planted::OtherUsersLink,
                                PlayersFolder::WithFile},
                    PlantedCase{"PlayersOwnLink", Planted::PlayersOwnLink, PlayersFolder::None}),
    [](const auto& test) { return std::string(test.param.name); });
#endif

// The folders of an installed copy are never the player's, not even root's.
TEST(SystemPrefixes, InstalledFoldersAreNoPlayersOwn) {
  TempFolder folder;
  const std::vector<std::string> prefixes = System_Prefixes();
  EXPECT_TRUE(Players_Own_Folder(folder.Text(), prefixes)) << folder.Text();
  EXPECT_FALSE(Players_Own_Folder(folder.Text(), {folder.Text()}));
  EXPECT_FALSE(Players_Own_Folder(Utf8_Text(folder.Path() / "gone"), prefixes));
  // A root as a prefix would be every folder: it is not taken as one.
  EXPECT_TRUE(Players_Own_Folder(folder.Text(), {Utf8_Text(folder.Path().root_path())}));
#ifndef _WIN32
  for (const char* system : {"/usr/bin", "/usr/games", "/opt", "/usr/local/../bin"}) {
    if (fs::is_directory(system)) {
      EXPECT_FALSE(Players_Own_Folder(system, prefixes)) << system;
    }
  }
#endif
}

#ifndef _WIN32
// An install prefix or a program folder reached through a link (/opt a link to another disk,
// say) is still under the prefix.
TEST(SystemPrefixes, LinkedPrefixOrFolderIsStillUnderThePrefix) {
  TempFolder base;
  const fs::path real = base.Path() / "real";
  const fs::path linked = base.Path() / "opt";
  fs::create_directories(real / "game");
  fs::create_directory_symlink(real, linked);
  EXPECT_TRUE(Players_Own_Folder(Utf8_Text(real / "game"), {Utf8_Text(base.Path() / "other")}));
  EXPECT_FALSE(Players_Own_Folder(Utf8_Text(real / "game"), {Utf8_Text(linked)}));
  EXPECT_FALSE(Players_Own_Folder(Utf8_Text(linked / "game"), {Utf8_Text(real)}));
  EXPECT_FALSE(Players_Own_Folder(Utf8_Text(linked / "game"), {Utf8_Text(linked / "")}));
}
#endif

}  // namespace
