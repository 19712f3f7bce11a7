// Writes that cannot succeed: the old file stays whole and no temporary file is left behind.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include <algorithm>
#include <fstream>
#include <string>

#include "settings/in_place_write.h"
#include "settings/ini_file.h"
#include "settings/init_ini.h"
#include "settings/new_file.h"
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

// A file with a second name is written in place: a full disk leaves it whole, be the new text
// as long as the old or longer, and the write fails, so that the Save is not told as done. The
// limit lies within the old length, so that even a change of one digit in place cannot be written.
class FullDiskInPlace : public PutIniFailure, public testing::WithParamInterface<const char*> {};

TEST_P(FullDiskInPlace, LeavesTheOldFileWhole) {
  const fs::path second = folder_.Path() / "second";
  fs::create_hard_link(path_, second);
  {
    FullDisk full;
    EXPECT_FALSE(Store_Ini(path_, "COMLEVEL", "LEVEL", GetParam()));
  }
  ExpectOldFileWhole();
  EXPECT_EQ(Read_Bytes(second), Old_Text);
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"pmd.ini", "second"}));
}

INSTANTIATE_TEST_SUITE_P(Values, FullDiskInPlace, testing::Values("2", "12345"),
                         [](const auto& test) { return "Level" + std::string(test.param); });

TEST_F(PutIniFailure, FullDiskCreatesNoNewFile) {
  fs::remove(path_);
  {
    FullDisk full;
    Put_Ini(path_, "COMLEVEL", "LEVEL", "2");
  }
  EXPECT_TRUE(folder_.Names().empty());
}
#endif

// A write in place that stops part way through the bytes beyond the old end (the disk filled up
// after the file had grown by a few bytes) leaves the old file whole, whatever else the new text
// changes.
struct GrowthCase {
  const char* name;
  std::string text;     // the new text, longer than the old one
  std::size_t written;  // bytes beyond the old end written before the write fails
};

void PrintTo(const GrowthCase& c, std::ostream* out) { *out << c.name; }

const GrowthCase Growth_Cases[] = {
    {"LongerValueNothingWritten", "; mine\r\n[COMLEVEL]\r\nLEVEL=12345\r\n", 0},
    {"LongerValueOneByteWritten", "; mine\r\n[COMLEVEL]\r\nLEVEL=12345\r\n", 1},
    {"LongerValueAllButOneWritten", "; mine\r\n[COMLEVEL]\r\nLEVEL=12345\r\n", 3},
    {"NewSectionHalfWritten", Old_Text + "[KOUSYU]\r\nKOUSYU=1\r\n", 10},
};

class InPlaceGrowthFails : public PutIniFailure, public testing::WithParamInterface<GrowthCase> {};

TEST_P(InPlaceGrowthFails, LeavesTheOldFileWhole) {
  const GrowthCase& c = GetParam();
  ASSERT_GT(c.text.size(), Old_Text.size() + c.written);
  int writes_beyond = 0;
  const auto Filling_Disk = [&](std::fstream& file, std::uintmax_t at, std::string_view bytes) {
    file.seekp(static_cast<std::streamoff>(at));
    if (at + bytes.size() <= Old_Text.size()) {
      file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      file.flush();
      return !file.fail();
    }
    // The part within the old length goes, then the given bytes beyond it, then the disk is full.
    ++writes_beyond;
    const std::size_t kept = std::max<std::uintmax_t>(at, Old_Text.size()) - at + c.written;
    file.write(bytes.data(), static_cast<std::streamsize>(std::min(kept, bytes.size())));
    file.flush();
    return false;
  };
  EXPECT_FALSE(Write_In_Place(path_, c.text, Filling_Disk));
  EXPECT_EQ(writes_beyond, 1);
  ExpectOldFileWhole();
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"pmd.ini"});
}

INSTANTIATE_TEST_SUITE_P(Points, InPlaceGrowthFails, testing::ValuesIn(Growth_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

// A write in place whose changed bytes within the old length cannot be written (an I/O error)
// fails, whatever the new length: a Save that changed nothing is never told as done. The bytes
// beyond the old end, already written, go again.
struct InnerFailureCase {
  const char* name;
  std::string text;
};

void PrintTo(const InnerFailureCase& c, std::ostream* out) { *out << c.name; }

const InnerFailureCase Inner_Failure_Cases[] = {
    {"SameLength", "; mine\r\n[COMLEVEL]\r\nLEVEL=2\r\n"},
    {"Shorter", "; mine\r\n[COMLEVEL]\r\nLEVEL=\r\n"},
    {"Longer", "; mine\r\n[COMLEVEL]\r\nLEVEL=12345\r\n"},
};

class InPlaceChangeFails : public PutIniFailure,
                           public testing::WithParamInterface<InnerFailureCase> {};

TEST_P(InPlaceChangeFails, FailsAndLeavesTheOldFileWhole) {
  int inner_writes = 0;
  const auto Failing_Within = [&](std::fstream& file, std::uintmax_t at, std::string_view bytes) {
    if (at < Old_Text.size()) {
      ++inner_writes;
      return false;
    }
    file.seekp(static_cast<std::streamoff>(at));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    return !file.fail();
  };
  EXPECT_FALSE(Write_In_Place(path_, GetParam().text, Failing_Within));
  EXPECT_EQ(inner_writes, 1);
  ExpectOldFileWhole();
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"pmd.ini"});
}

INSTANTIATE_TEST_SUITE_P(Texts, InPlaceChangeFails, testing::ValuesIn(Inner_Failure_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

// What someone else may have put at the very name that a save tries first for its new file: the
// save goes through under another name, and the thing stays as it was, as does anything it
// points to.
struct PlantedCase {
  const char* name;
  enum Kind { Folder, File, Link } kind;
  bool victim_made;  // the file a link points to exists (mode 0600, text of its own)
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

const PlantedCase Planted_Cases[] = {
    {"Folder", PlantedCase::Folder, false},
    {"File", PlantedCase::File, false},
#ifndef _WIN32
    // Windows lets only privileged accounts make symbolic links.
    {"LinkToAnotherFile", PlantedCase::Link, true},
    {"LinkToWhereAFileWouldBeMade", PlantedCase::Link, false},
#endif
};

class PlantedTemporary : public PutIniFailure, public testing::WithParamInterface<PlantedCase> {
 protected:
  // The save's first name is the planted one; its next ones are fresh.
  void SetUp() override {
    PutIniFailure::SetUp();
    NewFile::Set_Name_Source([this] {
      return names_given_++ == 0 ? "planted" : "fresh" + std::to_string(names_given_);
    });
  }
  void TearDown() override { NewFile::Set_Name_Source({}); }

  int names_given_ = 0;
  const std::string planted_ = path_ + ".planted.tmp";
  const fs::path victim_ = folder_.Path() / "victim";
};

TEST_P(PlantedTemporary, IsNeitherFollowedNorInTheWay) {
  const PlantedCase& c = GetParam();
  const std::string secret = "secret\n";
  constexpr fs::perms Private = fs::perms::owner_read | fs::perms::owner_write;
  if (c.victim_made) {
    Write_Bytes(victim_, secret);
    fs::permissions(victim_, Private);
  }
  switch (c.kind) {
    case PlantedCase::Folder:
      fs::create_directory(planted_);
      break;
    case PlantedCase::File:
      Write_Bytes(planted_, secret);
      break;
    case PlantedCase::Link:
      fs::create_symlink(victim_, planted_);
      break;
  }

  Put_Ini(path_, "COMLEVEL", "LEVEL", "2");

  EXPECT_GE(names_given_, 2) << "the save never tried the planted name";
  EXPECT_EQ(Read_Bytes(path_), "; mine\r\n[COMLEVEL]\r\nLEVEL=2\r\n");
  EXPECT_FALSE(fs::is_symlink(path_));
  EXPECT_EQ(fs::is_symlink(fs::symlink_status(planted_)), c.kind == PlantedCase::Link);
  EXPECT_EQ(fs::is_directory(fs::symlink_status(planted_)), c.kind == PlantedCase::Folder);
  if (c.kind == PlantedCase::File) {
    EXPECT_EQ(Read_Bytes(planted_), secret);
  }
  TempFolder::NameSet names{"pmd.ini", "pmd.ini.planted.tmp"};
  if (c.victim_made) {
    names.insert("victim");
    EXPECT_EQ(Read_Bytes(victim_), secret);
    EXPECT_EQ(fs::status(victim_).permissions(), Private);
  }
  EXPECT_EQ(folder_.Names(), names);
}

INSTANTIATE_TEST_SUITE_P(Things, PlantedTemporary, testing::ValuesIn(Planted_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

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
// A writable file in a folder that the player cannot write (or a link into one) is written in
// place; a full disk then still leaves the old file whole.
TEST_F(PutIniFailure, ReadOnlyFolderWritesTheFileInPlace) {
  if (Running_As_Root()) GTEST_SKIP() << "root writes into read-only folders";
  fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    FullDisk full;
    Put_Ini(path_, "COMLEVEL", "LEVEL", "12345");
  }
  ExpectOldFileWhole();
  Put_Ini(path_, "COMLEVEL", "LEVEL", "2");
  EXPECT_EQ(Read_Bytes(path_), "; mine\r\n[COMLEVEL]\r\nLEVEL=2\r\n");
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
