// Qt's own Japanese texts, so that the standard buttons of the message boxes read はい and いいえ.
#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtTranslation::QtTranslation() {
  loaded_ = translator_.load(QStringLiteral("qtbase_ja"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(&translator_);
}

QtTranslation::~QtTranslation() {
  if (loaded_) QCoreApplication::removeTranslator(&translator_);
}
