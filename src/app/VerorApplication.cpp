#include "VerorApplication.h"

#include "core/AppException.h"
#include "core/Error.h"
#include "core/Funcoes.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

VerorApplication::VerorApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Only the name: a display name would be appended to every window title.
    setApplicationName(u"VER-OR"_s);
    setApplicationVersion(core::VERSAO_EXE(QString()));
    useBrazilianPortuguese();
}

void VerorApplication::useBrazilianPortuguese()
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    auto* translator = new QTranslator(this);
    if (translator->load(brazil, u"qt"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool VerorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const core::Cancelled&) {
    } catch (const std::exception& e) {
        if (!m_handler)
            throw;
        m_handler->handle(e);
    }
    return false;
}
