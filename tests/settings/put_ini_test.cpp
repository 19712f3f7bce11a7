// Writing one value into the settings file: in place, new keys and sections, every other line kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks the settings writer on whole files, byte for byte. Each row of a table gives the file's
// bytes before, one section, key and value to store, and the bytes expected after; a parameterized
// test plays the row in a folder of its own, then reads the value back through the reader. Two
// single tests cover what a table shows poorly: a file of arbitrary bytes, and a value longer than
// the reader returns.
struct WriteCase {
  const char* name;
  std::optional<std::string> before;  // nothing: no file yet
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

// Added lines take the file's first line end, or CR LF when it has none. The exception is
// LoneCrBeforeAnEmptyLine: a lone CR put before the empty line's LF would fuse with it into one
// line end and swallow that line, so CR LF is expected. A new key goes right after its section's
// last entry, ahead of blank lines and comments: LEVEL=2 lands between OTHER=1 and the empty line.
const WriteCase Write_Cases[] = {
    {"CreatesTheFile", std::nullopt, "COMLEVEL", "LEVEL", "2", "[COMLEVEL]\r\nLEVEL=2\r\n"},
    {"FillsAnEmptyFile", "", "KOUSYU", "KOUSYU", "1", "[KOUSYU]\r\nKOUSYU=1\r\n"},
    {"ReplacesInPlaceKeepingTheRest",
     "; Pairmind\n[COMLEVEL]\n; 1 to 5\nLEVEL=3\nOTHER=x\n\n[KOUSYU]\nKOUSYU=0\n", "COMLEVEL",
     "LEVEL", "2", "; Pairmind\n[COMLEVEL]\n; 1 to 5\nLEVEL=2\nOTHER=x\n\n[KOUSYU]\nKOUSYU=0\n"},
    {"ReplacesKeepingCrLf", "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=0\r\n", "KOUSYU", "KOUSYU",
     "1", "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=1\r\n"},
    {"ReplacesKeepingSpellingAndBlanks", "[ComLevel]\nlevel = 3  \n", "COMLEVEL", "LEVEL", "5",
     "[ComLevel]\nlevel = 5\n"},
    {"ReplacesWithoutFinalNewline", "[KOUSYU]\nKOUSYU=0", "KOUSYU", "KOUSYU", "1",
     "[KOUSYU]\nKOUSYU=1"},
    {"StoresAnEmptyValue", "[COMLEVEL]\nLEVEL=3\n", "COMLEVEL", "LEVEL", "",
     "[COMLEVEL]\nLEVEL=\n"},
    {"AddsKeyAtEndOfItsSection", "[COMLEVEL]\nOTHER=1\n\n; side\n[KOUSYU]\nKOUSYU=0\n", "COMLEVEL",
     "LEVEL", "2", "[COMLEVEL]\nOTHER=1\nLEVEL=2\n\n; side\n[KOUSYU]\nKOUSYU=0\n"},
    {"AddsKeyToEmptySection", "[COMLEVEL]\n[KOUSYU]\nKOUSYU=0\n", "COMLEVEL", "LEVEL", "2",
     "[COMLEVEL]\nLEVEL=2\n[KOUSYU]\nKOUSYU=0\n"},
    {"CommentedKeyStays", "[COMLEVEL]\n;LEVEL=9\n", "COMLEVEL", "LEVEL", "2",
     "[COMLEVEL]\nLEVEL=2\n;LEVEL=9\n"},
    {"AppendsSectionKeepingLf", "[COMLEVEL]\nLEVEL=3\n", "KOUSYU", "KOUSYU", "1",
     "[COMLEVEL]\nLEVEL=3\n[KOUSYU]\nKOUSYU=1\n"},
    {"AppendsAfterMissingFinalNewline", "[COMLEVEL]\r\nLEVEL=3", "KOUSYU", "KOUSYU", "1",
     "[COMLEVEL]\r\nLEVEL=3\r\n[KOUSYU]\r\nKOUSYU=1\r\n"},
    {"KeepsALoneCrEndingTheLastLine", "[COMLEVEL]\nLEVEL=3\nNOTE=x\r", "KOUSYU", "KOUSYU", "1",
     "[COMLEVEL]\nLEVEL=3\nNOTE=x\r[KOUSYU]\nKOUSYU=1\n"},
    // Written where the Windows profile functions read and write.
    {"AddsKeyToTheFirstSectionOfItsName",
     "[COMLEVEL]\nOTHER=1\n[KOUSYU]\nKOUSYU=0\n[COMLEVEL]\nLEVEL=5\n", "COMLEVEL", "LEVEL", "2",
     "[COMLEVEL]\nOTHER=1\nLEVEL=2\n[KOUSYU]\nKOUSYU=0\n[COMLEVEL]\nLEVEL=5\n"},
    {"ReplacesTheKeyOfTheFirstSection", "[COMLEVEL]\nLEVEL=4\n[COMLEVEL]\nLEVEL=5\n", "COMLEVEL",
     "LEVEL", "2", "[COMLEVEL]\nLEVEL=2\n[COMLEVEL]\nLEVEL=5\n"},
    {"GivesAKeyWithoutEqualsItsValue", "[COMLEVEL]\n LEVEL \nLEVEL=4\n", "COMLEVEL", "LEVEL", "2",
     "[COMLEVEL]\n LEVEL=2\nLEVEL=4\n"},
    {"ReplacesAQuotedValue", "[COMLEVEL]\nLEVEL=\"4\"\n", "COMLEVEL", "LEVEL", "2",
     "[COMLEVEL]\nLEVEL=2\n"},
    {"KeepsLoneCrLineEnds", "[COMLEVEL]\rLEVEL=3\r", "KOUSYU", "KOUSYU", "1",
     "[COMLEVEL]\rLEVEL=3\r[KOUSYU]\rKOUSYU=1\r"},
    {"LoneCrBeforeAnEmptyLine", "[COMLEVEL]\rOTHER=1\n\n[KOUSYU]\n", "COMLEVEL", "LEVEL", "2",
     "[COMLEVEL]\rOTHER=1\nLEVEL=2\r\n\n[KOUSYU]\n"},
    {"KeepsTheUtf8Mark", "\xEF\xBB\xBF[COMLEVEL]\r\nLEVEL=3\r\n", "COMLEVEL", "LEVEL", "2",
     "\xEF\xBB\xBF[COMLEVEL]\r\nLEVEL=2\r\n"},
    {"KeyOfOtherSectionUntouched", "[KOUSYU]\nLEVEL=9\n", "COMLEVEL", "LEVEL", "2",
     "[KOUSYU]\nLEVEL=9\n[COMLEVEL]\nLEVEL=2\n"},
};

class PutIniCases : public testing::TestWithParam<WriteCase> {
 protected:
  // gtest builds the fixture anew for each row, so rows don't share this object.
  TempFolder folder_;
};

TEST_P(PutIniCases, WritesExactlyThisText) {
  const WriteCase& c = GetParam();
  const std::string path = folder_.File("pmd.ini");
  // Tests presence, not emptiness: "" still creates a file of zero bytes, while nullopt leaves the
  // folder without one.
  if (c.before) Write_Bytes(path, *c.before);
  Put_Ini(path, c.section, c.key, c.value);
  EXPECT_EQ(Read_Bytes(path), c.after);
  // Reader and writer must settle on the same entry: with a second [COMLEVEL] still holding
  // LEVEL=5, this has to give 2.
  EXPECT_EQ(Get_Ini(path, c.section, c.key), c.value);
  // Nothing else, such as a temporary file, may stay behind in the folder.
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"pmd.ini"});
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Files, PutIniCases, testing::ValuesIn(Write_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PutIni, KeepsBinaryJunkAndAddsTheValue) {
  TempFolder folder;
  const std::string path = folder.File("pmd.ini");
  std::string junk;
  // 37 is odd, so the bytes run through all 256 values before repeating, 16 times over: 11, 48, 85
  // and so on, with NUL, CR and LF among them.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
  Write_Bytes(path, junk);
  Put_Ini(path, "COMLEVEL", "LEVEL", "2");
  // Only the old bytes are compared; what separates them from the added section is left open.
  EXPECT_EQ(Read_Bytes(path).substr(0, junk.size()), junk);
  EXPECT_EQ(Get_Ini(path, "COMLEVEL", "LEVEL"), "2");
}

TEST(PutIni, StoresALongValueWholeThatReadsBackCut) {
  TempFolder folder;
  const std::string path = folder.File("pmd.ini");
  // 5000 characters, changing from a to b exactly at the cut: reading one too many would show a b,
  // one too few would lose an a.
  const std::string value = std::string(1023, 'a') + std::string(3977, 'b');
  Put_Ini(path, "A", "K", value);
  EXPECT_EQ(Read_Bytes(path), "[A]\r\nK=" + value + "\r\n");
  EXPECT_EQ(Get_Ini(path, "A", "K"), value.substr(0, 1023));
}

}  // namespace
