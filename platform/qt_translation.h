// The language the program speaks, installed on the application: the program's own texts and
// Qt's (the standard buttons of the message boxes read はい and いいえ in Japanese).
#pragma once

#include <QTranslator>

#include "settings/language_setting.h"

// Installed on the application for as long as it lives. Japanese, the language of the program's
// own texts, takes Qt's Japanese translation, without which the buttons keep Qt's English texts;
// English takes the program's English translation, and Qt's own texts are English already.
class QtTranslation {
 public:
  explicit QtTranslation(Language language = Language::Japanese);
  ~QtTranslation();
  QtTranslation(const QtTranslation&) = delete;
  QtTranslation& operator=(const QtTranslation&) = delete;

  // Whether the translation the language takes was found and installed.
  bool Loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

// The program's English translation, embedded in the program.
inline constexpr char English_Translation[] = ":/translations/pairmind_en.qm";
