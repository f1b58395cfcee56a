#include "Connection.h"

using namespace Qt::StringLiterals;

namespace fb {
namespace {

void addText(Firebird::ThrowStatusWrapper* status, Firebird::IXpbBuilder* dpb, unsigned char tag, const QString& text)
{
    if (!text.isEmpty())
        dpb->insertString(status, tag, text.toUtf8().constData());
}

}  // namespace

Connection::Connection(ConnectionParams params) : m_params(std::move(params))
{}

Connection::~Connection()
{
    close();
}

void Connection::open()
{
    attach(false);
}

void Connection::create()
{
    attach(true);
}

void Connection::attach(bool create)
{
    close();
    m_client = Client::load(m_params.clientLibrary);
    m_attachment = m_client->call([this, create](Firebird::ThrowStatusWrapper* status) {
        Firebird::IXpbBuilder* dpb = m_client->util()->getXpbBuilder(status, Firebird::IXpbBuilder::DPB, nullptr, 0);
        struct Disposer {
            Firebird::IXpbBuilder* dpb;
            ~Disposer() { dpb->dispose(); }
        } disposer{dpb};
        addText(status, dpb, isc_dpb_user_name, m_params.user);
        addText(status, dpb, isc_dpb_password, m_params.password);
        addText(status, dpb, isc_dpb_sql_role_name, m_params.role);
        dpb->insertString(status, isc_dpb_lc_ctype, "UTF8");
        dpb->insertInt(status, isc_dpb_sql_dialect, 3);
        const QByteArray path = m_params.database.toUtf8();
        if (create) {
            dpb->insertString(status, isc_dpb_set_db_charset, "WIN1252");
            dpb->insertInt(status, isc_dpb_page_size, 8192);
            return m_client->provider()->createDatabase(status, path.constData(), dpb->getBufferLength(status),
                                                        dpb->getBuffer(status));
        }
        return m_client->provider()->attachDatabase(status, path.constData(), dpb->getBufferLength(status),
                                                    dpb->getBuffer(status));
    });
}

void Connection::close()
{
    if (!m_attachment)
        return;
    Firebird::CheckStatusWrapper status(m_client->master()->getStatus());
    m_attachment->detach(&status);
    if (status.getState() & Firebird::IStatus::STATE_ERRORS)
        m_attachment->release();  // the server is gone: drop our side of it
    m_attachment = nullptr;
    status.dispose();
}

bool Connection::heldByAnotherProgram(const Error& error)
{
    return error.hasCode(isc_already_opened);
}

Firebird::IAttachment* Connection::attachment() const
{
    if (!m_attachment)
        throw core::Error(u"Cannot perform this operation on a closed database connection"_s);
    return m_attachment;
}

}  // namespace fb
