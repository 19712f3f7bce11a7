// The rules' captions on the table window as it shows them, in the language the program speaks.
#pragma once

#include <QString>
#include <string>

#include "game/table_view.h"

// What element e shows for the caption text that the rules set: a prompt, the computer's name
// ("COM-LV" and its level, as read from the settings file) and the prompt of its turn built
// from it, the start / abort button, the player's name while it is the default one. A name the
// player typed, and the scores, are shown as they are.
QString Shown_Caption(Element e, const std::string& text);
