// Saving into a file with a state of its own: read-only, a mode of its own, symbolic links,
// and a value that is already stored.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string Old_Text = "; mine\r\n[COMLEVEL]\r\nLEVEL=4\r\n";
const std::string New_Text = "; mine\r\n[COMLEVEL]\r\nLEVEL=2\r\n";

constexpr fs::perms Read_Only =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// A second name for the file: it still names the same file afterwards only when the file was
// left in place, not replaced by a new one.
class FileState : public testing::Test {
 protected:
  void SetUp() override {
    Write_Bytes(file_, Old_Text);
    fs::create_hard_link(file_, witness_);
  }
  bool Same_File_As_Before() const { return fs::equivalent(file_, witness_); }

  TempFolder folder_;
  const fs::path file_ = folder_.Path() / "pmd.ini";
  const fs::path witness_ = folder_.Path() / "witness";
};

TEST_F(FileState, ReadOnlyFileIsLeftAlone) {
  if (Running_As_Root()) GTEST_SKIP() << "root writes into read-only files";
  fs::permissions(file_, Read_Only);
  const fs::perms before = fs::status(file_).permissions();

  Put_Ini(Utf8_Text(file_), "COMLEVEL", "LEVEL", "2");

  EXPECT_EQ(Read_Bytes(file_), Old_Text);
  EXPECT_EQ(fs::status(file_).permissions(), before);
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_TRUE(Same_File_As_Before());
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"pmd.ini", "witness"}));
}

struct StoredCase {
  const char* name;
  std::string text;
  const char* section;
  const char* key;
  const char* value;
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

const StoredCase Stored_Cases[] = {
    {"SameValue", Old_Text, "COMLEVEL", "LEVEL", "4"},
    {"NamesInOtherLetterCase", "[comlevel]\r\nlevel=4\r\n", "COMLEVEL", "LEVEL", "4"},
    {"BlanksAroundTheEquals", "[COMLEVEL]\nLEVEL = 4\n", "COMLEVEL", "LEVEL", "4"},
    {"EmptyValueStoredEmpty", "[KOUSYU]\nKOUSYU=\n", "KOUSYU", "KOUSYU", ""},
};

class ValueAlreadyStored : public FileState, public testing::WithParamInterface<StoredCase> {};

// Every Save writes both keys, mostly with the values already there: those saves must not
// replace the file (a new file, a new time, and for a link or a read-only file worse).
TEST_P(ValueAlreadyStored, LeavesTheFileAlone) {
  const StoredCase& c = GetParam();
  Write_Bytes(file_, c.text);
  // An hour back, so that any rewrite, even of the same bytes, shows.
  const auto written = fs::last_write_time(file_) - std::chrono::hours(1);
  fs::last_write_time(file_, written);

  Put_Ini(Utf8_Text(file_), c.section, c.key, c.value);

  EXPECT_EQ(Read_Bytes(file_), c.text);
  EXPECT_EQ(fs::last_write_time(file_), written);
  EXPECT_TRUE(Same_File_As_Before());
}

INSTANTIATE_TEST_SUITE_P(Files, ValueAlreadyStored, testing::ValuesIn(Stored_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

// A save keeps the file one file under all its names: it is written in place, and holds exactly
// the new text afterwards, whether the value grew, shrank or kept its length.
struct InPlaceCase {
  const char* name;
  const char* old_value;
  const char* new_value;
};

void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.name; }

class HardLinked : public FileState, public testing::WithParamInterface<InPlaceCase> {};

TEST_P(HardLinked, FileStaysOneFileWithExactlyTheNewText) {
  const InPlaceCase& c = GetParam();
  const std::string head = "; mine\r\n[COMLEVEL]\r\nLEVEL=";
  const std::string tail = "\r\n[KOUSYU]\r\nKOUSYU=1\r\n";
  Write_Bytes(file_, head + c.old_value + tail);
  Put_Ini(Utf8_Text(file_), "COMLEVEL", "LEVEL", c.new_value);
  EXPECT_EQ(Read_Bytes(file_), head + c.new_value + tail);
  EXPECT_EQ(Read_Bytes(witness_), head + c.new_value + tail);
  EXPECT_TRUE(Same_File_As_Before());
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"pmd.ini", "witness"}));
}

INSTANTIATE_TEST_SUITE_P(Values, HardLinked,
                         testing::Values(InPlaceCase{"SameLength", "4", "2"},
                                         InPlaceCase{"Shorter", "12345", "2"},
                                         InPlaceCase{"Longer", "4", "12345"},
                                         InPlaceCase{"Emptied", "4", ""}),
                         [](const auto& test) { return std::string(test.param.name); });

#ifdef _WIN32
// A file held open without its deletion shared (as indexers and virus scanners hold files)
// cannot be replaced: the save writes it in place instead of being lost.
TEST(HeldOpenFile, SaveIsWrittenInPlace) {
  TempFolder folder;
  const fs::path file = folder.Path() / "pmd.ini";
  Write_Bytes(file, Old_Text);
  HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Put_Ini(Utf8_Text(file), "COMLEVEL", "LEVEL", "2");
  CloseHandle(held);
  EXPECT_EQ(Read_Bytes(file), New_Text);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"pmd.ini"});
}
#endif

// Windows has only the read-only attribute (the case above), and its symbolic links need a
// privilege that a player's account does not have.
#ifndef _WIN32
class ModeKept : public FileState, public testing::WithParamInterface<fs::perms> {};

// Without its second name the file is replaced by a new one, which takes the old one's mode,
// special bits included; with it, the file is written in place and keeps its mode anyway.
TEST_P(ModeKept, ReplacedFileHasTheOldMode) {
  fs::remove(witness_);
  fs::permissions(file_, GetParam());
  struct stat before {};
  ASSERT_EQ(stat(file_.c_str(), &before), 0);
  Put_Ini(Utf8_Text(file_), "COMLEVEL", "LEVEL", "2");
  struct stat after {};
  ASSERT_EQ(stat(file_.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "the file was not replaced";
  EXPECT_EQ(Read_Bytes(file_), New_Text);
  EXPECT_EQ(fs::status(file_).permissions(), GetParam());
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"pmd.ini"});
}

TEST_P(ModeKept, FileWrittenInPlaceKeepsItsMode) {
  fs::permissions(file_, GetParam());
  Put_Ini(Utf8_Text(file_), "COMLEVEL", "LEVEL", "2");
  EXPECT_EQ(Read_Bytes(file_), New_Text);
  EXPECT_EQ(fs::status(file_).permissions(), GetParam());
  EXPECT_TRUE(Same_File_As_Before());
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"pmd.ini", "witness"}));
}

// Named by the mode in octal, as chmod writes it: Mode600, Mode660, Mode777, Mode2664.
std::string Mode_Name(const testing::TestParamInfo<fs::perms>& info) {
  std::string name;
  for (unsigned mode = static_cast<unsigned>(info.param); mode > 0 || name.empty(); mode /= 8) {
    name.insert(name.begin(), static_cast<char>('0' + mode % 8));
  }
  return "Mode" + name;
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeKept,
                         testing::Values(fs::perms::owner_read | fs::perms::owner_write,
                                         fs::perms::owner_read | fs::perms::owner_write |
                                             fs::perms::group_read | fs::perms::group_write,
                                         fs::perms::all,
                                         fs::perms::set_gid | fs::perms::owner_read |
                                             fs::perms::owner_write | fs::perms::group_read |
                                             fs::perms::group_write | fs::perms::others_read),
                         Mode_Name);

// A new file gets the mode any new file of the player's gets: what the umask leaves of 0666,
// and the owner's read and write bits whatever the umask, for the next Save to open it. A Save
// under the same umask keeps that mode.
struct UmaskCase {
  const char* name;
  mode_t umask;
  unsigned mode;
};

void PrintTo(const UmaskCase& c, std::ostream* out) { *out << c.name; }

class NewFileMode : public testing::TestWithParam<UmaskCase> {};

TEST_P(NewFileMode, IsWhatTheUmaskLeaves) {
  TempFolder folder;
  const fs::path file = folder.Path() / "pmd.ini";
  const mode_t saved = umask(GetParam().umask);
  Put_Ini(Utf8_Text(file), "COMLEVEL", "LEVEL", "2");
  struct stat made {};
  const int made_found = stat(file.c_str(), &made);
  const bool saved_after = Store_Ini(Utf8_Text(file), "KOUSYU", "KOUSYU", "1");
  const mode_t left = umask(saved);
  // The umask is narrowed only while the file is made.
  EXPECT_EQ(left, GetParam().umask);
  ASSERT_EQ(made_found, 0);
  EXPECT_EQ(made.st_mode & 07777, GetParam().mode);
  EXPECT_TRUE(saved_after);
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, GetParam().mode);
  EXPECT_EQ(Read_Bytes(file), "[COMLEVEL]\r\nLEVEL=2\r\n[KOUSYU]\r\nKOUSYU=1\r\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"pmd.ini"}));
}

INSTANTIATE_TEST_SUITE_P(Umasks, NewFileMode,
                         testing::Values(UmaskCase{"Umask022", 022, 0644},
                                         UmaskCase{"Umask002", 002, 0664},
                                         UmaskCase{"Umask077", 077, 0600},
                                         UmaskCase{"Umask0277", 0277, 0600},
                                         UmaskCase{"Umask0777", 0777, 0600}),
                         [](const auto& test) { return std::string(test.param.name); });

// A file of another user stays theirs, with its mode: root may give the new file to them; an
// ordinary player may not, and writes the file in place instead.
struct OwnerCase {
  const char* name;
  uid_t file_owner;
  uid_t saver;
  unsigned mode;
};

void PrintTo(const OwnerCase& c, std::ostream* out) { *out << c.name; }

constexpr uid_t Root = 0;
constexpr uid_t Nobody = 65534;

const OwnerCase Owner_Cases[] = {
    {"RootSavesAFileOfAnotherUser", Nobody, Root, 0600},
    {"PlayerSavesAFileOfRoot", Root, Nobody, 0666},
};

class FileOwner : public testing::TestWithParam<OwnerCase> {};

TEST_P(FileOwner, KeepsItsOwnerAndMode) {
  const OwnerCase& c = GetParam();
  if (!Running_As_Root()) GTEST_SKIP() << "only root can give a file to another user";
  TempFolder folder;
  // Any player may make files in the folder, as in a shared portable folder.
  fs::permissions(folder.Path(), fs::perms::all);
  const fs::path file = folder.Path() / "pmd.ini";
  Write_Bytes(file, Old_Text);
  ASSERT_EQ(chown(file.c_str(), c.file_owner, c.file_owner), 0);
  fs::permissions(file, static_cast<fs::perms>(c.mode));

  // The save runs in a child process as the saver, so this process stays root.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool as_saver =
        setgroups(0, nullptr) == 0 && setgid(c.saver) == 0 && setuid(c.saver) == 0;
    if (as_saver) Put_Ini(Utf8_Text(file), "COMLEVEL", "LEVEL", "2");
    _exit(as_saver ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the saver could not be " << c.saver;

  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(Read_Bytes(file), New_Text);
  EXPECT_EQ(info.st_uid, c.file_owner);
  EXPECT_EQ(info.st_gid, c.file_owner);
  EXPECT_EQ(info.st_mode & 07777, c.mode);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"pmd.ini"});
}

INSTANTIATE_TEST_SUITE_P(Owners, FileOwner, testing::ValuesIn(Owner_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

struct LinkCase {
  const char* name;
  // Where the link points, relative to its own folder or absolute.
  std::vector<std::string> chain;  // links from pmd.ini on, each pointing at the next
  bool absolute;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

const LinkCase Link_Cases[] = {
    {"RelativeIntoOtherFolder", {"../kept/real.ini"}, false},
    {"AbsoluteIntoOtherFolder", {"kept/real.ini"}, true},
    {"ChainOfTwoLinks", {"../kept/hop.ini", "real.ini"}, false},
};

class SymbolicLink : public testing::TestWithParam<LinkCase> {
 protected:
  TempFolder base_;
  const fs::path program_ = base_.Path() / "program";
  const fs::path kept_ = base_.Path() / "kept";
  const fs::path link_ = program_ / "pmd.ini";
  const fs::path real_ = kept_ / "real.ini";
};

TEST_P(SymbolicLink, LinkStaysAndItsFileIsReplacedInItsOwnFolder) {
  const LinkCase& c = GetParam();
  fs::create_directory(program_);
  fs::create_directory(kept_);
  Write_Bytes(real_, Old_Text);
  const fs::path pointed = c.absolute ? base_.Path() / c.chain[0] : fs::path(c.chain[0]);
  fs::create_symlink(pointed, link_);
  if (c.chain.size() > 1) fs::create_symlink(c.chain[1], kept_ / "hop.ini");

  Put_Ini(Utf8_Text(link_), "COMLEVEL", "LEVEL", "2");

  EXPECT_TRUE(fs::is_symlink(link_));
  EXPECT_EQ(fs::read_symlink(link_), pointed);
  EXPECT_EQ(Read_Bytes(real_), New_Text);
  EXPECT_EQ(Get_Ini(Utf8_Text(link_), "COMLEVEL", "LEVEL"), "2");
  TempFolder::NameSet expected{"real.ini"};
  if (c.chain.size() > 1) expected.insert("hop.ini");
  EXPECT_EQ(TempFolder::Names_In(kept_), expected);
  EXPECT_EQ(TempFolder::Names_In(program_), TempFolder::NameSet{"pmd.ini"});
}

INSTANTIATE_TEST_SUITE_P(Links, SymbolicLink, testing::ValuesIn(Link_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(DanglingLink, FileIsCreatedWhereTheLinkPoints) {
  TempFolder folder;
  const fs::path link = folder.Path() / "pmd.ini";
  fs::create_symlink("real.ini", link);
  EXPECT_EQ(Get_Ini(Utf8_Text(link), "COMLEVEL", "LEVEL"), "");
  Put_Ini(Utf8_Text(link), "COMLEVEL", "LEVEL", "2");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read_Bytes(folder.Path() / "real.ini"), "[COMLEVEL]\r\nLEVEL=2\r\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"pmd.ini", "real.ini"}));
}

TEST(DanglingLink, IntoAMissingFolderChangesNothing) {
  TempFolder folder;
  const fs::path link = folder.Path() / "pmd.ini";
  fs::create_symlink("gone/real.ini", link);
  Put_Ini(Utf8_Text(link), "COMLEVEL", "LEVEL", "2");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "gone/real.ini");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"pmd.ini"});
}

TEST(DanglingLink, LoopOfLinksChangesNothing) {
  TempFolder folder;
  const fs::path link = folder.Path() / "pmd.ini";
  fs::create_symlink("other.ini", link);
  fs::create_symlink("pmd.ini", folder.Path() / "other.ini");
  Put_Ini(Utf8_Text(link), "COMLEVEL", "LEVEL", "2");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "other.ini"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"other.ini", "pmd.ini"}));
}
#endif

}  // namespace
