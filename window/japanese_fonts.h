// The Japanese faces the windows ask for, mapped to the Japanese fonts installed here.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The two faces the windows are laid out with.
inline constexpr char Ms_PGothic[] = "ＭＳ Ｐゴシック";  // proportional
inline constexpr char Ms_Gothic[] = "ＭＳ ゴシック";     // fixed width

// The installed family that stands in for msFace, chosen from the given Japanese families: the
// IPA Gothic of the same pitch, else the other IPA Gothic, else the first Japanese family; the
// empty text when there is none (the application font then applies).
QString Pick_Japanese_Family(const char* msFace, const QStringList& japaneseFamilies);

// The font for msFace at pointSize, with the installed Japanese family standing in for it.
QFont Japanese_Font(const char* msFace, double pointSize, bool bold, bool italic);
