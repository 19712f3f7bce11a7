// The Japanese faces the windows ask for, mapped to the Japanese fonts installed here.
#include "window/japanese_fonts.h"

#include <QFontDatabase>
#include <array>
#include <cstring>

namespace {

// Chooses an installed Japanese family for a requested face by comparing exact Latin family names,
// then builds a font of the wanted size and style from it.
constexpr char Ipa_PGothic[] = "IPAPGothic";
constexpr char Ipa_Gothic[] = "IPAGothic";

}  // namespace

QString Pick_Japanese_Family(const char* msFace, const QStringList& japaneseFamilies) {
  // Only an exact match counts as fixed width; any other face gets the proportional order.
  const bool fixed = std::strcmp(msFace, Ms_Gothic) == 0;
  const std::array<const char*, 2> preferred =
      fixed ? std::array<const char*, 2>{Ipa_Gothic, Ipa_PGothic}
            : std::array<const char*, 2>{Ipa_PGothic, Ipa_Gothic};
  for (const char* family : preferred) {
    if (japaneseFamilies.contains(QString::fromLatin1(family))) return QString::fromLatin1(family);
  }
  return japaneseFamilies.isEmpty() ? QString() : japaneseFamilies.front();
}

QFont Japanese_Font(const char* msFace, double pointSize, bool bold, bool italic) {
  QFont font;
  const QString family =
      Pick_Japanese_Family(msFace, QFontDatabase::families(QFontDatabase::Japanese));
  // With no family found, the default-constructed font keeps the application's family, and just
  // size, weight and slant change.
  if (!family.isEmpty()) font.setFamily(family);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}
