/*
 * Names the application, sets its version and language, and wraps every event dispatch so that
 * errors thrown by handlers reach the handler given to setHandler.
 */
#include "VerorApplication.h"

#include "core/AppException.h"
#include "core/Error.h"
#include "core/Funcoes.h"
#include "main/BrazilianPortuguese.h"

using namespace Qt::StringLiterals;

VerorApplication::VerorApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Only the name: a display name would be appended to every window title.
    setApplicationName(u"VER-OR"_s);
    setApplicationVersion(core::VERSAO_EXE(QString()));
    veror::speakBrazilianPortuguese(*this);
}

bool VerorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // Cancelled is dropped silently. Other errors propagate only when no handler is set; a
        // handled error makes notify report the event as unhandled.
        return QApplication::notify(receiver, event);
    } catch (const core::Cancelled&) {
    } catch (const std::exception& e) {
        if (!m_handler)
            throw;
        m_handler->handle(e);
    }
    return false;
}
