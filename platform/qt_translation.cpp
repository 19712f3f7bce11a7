// The language the program speaks, installed on the application: the program's own texts and
// Qt's (the standard buttons of the message boxes read はい and いいえ in Japanese).
#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtTranslation::QtTranslation(Language language) {
  const bool read = language == Language::English
                        ? translator_.load(QString::fromLatin1(English_Translation))
                        : translator_.load(QStringLiteral("qtbase_ja"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  loaded_ = read && QCoreApplication::installTranslator(&translator_);
}

QtTranslation::~QtTranslation() {
  if (loaded_) QCoreApplication::removeTranslator(&translator_);
}
