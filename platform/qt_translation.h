// Qt's own Japanese texts, so that the standard buttons of the message boxes read はい and いいえ.
#pragma once

#include <QTranslator>

// Installed on the application for as long as it lives; without the translation file installed
// the buttons keep Qt's English texts.
class QtTranslation {
 public:
  QtTranslation();
  ~QtTranslation();
  QtTranslation(const QtTranslation&) = delete;
  QtTranslation& operator=(const QtTranslation&) = delete;

  bool Loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};
