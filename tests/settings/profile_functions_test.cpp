// Windows only: the settings file read and written by the Windows profile functions and by the
// program itself, on many shapes of file, must read alike, so that an old copy of the game on
// Windows and this one share a pmd.ini.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <string>

#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"

namespace {

struct Shape {
  const char* name;
  std::string text;
  // Why the two still read this shape differently, or nothing when they agree.
  const char* differs;
};

void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

// Every shape is read for both keys and written with a new level.
const Shape Shapes[] = {
    {"Plain", "[COMLEVEL]\r\nLEVEL=4\r\n[KOUSYU]\r\nKOUSYU=1\r\n", nullptr},
    {"Empty", "", nullptr},
    {"TwoSectionsKeyInTheSecond",
     "[COMLEVEL]\r\nOTHER=1\r\n[KOUSYU]\r\nKOUSYU=1\r\n[COMLEVEL]\r\nLEVEL=5\r\n", nullptr},
    {"TwoSectionsKeyInBoth",
     "[COMLEVEL]\r\nLEVEL=4\r\n[KOUSYU]\r\nKOUSYU=1\r\n[comlevel]\r\nLEVEL=5\r\n", nullptr},
    {"KeyTwiceInASection", "[COMLEVEL]\r\nLEVEL=4\r\nLEVEL=5\r\n", nullptr},
    {"NamesInOtherLetterCase", "[comlevel]\r\nLevel=4\r\n[Kousyu]\r\nkousyu=1\r\n", nullptr},
    {"BlanksAroundNamesAndValue",
     "  [KOUSYU]  \r\n\t LEVEL = 9\r\n[COMLEVEL]\r\n  LEVEL \t=  4  \r\n", nullptr},
    {"LfLineEnds", "[COMLEVEL]\nLEVEL=4\n[KOUSYU]\nKOUSYU=1\n", nullptr},
    {"NoFinalLineEnd", "[KOUSYU]\r\nKOUSYU=1\r\n[COMLEVEL]\r\nLEVEL=4", nullptr},
    {"BlankLines", "\r\n[COMLEVEL]\r\n\r\nLEVEL=4\r\n\r\n[KOUSYU]\r\n\r\nKOUSYU=1\r\n\r\n",
     nullptr},
    {"CommentedKey", "[COMLEVEL]\r\n;LEVEL=9\r\nLEVEL=4\r\n", nullptr},
    {"KeyBeforeAnySection", "LEVEL=9\r\nKOUSYU=0\r\n[COMLEVEL]\r\nLEVEL=4\r\n", nullptr},
    {"EmptyValue", "[COMLEVEL]\r\nLEVEL=\r\n[KOUSYU]\r\nKOUSYU=1\r\n", nullptr},
    {"EmptySectionFirst", "[COMLEVEL]\r\n[KOUSYU]\r\nKOUSYU=1\r\n[COMLEVEL]\r\nLEVEL=5\r\n",
     nullptr},
    {"KeyWithoutEquals", "[COMLEVEL]\r\nLEVEL\r\nLEVEL=4\r\n", nullptr},
    {"BlanksInsideBrackets", "[ COMLEVEL ]\r\nLEVEL=4\r\n", nullptr},
    {"TextAfterTheBracket", "[COMLEVEL] ; levels\r\nLEVEL=4\r\n", nullptr},
    {"UnclosedBracket", "[COMLEVEL\r\nLEVEL=4\r\n", nullptr},
    {"DoubleQuotedValue", "[COMLEVEL]\r\nLEVEL=\"4\"\r\n", nullptr},
    {"SingleQuotedValue", "[COMLEVEL]\r\nLEVEL='4'\r\n", nullptr},
    {"LoneCarriageReturns", "[COMLEVEL]\rLEVEL=4\r[KOUSYU]\rKOUSYU=1\r", nullptr},
    {"Utf8ByteOrderMark", "\xEF\xBB\xBF[COMLEVEL]\r\nLEVEL=4\r\n", nullptr},
    {"ExtraClosingBracket", "[COMLEVEL]]\r\nLEVEL=4\r\n", nullptr},
    {"CommentAfterTheValue", "[COMLEVEL]\r\nLEVEL=4 ; four\r\n", nullptr},
    {"OtherBlanksAroundTheValue", "[COMLEVEL]\r\nLEVEL=\f4\v\r\n",
     "only space and tab are blanks here; the profile functions drop every space character of "
     "the code page, which a reader of bytes cannot know, and no editor puts others there"},
    {"NulInTheText", std::string("[COMLEVEL]\r\nLEVEL=4\0x\r\n[KOUSYU]\r\nKOUSYU=1\r\n", 43),
     nullptr},
    {"LongValue", "[COMLEVEL]\r\nLEVEL=" + std::string(1100, '4') + "\r\n", nullptr},
    {"Utf16Text",
     std::string("\xFF\xFE[\0C\0O\0M\0L\0E\0V\0E\0L\0]\0\r\0\n\0L\0E\0V\0E\0L\0=\0004\0\r\0\n\0",
                 44),
     "the program writes ANSI text only; a UTF-16 file, which only an editor told to save "
     "\"Unicode\" makes, would have to be read and written back whole in UTF-16"},
    {"SectionNameWithBlankInside", "[COM LEVEL]\r\nLEVEL=9\r\n[COMLEVEL]\r\nLEVEL=4\r\n", nullptr},
};

constexpr std::array<std::array<const char*, 2>, 2> Keys{
    {{"COMLEVEL", "LEVEL"}, {"KOUSYU", "KOUSYU"}}};

std::string Profile_Read(const std::string& path, const char* section, const char* key) {
  std::array<char, 1024> reply{};
  GetPrivateProfileStringA(section, key, "", reply.data(), static_cast<DWORD>(reply.size()),
                           path.c_str());
  return reply.data();
}

// What each reader finds for each key: "LEVEL: <profile> | <ours>" lines.
std::string Reads(const std::string& path) {
  std::string found;
  for (const auto& [section, key] : Keys) {
    found += std::string(key) + ": " + Profile_Read(path, section, key) + " | " +
             Get_Ini(path, section, key) + "\n";
  }
  return found;
}

// The same reads as both readers agreeing on each.
bool Agree(const std::string& path) {
  for (const auto& [section, key] : Keys) {
    if (Profile_Read(path, section, key) != Get_Ini(path, section, key)) return false;
  }
  return true;
}

class ProfileFunctions : public testing::TestWithParam<Shape> {
 protected:
  // A file of its own for every step: the profile functions keep files they have read in memory.
  std::string Fresh_Copy(const char* step) {
    const std::string path = folder_.File(std::string(step) + ".ini");
    Write_Bytes(Utf8_Path(path), GetParam().text);
    return path;
  }

  TempFolder folder_;
};

TEST_P(ProfileFunctions, ReadAlikeAfterEitherWrites) {
  const Shape& s = GetParam();
  const std::string read = Fresh_Copy("read");
  const std::string theirs = Fresh_Copy("theirs");
  const std::string ours = Fresh_Copy("ours");
  ASSERT_TRUE(WritePrivateProfileStringA("COMLEVEL", "LEVEL", "2", theirs.c_str()));
  Put_Ini(ours, "COMLEVEL", "LEVEL", "2");

  const bool agree = Agree(read) && Agree(theirs) && Agree(ours) &&
                     Profile_Read(ours, "COMLEVEL", "LEVEL") == "2" &&
                     Get_Ini(theirs, "COMLEVEL", "LEVEL") == "2";
  const std::string found = "as found:\n" + Reads(read) + "after their write:\n" + Reads(theirs) +
                            "after ours:\n" + Reads(ours);
  if (s.differs == nullptr) {
    EXPECT_TRUE(agree) << found;
  } else {
    // A difference kept on purpose is shown to be still there, so that the record stays true.
    EXPECT_FALSE(agree) << "now read alike; the kept difference was: " << s.differs << "\n"
                        << found;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ProfileFunctions, testing::ValuesIn(Shapes),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
