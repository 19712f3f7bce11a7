// Which installed family stands in for each of the two Japanese faces the windows ask for.
#include "window/look/japanese_fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace {

struct FamilyCase {
  const char* name;
  const char* face;
  QStringList installed;  // as the font database lists them; all hold Japanese here
  const char* picked;
};

void PrintTo(const FamilyCase& c, std::ostream* out) { *out << c.name; }

class PickJapaneseFamily : public testing::TestWithParam<FamilyCase> {};

const QStringList Ipa_Latin{"IPAGothic", "IPAPGothic"};
// Under a Japanese locale the database names the IPA fonts in Japanese, and a fallback font
// sorts before them.
const QStringList Ipa_Japanese_And_Droid{"Droid Sans Fallback", "IPA Pゴシック", "IPAゴシック"};
const QStringList Windows{"MS Gothic", "MS PGothic", "MS UI Gothic", "Meiryo"};
const QStringList Windows_Japanese{"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "メイリオ"};
const QStringList Neither{"Droid Sans Fallback", "Noto Sans CJK JP", "Noto Sans Mono CJK JP",
                          "VL Gothic", "VL PGothic"};

}  // namespace

TEST_P(PickJapaneseFamily, TriesTheFaceThenIpaThenOtherJapaneseGothics) {
  const FamilyCase& c = GetParam();
  EXPECT_EQ(Pick_Japanese_Family(c.face, c.installed, c.installed), QString::fromUtf8(c.picked));
}

INSTANTIATE_TEST_SUITE_P(
    Installed, PickJapaneseFamily,
    testing::Values(
        FamilyCase{"ms_latin_p", Ms_PGothic, Windows + Ipa_Latin, "MS PGothic"},
        FamilyCase{"ms_latin_fixed", Ms_Gothic, Windows + Ipa_Latin, "MS Gothic"},
        FamilyCase{"ms_japanese_p", Ms_PGothic, Windows_Japanese, "ＭＳ Ｐゴシック"},
        FamilyCase{"ms_japanese_fixed", Ms_Gothic, Windows_Japanese, "ＭＳ ゴシック"},
        FamilyCase{"ms_case_differs", Ms_PGothic, {"Ms Pgothic"}, "Ms Pgothic"},
        FamilyCase{"ipa_p", Ms_PGothic, QStringList{"Droid Sans Fallback"} + Ipa_Latin,
                   "IPAPGothic"},
        FamilyCase{"ipa_fixed", Ms_Gothic, QStringList{"Droid Sans Fallback"} + Ipa_Latin,
                   "IPAGothic"},
        FamilyCase{"ipa_japanese_p", Ms_PGothic, Ipa_Japanese_And_Droid, "IPA Pゴシック"},
        FamilyCase{"ipa_japanese_fixed", Ms_Gothic, Ipa_Japanese_And_Droid, "IPAゴシック"},
        FamilyCase{"only_ipa_gothic", Ms_PGothic, {"IPAGothic"}, "IPAGothic"},
        FamilyCase{"only_ipa_pgothic", Ms_Gothic, {"IPAPGothic"}, "IPAPGothic"},
        FamilyCase{"neither_p", Ms_PGothic, Neither, "VL PGothic"},
        FamilyCase{"neither_fixed", Ms_Gothic, Neither, "VL Gothic"},
        FamilyCase{"only_noto",
                   Ms_Gothic,
                   {"Droid Sans Fallback", "Noto Sans Mono CJK JP"},
                   "Noto Sans Mono CJK JP"},
        FamilyCase{"only_a_fallback", Ms_PGothic, {"Droid Sans Fallback"}, "Droid Sans Fallback"},
        FamilyCase{"none", Ms_PGothic, {}, ""}),
    [](const testing::TestParamInfo<FamilyCase>& param) { return std::string(param.param.name); });

// The IPA fonts are installed with the program's dependencies, so they are what the windows get.
TEST(JapaneseFont, ResolvesToTheInstalledFontAtTheGivenSize) {
  const QFont title = Japanese_Font(Ms_PGothic, 15.75, true, false);
  EXPECT_EQ(QFontInfo(title).family(), QStringLiteral("IPAPGothic"));
  EXPECT_DOUBLE_EQ(title.pointSizeF(), 15.75);
  EXPECT_TRUE(title.bold());
  EXPECT_FALSE(title.italic());
  EXPECT_EQ(QFontInfo(title).pixelSize(), 21);  // 15.75 pt at 96 dpi

  const QFont count = Japanese_Font(Ms_Gothic, 27.75, false, true);
  EXPECT_EQ(QFontInfo(count).family(), QStringLiteral("IPAGothic"));
  EXPECT_TRUE(count.italic());
  EXPECT_FALSE(count.bold());
}
