// Reading one value from the settings file, from well-formed files to junk.
#include <gtest/gtest.h>

#include <string>

#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"

namespace {

// A whole settings file and one question put to it. An empty expected text stands for a missing
// section, a missing key and an empty value alike, since Get_Ini does not tell them apart.
struct ReadCase {
  const char* name;
  // A std::string, because some contents hold NUL bytes, at which a plain C string would end.
  std::string content;
  const char* section;
  const char* key;
  std::string expected;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

// The same bytes on every run, so a failure can be repeated. As 37 is odd, 256 steps in a row
// visit every byte value once: 11, 48, 85 and so on, wrapping from 233 to 14. The 4096 bytes make
// 16 such rounds, with NULs, line ends, brackets and equals signs among them.
std::string Junk() {
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
  return junk;
}

// Has no equals sign and stands in a section ahead of the wanted one, so the reader must get past
// it whole to find LEVEL.
const std::string Long_Line(200000, 'z');
// The longest value that comes back whole. With one "b" more, 1024 bytes, the "b" is lost; 1023 +
// 3977 = 5000 bytes are cut to the same text.
const std::string Value_1023(1023, 'a');

// Must come after Long_Line and Value_1023, since objects of one file are initialised in order and
// the table copies from both. In ValueEndsAtNul the length 12 is spelled out, as the constructor
// would otherwise stop at the NUL after 8 bytes. In SectionNameUpToTheLastBracket, "[A]x]" names
// the section "A]x", which "A]X" finds because case is ignored. Of two sections with one name only
// the first is searched, even when it lacks the key.
const ReadCase Read_Cases[] = {
    {"LfLineEnds", "[COMLEVEL]\nLEVEL=4\n[KOUSYU]\nKOUSYU=1\n", "KOUSYU", "KOUSYU", "1"},
    {"CrLfLineEnds", "[COMLEVEL]\r\nLEVEL=4\r\n[KOUSYU]\r\nKOUSYU=1\r\n", "COMLEVEL", "LEVEL", "4"},
    {"NoFinalNewline", "[KOUSYU]\r\nKOUSYU=1", "KOUSYU", "KOUSYU", "1"},
    {"BlanksAroundValue", "[COMLEVEL]\nLEVEL = \t5 \t\n", "COMLEVEL", "LEVEL", "5"},
    {"BlanksAroundNames", " [ COMLEVEL ] \r\n\t LEVEL  =2\r\n", "COMLEVEL", "LEVEL", "2"},
    {"SectionInOtherCase", "[ComLevel]\nLEVEL=2\n", "COMLEVEL", "LEVEL", "2"},
    {"KeyInOtherCase", "[COMLEVEL]\nLevel=2\n", "COMLEVEL", "LEVEL", "2"},
    {"CommentLinesSkipped", "[COMLEVEL]\n;LEVEL=9\n  ; LEVEL=8\nLEVEL=2\n", "COMLEVEL", "LEVEL",
     "2"},
    {"BlankLines", "\n\r\n[COMLEVEL]\n\n\nLEVEL=2\n\n", "COMLEVEL", "LEVEL", "2"},
    {"FirstOfTwoKeys", "[COMLEVEL]\nLEVEL=1\nLEVEL=2\n", "COMLEVEL", "LEVEL", "1"},
    {"EqualsInValue", "[A]\nK=x=y\n", "A", "K", "x=y"},
    {"EmptyValue", "[COMLEVEL]\nLEVEL=\n", "COMLEVEL", "LEVEL", ""},
    {"OnlyBlanksAsValue", "[COMLEVEL]\nLEVEL=  \t\n", "COMLEVEL", "LEVEL", ""},
    {"MissingKey", "[COMLEVEL]\nOTHER=1\n", "COMLEVEL", "LEVEL", ""},
    {"KeyOnlyInOtherSection", "[KOUSYU]\nLEVEL=1\n", "COMLEVEL", "LEVEL", ""},
    {"KeyOfNextSection", "[COMLEVEL]\n[KOUSYU]\nLEVEL=1\n", "COMLEVEL", "LEVEL", ""},
    {"KeyBeforeAnySection", "LEVEL=1\n[COMLEVEL]\n", "COMLEVEL", "LEVEL", ""},
    {"KeyLineWithoutEquals", "[COMLEVEL]\nLEVEL\n", "COMLEVEL", "LEVEL", ""},
    {"EmptyFile", "", "COMLEVEL", "LEVEL", ""},
    // Read as the Windows profile functions read them, so that both find the same value.
    {"KeyOnlyInASecondSectionOfTheName", "[COMLEVEL]\nOTHER=1\n[KOUSYU]\n[COMLEVEL]\nLEVEL=5\n",
     "COMLEVEL", "LEVEL", ""},
    {"KeyInTwoSectionsOfTheName", "[COMLEVEL]\nLEVEL=4\n[comlevel]\nLEVEL=5\n", "COMLEVEL", "LEVEL",
     "4"},
    {"KeyWithoutEqualsHidesALaterLine", "[COMLEVEL]\n LEVEL \nLEVEL=4\n", "COMLEVEL", "LEVEL", ""},
    {"DoubleQuotedValue", "[COMLEVEL]\nLEVEL= \" 4\" \n", "COMLEVEL", "LEVEL", " 4"},
    {"SingleQuotedValue", "[COMLEVEL]\nLEVEL='4'\n", "COMLEVEL", "LEVEL", "4"},
    {"UnmatchedQuotesKept", "[COMLEVEL]\nLEVEL=\"4'\n", "COMLEVEL", "LEVEL", "\"4'"},
    {"LoneQuoteKept", "[COMLEVEL]\nLEVEL=\"\n", "COMLEVEL", "LEVEL", "\""},
    {"LoneCrLineEnds", "[COMLEVEL]\rLEVEL=4\r[KOUSYU]\rKOUSYU=1\r", "KOUSYU", "KOUSYU", "1"},
    {"SectionNameUpToTheLastBracket", "[COMLEVEL]]\nLEVEL=4\n[A]x]\nK=1\n", "A]X", "k", "1"},
    {"NoSectionOfThatNameBeforeTheLastBracket", "[COMLEVEL]]\nLEVEL=4\n", "COMLEVEL", "LEVEL", ""},
    {"Utf8Mark", "\xEF\xBB\xBF[COMLEVEL]\r\nLEVEL=4\r\n", "COMLEVEL", "LEVEL", "4"},
    {"Value1023Bytes", "[A]\nK=" + Value_1023 + "\n", "A", "K", Value_1023},
    {"Value1024BytesCut", "[A]\nK=" + Value_1023 + "b\n", "A", "K", Value_1023},
    {"Value5000BytesCut", "[A]\nK=" + Value_1023 + std::string(3977, 'b') + "\n", "A", "K",
     Value_1023},
    {"ValueEndsAtNul", std::string("[A]\nK=ab\0cd\n", 12), "A", "K", "ab"},
    {"VeryLongLine", "[X]\n" + Long_Line + "\n[COMLEVEL]\nLEVEL=3\n", "COMLEVEL", "LEVEL", "3"},
    {"BinaryJunk", Junk(), "COMLEVEL", "LEVEL", ""},
    {"SettingsAmidJunk", Junk() + "\n[COMLEVEL]\nLEVEL=3\n" + Junk(), "COMLEVEL", "LEVEL", "3"},
};

class GetIniCases : public testing::TestWithParam<ReadCase> {
 protected:
  // GoogleTest builds a new fixture for each case, so no case sees the file of another.
  TempFolder folder_;
};

TEST_P(GetIniCases, ReadsTheStoredValue) {
  const ReadCase& c = GetParam();
  const std::string path = folder_.File("pmd.ini");
  Write_Bytes(path, c.content);
  EXPECT_EQ(Get_Ini(path, c.section, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Files, GetIniCases, testing::ValuesIn(Read_Cases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GetIni, MissingFileGivesEmptyText) {
  TempFolder folder;
  EXPECT_EQ(Get_Ini(folder.File("pmd.ini"), "COMLEVEL", "LEVEL"), "");
  // Here the folder is missing too, which must look no different to the caller from a missing
  // file.
  EXPECT_EQ(Get_Ini(folder.File("no-such-folder/pmd.ini"), "COMLEVEL", "LEVEL"), "");
}

TEST(GetIni, FolderAtThePathGivesEmptyText) {
  TempFolder folder;
  // On Linux a folder can be opened for reading and only the read itself fails, so this is a
  // different failure from a missing file.
  fs::create_directory(folder.Path() / "pmd.ini");
  EXPECT_EQ(Get_Ini(folder.File("pmd.ini"), "COMLEVEL", "LEVEL"), "");
}

}  // namespace
