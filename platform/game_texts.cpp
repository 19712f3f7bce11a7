// The rules' texts (marked GAME_TEXT) in the language the program speaks, where they are shown.
#include "platform/game_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/game_text.h"

QString Game_Text(const std::string& text) {
  return QCoreApplication::translate(GAME_TEXT_CONTEXT, text.c_str());
}

QString Game_Lines(const std::string& text) {
  const QString line_end = QStringLiteral("\r\n");
  QStringList lines = QString::fromStdString(text).split(line_end);
  for (QString& line : lines) line = Game_Text(line.toStdString());
  return lines.join(line_end);
}
