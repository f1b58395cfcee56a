/*
 * Carries the server's status codes with its text, and reports Script errors as FirebirdCode so
 * the handler translates them by code.
 */
#include "FbError.h"

namespace fb {

Error::Error(QString text, QList<std::int64_t> codes, ErrorSource source)
    : core::Error(std::move(text)), m_codes(std::move(codes)), m_source(source)
{}

core::ErrorKind Error::kind() const
{
    return m_source == ErrorSource::Script ? core::ErrorKind::FirebirdCode : core::ErrorKind::Other;
}

}  // namespace fb
