// Writes that cannot succeed: the old file stays whole and no temporary file is left behind.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include <string>

#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string Old_Text = "; mine\r\n[COMLEVEL]\r\nLEVEL=4\r\n";

// Windows has no file size limit per process to stand in for a full disk.
#ifndef _WIN32
// Makes every file of this process stop growing at a few bytes, as a full disk does; root too.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Past the limit the system sends SIGXFSZ; ignored, the write fails instead.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};
#endif

class PutIniFailure : public testing::Test {
 protected:
  void SetUp() override { Write_Bytes(path_, Old_Text); }

  void ExpectOldFileWhole() {
    EXPECT_EQ(Read_Bytes(path_), Old_Text);
    EXPECT_EQ(Get_Ini(path_, "COMLEVEL", "LEVEL"), "4");
  }

  TempFolder folder_;
  const std::string path_ = folder_.File("pmd.ini");
};

#ifndef _WIN32
TEST_F(PutIniFailure, FullDiskLeavesTheOldFile) {
  {
    FullDisk full;
    Put_Ini(path_, "COMLEVEL", "LEVEL", "2");
  }
  ExpectOldFileWhole();
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"pmd.ini"});
}

TEST_F(PutIniFailure, FullDiskCreatesNoNewFile) {
  fs::remove(path_);
  {
    FullDisk full;
    Put_Ini(path_, "COMLEVEL", "LEVEL", "2");
  }
  EXPECT_TRUE(folder_.Names().empty());
}
#endif

TEST_F(PutIniFailure, TemporaryNameTakenLeavesTheOldFile) {
  // Something not ours stands where the temporary file would go; it must survive too.
  fs::create_directory(path_ + ".tmp");
  Put_Ini(path_, "COMLEVEL", "LEVEL", "2");
  ExpectOldFileWhole();
  EXPECT_TRUE(fs::is_directory(path_ + ".tmp"));
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"pmd.ini", "pmd.ini.tmp"}));
}

TEST_F(PutIniFailure, FolderAtThePathStaysAFolder) {
  fs::remove(path_);
  fs::create_directory(path_);
  Write_Bytes(fs::path(path_) / "inside", "x");
  Put_Ini(path_, "COMLEVEL", "LEVEL", "2");
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_EQ(Read_Bytes(fs::path(path_) / "inside"), "x");
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"pmd.ini"});
}

TEST_F(PutIniFailure, MissingFolderIsNotCreated) {
  Put_Ini(folder_.File("gone/pmd.ini"), "COMLEVEL", "LEVEL", "2");
  EXPECT_FALSE(fs::exists(folder_.Path() / "gone"));
}

// Windows ignores a folder's read-only attribute and has no unreadable files for their owner.
#ifndef _WIN32
TEST_F(PutIniFailure, ReadOnlyFolderKeepsTheOldFile) {
  if (Running_As_Root()) GTEST_SKIP() << "root writes into read-only folders";
  fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  Put_Ini(path_, "COMLEVEL", "LEVEL", "2");
  ExpectOldFileWhole();
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"pmd.ini"});
}

TEST_F(PutIniFailure, UnreadableFileIsNotReplaced) {
  if (Running_As_Root()) GTEST_SKIP() << "root reads files without read permission";
  fs::permissions(path_, fs::perms::owner_write);
  Put_Ini(path_, "COMLEVEL", "LEVEL", "2");
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  ExpectOldFileWhole();
}

TEST(InitIniReadOnly, FirstRunInReadOnlyFolderCreatesNothing) {
  if (Running_As_Root()) GTEST_SKIP() << "root writes into read-only folders";
  TempFolder folder;
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string path = Init_Ini(folder.Text(), Regular_File_Test);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "");
  EXPECT_EQ(Get_Ini(path, "KOUSYU", "KOUSYU"), "");
}
#endif

}  // namespace
