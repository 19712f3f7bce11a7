// The settings file's path, its first-run values, and starts that find it already there.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "tests/support/temp_folder.h"

namespace {

// CR LF on Linux as well as on Windows, which is why the tests compare raw bytes with it.
const std::string First_Run_Text = "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n";

TEST(InitIni, FirstRunInEmptyFolderWritesLevelThenSide) {
  TempFolder folder;
  const std::string path = Init_Ini(folder.Text(), Regular_File_Test);
  EXPECT_EQ(path, folder.File("pmd.ini"));
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "0");
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "3");
  // Only the bytes show the order of the two sections; the two reads above would succeed with
  // either order.
  EXPECT_EQ(Read_Bytes(path), First_Run_Text);
  // The name set also catches a temporary file left behind by the writing.
  EXPECT_EQ(folder.Names(), std::set<std::string>{"pmd.ini"});
}

TEST(InitIni, SavedSettingsAreReadAtTheNextStart) {
  TempFolder folder;
  const std::string path = Init_Ini(folder.Text(), Regular_File_Test);
  Put_Ini(path, "COMLEVEL", "LEVEL", "2");
  Put_Ini(path, "KOUSYU", "KOUSYU", "1");
  // The second start must find the file, give the same path and leave the saved values alone;
  // writing the first-run values again would bring back 3 and 0.
  EXPECT_EQ(Init_Ini(folder.Text(), Regular_File_Test), path);
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "1");
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "2");
  // The full text shows that each save replaced its value in place: no section or key was added a
  // second time.
  EXPECT_EQ(Read_Bytes(path), "[COMLEVEL]\r\nLEVEL=2\r\n[KOUSYU]\r\nKOUSYU=1\r\n");
}

// A file that is already there at start-up, and the two values read from it afterwards; an empty
// text means that the start did not fill the gap.
struct PresentCase {
  const char* name;
  std::string content;
  const char* level;  // as read afterwards
  const char* side;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const PresentCase& c, std::ostream* out) { *out << c.name; }

// Being there is what counts, not being complete: LacksTheLevel still reads "" for the level, not
// the first-run "3", and even a file of no bytes is left as it is.
const PresentCase Present_Cases[] = {
    {"OtherValues", "[COMLEVEL]\r\nLEVEL=5\r\n[KOUSYU]\r\nKOUSYU=1\r\n", "5", "1"},
    {"LacksTheLevel", "[KOUSYU]\nKOUSYU=1\n", "", "1"},
    {"LacksTheSide", "[COMLEVEL]\nLEVEL=5\n", "5", ""},
    {"EmptyValue", "[COMLEVEL]\nLEVEL=\n[KOUSYU]\nKOUSYU=1\n", "", "1"},
    {"Empty", "", "", ""},
};

class InitIniPresent : public testing::TestWithParam<PresentCase> {};

TEST_P(InitIniPresent, SecondStartWritesNothing) {
  const PresentCase& c = GetParam();
  TempFolder folder;
  const fs::path file = folder.Path() / "pmd.ini";
  Write_Bytes(file, c.content);
  // An hour back, so that any rewrite, even of the same bytes, shows.
  const auto written = fs::last_write_time(file) - std::chrono::hours(1);
  // The new time comes from the file's own stamp less a whole hour, so it suits the precision of
  // the file system and should read back unchanged for the comparison below.
  fs::last_write_time(file, written);

  const std::string path = Init_Ini(folder.Text(), Regular_File_Test);

  EXPECT_EQ(Read_Bytes(file), c.content);
  EXPECT_EQ(fs::last_write_time(file), written);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"pmd.ini"});
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), c.level);
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), c.side);
}

INSTANTIATE_TEST_SUITE_P(Files, InitIniPresent, testing::ValuesIn(Present_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(InitIni, FileInOtherLetterCaseCountsAsPresent) {
  // On a file system that ignores letter case the platform finds "PMD.INI" for "pmd.ini".
  TempFolder folder;
  Write_Bytes(folder.Path() / "PMD.INI", "[COMLEVEL]\r\nLEVEL=5\r\n");
  // Acts as such a file system on any machine: it says yes to the lower-case name in this folder
  // as long as the upper-case file exists. A question about any other path gets no.
  const auto Case_Blind_Test = [&](const std::string& path) {
    return fs::path(path) == folder.Path() / "pmd.ini" &&
           fs::is_regular_file(folder.Path() / "PMD.INI");
  };
  Init_Ini(folder.Text(), Case_Blind_Test);
  EXPECT_EQ(Read_Bytes(folder.Path() / "PMD.INI"), "[COMLEVEL]\r\nLEVEL=5\r\n");
  // If Init_Ini looked for the file by itself instead of trusting the given test, a "pmd.ini"
  // would appear beside it on Linux.
  EXPECT_EQ(folder.Names(), std::set<std::string>{"PMD.INI"});
}

struct PathCase {
  const char* name;
  // Used as text only; it need not exist on the machine that runs the test.
  const char* folder;
  const char* posix;    // the path on Linux
  const char* windows;  // the path on Windows, whose own separator is '\\'
};

// A folder that already ends in a slash or backslash gets no further separator, on either system:
// "C:\\" gives "C:\\pmd.ini" on Linux too. Otherwise the system's own one is added, so
// "/opt/pairmind" becomes "/opt/pairmind\\pmd.ini" on Windows.
const PathCase Path_Cases[] = {
    {"Root", "/", "/pmd.ini", "/pmd.ini"},
    {"DriveRootBackslash", "C:\\", "C:\\pmd.ini", "C:\\pmd.ini"},
    {"DriveRootSlash", "C:/", "C:/pmd.ini", "C:/pmd.ini"},
    {"DriveFolder", "D:\\Games\\Cards", "D:\\Games\\Cards/pmd.ini", "D:\\Games\\Cards\\pmd.ini"},
    {"ShareFolder", "\\\\server\\games", "\\\\server\\games/pmd.ini", "\\\\server\\games\\pmd.ini"},
    {"Folder", "/opt/pairmind", "/opt/pairmind/pmd.ini", "/opt/pairmind\\pmd.ini"},
};

#ifdef _WIN32
constexpr bool On_Windows = true;
#else
constexpr bool On_Windows = false;
#endif

class IniPathCases : public testing::TestWithParam<PathCase> {};

TEST_P(IniPathCases, OneSeparatorBeforeTheName) {
  const PathCase& c = GetParam();
  // Both columns are compiled everywhere and the choice is made here, so a case cannot be missing
  // on one system.
  const std::string expected = On_Windows ? c.windows : c.posix;
  EXPECT_EQ(Ini_Path(c.folder), expected);
  // Init_Ini tests and returns that same path; the file "is there", so nothing is written.
  std::string tested;
  // Answering yes keeps Init_Ini from writing into folders such as "/" or a drive root, and the
  // noted path shows which file it asked about.
  const auto Present = [&](const std::string& path) {
    tested = path;
    return true;
  };
  EXPECT_EQ(Init_Ini(c.folder, Present), expected);
  EXPECT_EQ(tested, expected);
}

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Folders, IniPathCases, testing::ValuesIn(Path_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
