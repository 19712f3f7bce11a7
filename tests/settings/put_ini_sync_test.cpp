// A save puts its new file on the disk before the file takes the old one's name, and the folder's
// new entry after it, so a crash of the system leaves the old file or the whole new one; a
// rename that fails leaves the save to a write in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "tests/settings/recorded_calls.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string Old_Text = "; mine\r\n[COMLEVEL]\r\nLEVEL=4\r\n";
const std::string New_Text = "; mine\r\n[COMLEVEL]\r\nLEVEL=2\r\n";

class PutIniSync : public testing::TestWithParam<bool> {
 protected:
  TempFolder folder_;
  // As the system names it, links resolved: the names the calls were made with.
  const fs::path real_folder_ = fs::canonical(folder_.Path());
  const fs::path file_ = real_folder_ / "pmd.ini";
};

TEST_P(PutIniSync, FileIsSyncedBeforeTheRenameAndTheFolderAfter) {
  const bool existing = GetParam();
  if (existing) Write_Bytes(file_, Old_Text);
  std::vector<std::string> calls;
  {
    RecordedCalls recorded;
    Put_Ini(Utf8_Text(file_), "COMLEVEL", "LEVEL", "2");
    calls = recorded.calls;
  }
  EXPECT_EQ(Read_Bytes(file_), existing ? New_Text : "[COMLEVEL]\r\nLEVEL=2\r\n");
  ASSERT_EQ(calls.size(), 3u) << testing::PrintToString(calls);
  const std::string rename_prefix = "rename ";
  const std::string rename_suffix = " " + file_.string();
  ASSERT_EQ(calls[1].rfind(rename_prefix, 0), 0u) << calls[1];
  ASSERT_GT(calls[1].size(), rename_prefix.size() + rename_suffix.size());
  ASSERT_EQ(calls[1].substr(calls[1].size() - rename_suffix.size()), rename_suffix) << calls[1];
  const std::string temporary = calls[1].substr(
      rename_prefix.size(), calls[1].size() - rename_prefix.size() - rename_suffix.size());
  EXPECT_EQ(fs::path(temporary).parent_path(), real_folder_);
  EXPECT_EQ(calls[0], "fsync " + temporary) << "the new file was not on the disk before the rename";
  EXPECT_EQ(calls[2], "fsync " + real_folder_.string()) << "the folder was not synced after it";
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"pmd.ini"});
}

INSTANTIATE_TEST_SUITE_P(Files, PutIniSync, testing::Bool(),
                         [](const auto& test) { return test.param ? "Existing" : "New"; });

// A file that cannot be replaced (on Windows, one held open without sharing its deletion, as
// indexers and virus scanners hold files) is written in place; no new file is left behind.
TEST(PutIniRenameFails, FileIsWrittenInPlace) {
  TempFolder folder;
  const fs::path file = folder.Path() / "pmd.ini";
  Write_Bytes(file, Old_Text);
  std::vector<std::string> calls;
  {
    RecordedCalls recorded;
    recorded.fail_renames = true;
    Put_Ini(Utf8_Text(file), "COMLEVEL", "LEVEL", "2");
    calls = recorded.calls;
  }
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(Read_Bytes(file), New_Text);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"pmd.ini"});
}

}  // namespace
