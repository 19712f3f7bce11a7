// Which installed family stands in for each of the two Japanese faces the windows ask for.
#include "window/japanese_fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace {

struct FamilyCase {
  const char* face;
  QStringList installed;
  const char* picked;
};

class PickJapaneseFamily : public testing::TestWithParam<FamilyCase> {};

}  // namespace

TEST_P(PickJapaneseFamily, PrefersTheIpaGothicOfTheSamePitch) {
  EXPECT_EQ(Pick_Japanese_Family(GetParam().face, GetParam().installed),
            QString::fromLatin1(GetParam().picked));
}

INSTANTIATE_TEST_SUITE_P(
    Installed, PickJapaneseFamily,
    testing::Values(
        FamilyCase{Ms_PGothic, {"Droid Sans Fallback", "IPAGothic", "IPAPGothic"}, "IPAPGothic"},
        FamilyCase{Ms_Gothic, {"Droid Sans Fallback", "IPAGothic", "IPAPGothic"}, "IPAGothic"},
        FamilyCase{Ms_PGothic, {"IPAGothic"}, "IPAGothic"},
        FamilyCase{Ms_Gothic, {"IPAPGothic"}, "IPAPGothic"},
        FamilyCase{Ms_Gothic, {"Noto Sans CJK JP", "Droid Sans Fallback"}, "Noto Sans CJK JP"},
        FamilyCase{Ms_PGothic, {}, ""}));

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
