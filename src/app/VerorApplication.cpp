#include "VerorApplication.h"

#include "core/AppException.h"
#include "core/Error.h"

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
