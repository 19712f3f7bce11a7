// The settings file on the file system's own terms: the letter case of its name, line ends, a
// file open elsewhere, folders named outside the ANSI code page, drive roots. Run on Linux and
// under Windows.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <fstream>
#include <iterator>
#include <string>

#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "tests/support/temp_folder.h"

namespace {

#ifdef _WIN32
constexpr bool On_Windows = true;
#else
constexpr bool On_Windows = false;
#endif

const std::string First_Run_Text = "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n";

TEST(FileSystem, FileNamedInOtherLetterCase) {
  // Windows finds "PMD.INI" for "pmd.ini" and keeps it; Linux tells the two names apart.
  TempFolder folder;
  const std::string saved = "[COMLEVEL]\r\nLEVEL=5\r\n[KOUSYU]\r\nKOUSYU=1\r\n";
  Write_Bytes(folder.Path() / "PMD.INI", saved);

  const std::string path = Init_Ini(folder.Text(), Regular_File_Test);

  EXPECT_EQ(Read_Bytes(folder.Path() / "PMD.INI"), saved);
  if (On_Windows) {
    EXPECT_EQ(folder.Names(), std::set<std::string>{"PMD.INI"});
    EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "5");
  } else {
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"PMD.INI", "pmd.ini"}));
    EXPECT_EQ(Read_Bytes(folder.Path() / "pmd.ini"), First_Run_Text);
  }
  // A save replaces the one file that the name finds and leaves no second one.
  Put_Ini(path, "COMLEVEL", "LEVEL", "2");
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "2");
  EXPECT_EQ(folder.Names().size(), On_Windows ? 1u : 2u);
}

TEST(FileSystem, CrLfFileKeepsItsLineEndsByteForByte) {
  // Written and read as bytes: no line end is translated, none doubled, on either system.
  TempFolder folder;
  const std::string path = folder.File("pmd.ini");
  Write_Bytes(path, "; by Notepad\r\n[COMLEVEL]\r\nLEVEL=3\r\n\r\n[KOUSYU]\r\nKOUSYU=0");
  Put_Ini(path, "COMLEVEL", "LEVEL", "4");
  Put_Ini(path, "KOUSYU", "KOUSYU", "1");
  Put_Ini(path, "EXTRA", "KEY", "x");
  EXPECT_EQ(
      Read_Bytes(path),
      "; by Notepad\r\n[COMLEVEL]\r\nLEVEL=4\r\n\r\n[KOUSYU]\r\nKOUSYU=1\r\n[EXTRA]\r\nKEY=x\r\n");
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "4");
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "1");
}

TEST(FileSystem, FileHeldOpenByAnotherProgram) {
  // Windows refuses to replace a file that is open elsewhere without its deletion shared (an
  // editor, a virus scanner): the save writes it in place, so the reader reads the new bytes,
  // and no temporary file is left. Linux replaces it and the reader keeps the old bytes.
  TempFolder folder;
  const std::string path = folder.File("pmd.ini");
  const std::string saved = "[COMLEVEL]\r\nLEVEL=4\r\n";
  Write_Bytes(path, saved);
  {
    std::ifstream held(Utf8_Path(path), std::ios::binary);
    ASSERT_TRUE(held.is_open());
    Put_Ini(path, "COMLEVEL", "LEVEL", "2");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(held), {}),
              On_Windows ? "[COMLEVEL]\r\nLEVEL=2\r\n" : saved);
  }
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "2");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"pmd.ini"});
}

struct FolderName {
  const char* name;
  const char8_t* folder;  // below a fresh temporary folder
};

void PrintTo(const FolderName& c, std::ostream* out) { *out << c.name; }

// Names that an ANSI code page spells wrongly or not at all: Japanese on a Western system, a
// Western letter on a Japanese one, and a character beyond 16 bits (two UTF-16 units).
const FolderName Folder_Names[] = {
    {"Japanese", u8"ゲーム/トランプ 神経衰弱"},
    {"Accented", u8"Spiele für Anfänger"},
    {"BeyondSixteenBits", u8"cards 🂡"},
};

class FolderNames : public testing::TestWithParam<FolderName> {};

TEST_P(FolderNames, SettingsLiveInThatFolder) {
  TempFolder base;
  const fs::path folder = base.Path() / fs::path(GetParam().folder);
  fs::create_directories(folder);
  const std::string text = Utf8_Text(folder);

  const std::string path = Init_Ini(text, Regular_File_Test);
  Put_Ini(path, "COMLEVEL", "LEVEL", "5");

  EXPECT_EQ(Utf8_Path(path), folder / "pmd.ini");
  EXPECT_EQ(Read_Bytes(folder / "pmd.ini"), "[COMLEVEL]\r\nLEVEL=5\r\n[KOUSYU]\r\nKOUSYU=0\r\n");
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "5");
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "0");
  // Nothing landed in a folder of a garbled name beside it.
  EXPECT_EQ(base.Names(), std::set<std::string>{Utf8_Text(*fs::path(GetParam().folder).begin())});
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(Utf8_Text(entry.path().filename()));
  }
  EXPECT_EQ(names, std::set<std::string>{"pmd.ini"});
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderNames, testing::ValuesIn(Folder_Names),
                         [](const auto& test) { return std::string(test.param.name); });

#ifdef _WIN32
// The root of a drive that holds nothing but what the test puts there: the scratch drive named
// by PAIRMIND_SCRATCH_DRIVE (scripts/test-windows maps one in its Wine prefix, where
// DefineDosDevice has no effect on file names), else a letter defined for a temporary folder,
// as the subst command does on Windows.
class ScratchDrive {
 public:
  ScratchDrive() {
    if (const wchar_t* named = _wgetenv(L"PAIRMIND_SCRATCH_DRIVE"); named && *named) {
      root_ = fs::path(std::wstring(named) + L"\\");
      return;
    }
    for (wchar_t letter = L'Z'; letter >= L'D'; --letter) {
      const std::wstring drive{letter, L':'};
      if (GetDriveTypeW((drive + L"\\").c_str()) != DRIVE_NO_ROOT_DIR) continue;
      if (DefineDosDeviceW(0, drive.c_str(), folder_.Path().c_str())) {
        defined_ = drive;
        root_ = fs::path(drive + L"\\");
        return;
      }
    }
  }
  ScratchDrive(const ScratchDrive&) = delete;
  ScratchDrive& operator=(const ScratchDrive&) = delete;
  ~ScratchDrive() {
    std::error_code ignored;
    if (!root_.empty()) fs::remove(root_ / "pmd.ini", ignored);
    if (!defined_.empty()) DefineDosDeviceW(DDD_REMOVE_DEFINITION, defined_.c_str(), nullptr);
  }
  // "X:\\", or empty when no drive could be had.
  const fs::path& root() const { return root_; }

 private:
  TempFolder folder_;
  std::wstring defined_;
  fs::path root_;
};

TEST(FileSystem, ProgramInADriveRoot) {
  const ScratchDrive drive;
  ASSERT_FALSE(drive.root().empty()) << "no drive letter to be had";
  ASSERT_FALSE(fs::exists(drive.root() / "pmd.ini")) << "the scratch drive is not empty";

  const std::string path = Init_Ini(Utf8_Text(drive.root()), Regular_File_Test);

  EXPECT_EQ(path, Utf8_Text(drive.root()) + "pmd.ini");
  EXPECT_EQ(path.find("\\\\"), std::string::npos);
  EXPECT_EQ(Read_Bytes(drive.root() / "pmd.ini"), First_Run_Text);
  Put_Ini(path, "KOUSYU", "KOUSYU", "1");
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "1");
  EXPECT_FALSE(fs::exists(drive.root() / "pmd.ini.tmp"));
}
#endif

}  // namespace
