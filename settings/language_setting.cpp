// Which language the program speaks: the player's saved choice, else English when the system's
// first interface language is English, else Japanese; and what saving a choice writes.
#include "settings/language_setting.h"

namespace {

constexpr char Japanese_Text[] = "ja";
constexpr char English_Text[] = "en";

}  // namespace

std::optional<Language> Language_Named(const std::string& setting) {
  if (setting == Japanese_Text) return Language::Japanese;
  if (setting == English_Text) return Language::English;
  return std::nullopt;
}

const char* Language_Setting_Text(Language language) {
  return language == Language::English ? English_Text : Japanese_Text;
}

// "en" alone or with a script or region after "-" or "_"; "eng", "C" and "POSIX" are not.
Language System_Language(const std::vector<std::string>& ui_languages) {
  if (ui_languages.empty()) return Language::Japanese;
  const std::string& first = ui_languages.front();
  const bool english = first.rfind(English_Text, 0) == 0 &&
                       (first.size() == 2 || first[2] == '-' || first[2] == '_');
  return english ? Language::English : Language::Japanese;
}

LanguageSetting::LanguageSetting(const std::string& stored, Language system)
    : system_(system),
      running_(Language_Named(stored).value_or(system)),
      next_(running_),
      stored_(!stored.empty()) {}

std::optional<std::string> LanguageSetting::Save(Language chosen) {
  next_ = chosen;
  if (!stored_ && chosen == system_) return std::nullopt;
  stored_ = true;
  return std::string(Language_Setting_Text(chosen));
}
