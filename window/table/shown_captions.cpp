// The rules' captions on the table window as it shows them, in the language the program speaks.
#include "window/table/shown_captions.h"

#include <string_view>

#include "game/prompts.h"
#include "platform/game_texts.h"

namespace {

bool Starts_With(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool Ends_With(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "COM-LV" followed by the level as the settings file spells it ("3", or "2.5" by hand).
QString Shown_Com_Name(std::string_view name) {
  if (!Starts_With(name, Com_Name_Prefix))
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
  const std::string_view level = name.substr(std::string_view(Com_Name_Prefix).size());
  return Game_Text(Com_Name_Prefix) + QString::fromUtf8(level.data(), qsizetype(level.size()));
}

// A prompt, or the computer's name followed by the words of its turn, as the rules build it.
QString Shown_Prompt(const std::string& text) {
  const std::string_view suffix = Prompt_Computer_Suffix;
  if (!text.empty() && Ends_With(text, suffix) && text != suffix) {
    const std::string_view name = std::string_view(text).substr(0, text.size() - suffix.size());
    return Shown_Com_Name(name) + Game_Text(Prompt_Computer_Suffix);
  }
  return Game_Text(text);
}

}  // namespace

QString Shown_Caption(Element e, const std::string& text) {
  switch (e) {
    case Element::Lbl_Msg:
      return Shown_Prompt(text);
    case Element::Lbl_ComName:
      return Shown_Com_Name(text);
    case Element::Lbl_PlayerName:
      return text == Player_Name_Default ? Game_Text(text) : QString::fromStdString(text);
    case Element::Cmd_Restart:
      return Game_Text(text);
    case Element::Lbl_Point_0:
    case Element::Lbl_Point_1:
    case Element::Pic_DispCards:
    case Element::Cmd_Quit:
    case Element::Cmd_Setup:
      break;
  }
  return QString::fromStdString(text);
}
