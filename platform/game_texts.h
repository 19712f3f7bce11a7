// The rules' texts (marked GAME_TEXT) in the language the program speaks, where they are shown.
#pragma once

#include <QString>
#include <string>

// text in the installed translation, or text itself when the translation holds none (the
// Japanese program, a text of the player's own).
QString Game_Text(const std::string& text);

// Lines joined by "\r\n", each a text of the rules, each translated: the result of a game and
// the question that follows it.
QString Game_Lines(const std::string& text);
