// Which language the program speaks: the player's saved choice, else English when the system's
// first interface language is English, else Japanese; and what saving a choice writes.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class Language { Japanese, English };

// The language that a setting's text names, "ja" or "en"; none for any other text, the empty
// text included.
std::optional<Language> Language_Named(const std::string& setting);

// The setting's text for language.
const char* Language_Setting_Text(Language language);

// English when the first of the system's interface languages, in the order and form of
// QLocale::uiLanguages ("en-GB", "de-DE", "C"), is English; Japanese for any other, and when
// there is none.
Language System_Language(const std::vector<std::string>& ui_languages);

// The language of this run and of the next start, as the settings dialog shows and saves it.
class LanguageSetting {
 public:
  // stored: the setting's text as the settings file holds it, empty when it holds none; a text
  // that names no language counts as none, and the system's language holds.
  explicit LanguageSetting(const std::string& stored = std::string(),
                           Language system = Language::Japanese);

  // What this run speaks, chosen once at its start.
  Language Running() const { return running_; }
  // What the next start will speak.
  Language Next() const { return next_; }

  // The player saves chosen: the text to write, or none while the file can go on following
  // the system (it holds no setting and chosen is the system's language), so that the file of
  // a player who never chooses stays as its first run made it.
  std::optional<std::string> Save(Language chosen);

 private:
  Language system_;
  Language running_;
  Language next_;
  bool stored_;  // the file holds a setting's text, valid or not
};
