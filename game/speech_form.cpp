// How the table's news is spoken to a screen reader, as the settings file keeps the choice.
#include "game/speech_form.h"

namespace {

constexpr char Brief_Text[] = "brief";
constexpr char Full_Text[] = "full";

}  // namespace

SpeechForm Speech_Form_Named(const std::string& setting) {
  return setting == Full_Text ? SpeechForm::Full : SpeechForm::Brief;
}

const char* Speech_Form_Text(SpeechForm form) {
  return form == SpeechForm::Full ? Full_Text : Brief_Text;
}
