// The Japanese faces the windows ask for, mapped to the Japanese fonts installed here.
#include "window/look/japanese_fonts.h"

#include <QFontDatabase>
#include <array>
#include <cstring>

namespace {

// One font family under both of its names: the database uses the Japanese one under a
// Japanese locale and the Latin one otherwise.
struct FamilyNames {
  const char* japanese;
  const char* latin;
};

constexpr FamilyNames Ms_PGothic_Names{Ms_PGothic, "MS PGothic"};
constexpr FamilyNames Ms_Gothic_Names{Ms_Gothic, "MS Gothic"};
constexpr FamilyNames Ipa_PGothic{"IPA Pゴシック", "IPAPGothic"};
constexpr FamilyNames Ipa_Gothic{"IPAゴシック", "IPAGothic"};
// Debian's other Japanese Gothic fonts, tried only when neither the face nor IPA is there; a
// fallback font such as Droid Sans Fallback has other metrics and comes last.
constexpr FamilyNames Vl_PGothic{"VL Pゴシック", "VL PGothic"};
constexpr FamilyNames Vl_Gothic{"VL ゴシック", "VL Gothic"};
constexpr FamilyNames Noto_Sans_Jp{"Noto Sans CJK JP", "Noto Sans CJK JP"};
constexpr FamilyNames Noto_Mono_Jp{"Noto Sans Mono CJK JP", "Noto Sans Mono CJK JP"};

using Preference = std::array<FamilyNames, 5>;
constexpr Preference Proportional_Order{Ms_PGothic_Names, Ipa_PGothic, Ipa_Gothic, Vl_PGothic,
                                        Noto_Sans_Jp};
constexpr Preference Fixed_Order{Ms_Gothic_Names, Ipa_Gothic, Ipa_PGothic, Vl_Gothic, Noto_Mono_Jp};

// The name under which families lists the family, or the empty text.
QString Listed_Name(const FamilyNames& names, const QStringList& families) {
  for (const char* name : {names.japanese, names.latin}) {
    const QString wanted = QString::fromUtf8(name);
    for (const QString& family : families) {
      if (family.compare(wanted, Qt::CaseInsensitive) == 0) return family;
    }
  }
  return {};
}

}  // namespace

QString Pick_Japanese_Family(const char* ms_face, const QStringList& installed_families,
                             const QStringList& japanese_families) {
  const bool fixed = std::strcmp(ms_face, Ms_Gothic) == 0;
  for (const FamilyNames& names : fixed ? Fixed_Order : Proportional_Order) {
    const QString listed = Listed_Name(names, installed_families);
    if (!listed.isEmpty()) return listed;
  }
  return japanese_families.isEmpty() ? QString() : japanese_families.front();
}

QFont Japanese_Font(const char* ms_face, double point_size, bool bold, bool italic) {
  QFont font;
  const QString family = Pick_Japanese_Family(ms_face, QFontDatabase::families(),
                                              QFontDatabase::families(QFontDatabase::Japanese));
  if (!family.isEmpty()) font.setFamily(family);
  font.setPointSizeF(point_size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}
