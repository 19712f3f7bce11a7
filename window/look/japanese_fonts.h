// The Japanese faces the windows ask for, mapped to the Japanese fonts installed here.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The two faces the windows are laid out with.
inline constexpr char Ms_PGothic[] = "ＭＳ Ｐゴシック";  // proportional
inline constexpr char Ms_Gothic[] = "ＭＳ ゴシック";     // fixed width

// The installed family that draws ms_face, chosen from the installed families as the font
// database names them: the face itself, else the IPA Gothic of the same pitch, else the other
// IPA Gothic, else another Japanese Gothic of the same pitch, else the first Japanese family;
// the empty text when there is none (the application font then applies). A family is found
// under its Japanese or its Latin name, since the database names it in the user's language.
QString Pick_Japanese_Family(const char* ms_face, const QStringList& installed_families,
                             const QStringList& japanese_families);

// The font for ms_face at point_size, in the installed family that draws it.
QFont Japanese_Font(const char* ms_face, double point_size, bool bold, bool italic);
