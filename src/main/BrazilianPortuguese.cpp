#include "BrazilianPortuguese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace veror {

// Makes pt_BR the default locale and installs Qt's own pt_BR translations only when their file
// loads. The translator is parented to the application, so it lives as long as the application
// does.
void speakBrazilianPortuguese(QCoreApplication& application)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    auto* translator = new QTranslator(&application);
    if (translator->load(brazil, u"qt"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

}  // namespace veror
