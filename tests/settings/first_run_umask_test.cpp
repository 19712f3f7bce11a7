// The first run's settings file and the folders made for it under any umask, in each place the
// file may be made, and a Save after: the player can always read and write them, and under an
// ordinary umask they keep the modes it gives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string First_Run_Text = "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n";

struct UmaskCase {
  const char* name;
  bool beside;  // the program's folder is the player's own; otherwise under a system prefix
  mode_t umask;
  mode_t folder_mode;  // of each folder made for the player's file
  mode_t file_mode;
};

void PrintTo(const UmaskCase& c, std::ostream* out) { *out << c.name; }

mode_t Mode_Of(const fs::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class FirstRunUmask : public testing::TestWithParam<UmaskCase> {
 protected:
  FirstRunUmask() {
    fs::create_directory(program_);
    fs::create_directory(home_);
  }
  TempFolder base_;
  const fs::path program_ = base_.Path() / "program";
  const fs::path home_ = base_.Path() / "home";
  const fs::path user_ = home_ / ".config" / "pairmind";
};

TEST_P(FirstRunUmask, FileAndFoldersAreThePlayersToWrite) {
  const UmaskCase& c = GetParam();
  const std::vector<std::string> prefixes{c.beside ? Utf8_Text(base_.Path() / "elsewhere")
                                                   : base_.Text()};
  const fs::path expected = (c.beside ? program_ : user_) / "pmd.ini";

  const mode_t saved = umask(c.umask);
  const std::string path =
      Init_Ini(Utf8_Text(program_), Regular_File_Test, Utf8_Text(user_), prefixes);
  const std::string first_text = Read_Bytes(expected);
  const mode_t first_mode = Mode_Of(expected);
  // A Save of the same start, under the same umask.
  Put_Ini(path, "COMLEVEL", "LEVEL", "5");
  const mode_t left = umask(saved);

  // The umask is narrowed only while a file or folder is made.
  EXPECT_EQ(left, c.umask);
  EXPECT_EQ(path, Utf8_Text(expected));
  EXPECT_EQ(first_text, First_Run_Text);
  EXPECT_EQ(first_mode, c.file_mode);
  if (!c.beside) {
    EXPECT_EQ(Mode_Of(home_ / ".config"), c.folder_mode);
    EXPECT_EQ(Mode_Of(user_), c.folder_mode);
  }
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "5") << "the Save was lost";
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "0");
  EXPECT_EQ(Mode_Of(expected), c.file_mode);
  EXPECT_EQ(TempFolder::Names_In(expected.parent_path()), TempFolder::NameSet{"pmd.ini"});
  // The next start, under the umask of the Save or another, finds that file.
  EXPECT_EQ(Init_Ini(Utf8_Text(program_), Regular_File_Test, Utf8_Text(user_), prefixes), path);
}

INSTANTIATE_TEST_SUITE_P(Places, FirstRunUmask,
                         testing::Values(UmaskCase{"BesideUmask022", true, 022, 0, 0644},
                                         UmaskCase{"BesideUmask077", true, 077, 0, 0600},
                                         UmaskCase{"BesideUmask0277", true, 0277, 0, 0600},
                                         UmaskCase{"PlayersFolderUmask022", false, 022, 0755, 0644},
                                         UmaskCase{"PlayersFolderUmask002", false, 002, 0775, 0664},
                                         UmaskCase{"PlayersFolderUmask077", false, 077, 0700, 0600},
                                         UmaskCase{"PlayersFolderUmask0277", false, 0277, 0700,
                                                   0600}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
