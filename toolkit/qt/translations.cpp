#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace toolkit::qt {

QtTranslations::QtTranslations(const QLocale& locale) {
  // Tries the locale's languages in the user's order of preference ("de_DE", then "de").
  loaded_ = translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(&translator_);
}

QtTranslations::~QtTranslations() {
  if (loaded_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace toolkit::qt
