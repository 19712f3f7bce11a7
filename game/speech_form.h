// How the table's news is spoken to a screen reader, as the settings file keeps the choice.
#pragma once

#include <string>

// Brief: what the player needs to keep pace with the table; Full: every piece of news in whole
// sentences, with the places and the standing after each pair.
enum class SpeechForm { Brief, Full };

// The form a setting's text names: "full" is the full form; any other text, the empty text
// included, the brief one, so that a hand-edited file never stops the program.
SpeechForm Speech_Form_Named(const std::string& setting);

// The setting's text for form: "brief" or "full".
const char* Speech_Form_Text(SpeechForm form);
