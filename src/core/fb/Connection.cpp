#include "Connection.h"

#include "Query.h"

using namespace Qt::StringLiterals;

namespace fb {
namespace {

// The engine's page cache asked for by each of the program's attachments: 4,096 pages
// (32 MB of 8 KB pages) instead of the engine's default of 2,048. The statements read the
// year's large tables over and over; with the default cache the engine spends its time
// replacing pages. The embedded engine keeps a cache per attachment (EngineRoot), so a
// batch run's workers each have theirs. Only the embedded engine takes it from an
// attachment, and only when the database names none of its own: a server keeps the
// cache of the database or of its configuration.
constexpr const char* CacheSetting = "DefaultDbCachePages = 4096";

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
    TextEncoding legacy = TextEncoding::legacy(m_params.legacyCharacterSet);  // a wrong setting is told first
    attach({}, TextEncoding::utf8());
    if (!createdWithoutCharacterSet())
        return;
    // Expressions mixing the database's bytes with the statement's texts are checked
    // against the connection's character set: with UTF-8, the first accent of an old
    // database fails them ("Malformed string"). The legacy set keeps every byte.
    attachInLegacySet({}, std::move(legacy));
}

void Connection::attachInLegacySet(const std::optional<QByteArray>& createWithCharacterSet, TextEncoding legacy)
{
    attach(createWithCharacterSet, std::move(legacy));
    m_textCharacterSetId = characterSetId(m_texts.firebirdName());
}

bool Connection::createdWithoutCharacterSet()
{
    Query query(*this, u"SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE"_s);
    const core::Value name = query.scalar();
    return name.isNull() || name.toString().trimmed() == u"NONE"_s;
}

unsigned Connection::characterSetId(const QByteArray& name)
{
    Query query(*this, u"SELECT RDB$CHARACTER_SET_ID FROM RDB$CHARACTER_SETS WHERE RDB$CHARACTER_SET_NAME = :NAME"_s);
    const core::Value id = query.bind(u"NAME"_s, QString::fromLatin1(name)).scalar();
    if (id.isNull())
        throw core::Error(u"O servidor não conhece o conjunto de caracteres "_s + QString::fromLatin1(name));
    return static_cast<unsigned>(id.toInt());
}

void Connection::create(const QByteArray& characterSet)
{
    if (characterSet == "NONE") {
        attachInLegacySet(characterSet, TextEncoding::legacy(m_params.legacyCharacterSet));
        return;
    }
    attach(characterSet, TextEncoding::utf8());
}

void Connection::attach(const std::optional<QByteArray>& createWithCharacterSet, TextEncoding texts)
{
    close();
    m_texts = std::move(texts);
    m_textCharacterSetId = 4;  // UTF8, until told otherwise
    m_client = Client::load(m_params.clientLibrary);
    Firebird::IAttachment* attachment =
        m_client->call([this, &createWithCharacterSet](Firebird::ThrowStatusWrapper* status) {
            Firebird::IXpbBuilder* dpb =
                m_client->util()->getXpbBuilder(status, Firebird::IXpbBuilder::DPB, nullptr, 0);
            struct Disposer {
                Firebird::IXpbBuilder* dpb;
                ~Disposer() { dpb->dispose(); }
            } disposer{dpb};
            addText(status, dpb, isc_dpb_user_name, m_params.user);
            addText(status, dpb, isc_dpb_password, m_params.password);
            addText(status, dpb, isc_dpb_sql_role_name, m_params.role);
            dpb->insertString(status, isc_dpb_lc_ctype, m_texts.firebirdName().constData());
            dpb->insertInt(status, isc_dpb_sql_dialect, 3);
            const QByteArray path = m_params.database.toUtf8();
            if (createWithCharacterSet) {
                dpb->insertString(status, isc_dpb_set_db_charset, createWithCharacterSet->constData());
                dpb->insertInt(status, isc_dpb_page_size, 8192);
                return m_client->provider()->createDatabase(status, path.constData(), dpb->getBufferLength(status),
                                                            dpb->getBuffer(status));
            }
            dpb->insertString(status, isc_dpb_config, CacheSetting);
            return m_client->provider()->attachDatabase(status, path.constData(), dpb->getBufferLength(status),
                                                        dpb->getBuffer(status));
        });
    const std::lock_guard lock(m_attachmentGuard);
    m_attachment = attachment;
}

void Connection::close()
{
    const std::lock_guard lock(m_attachmentGuard);
    if (!m_attachment)
        return;
    Firebird::CheckStatusWrapper status(m_client->master()->getStatus());
    m_attachment->detach(&status);
    if (status.getState() & Firebird::IStatus::STATE_ERRORS)
        m_attachment->release();  // the server is gone: drop our side of it
    m_attachment = nullptr;
    status.dispose();
}

void Connection::cancelOperation()
{
    const std::unique_lock lock(m_attachmentGuard, std::try_to_lock);
    if (!lock.owns_lock() || !m_attachment)
        return;
    Firebird::CheckStatusWrapper status(m_client->master()->getStatus());
    m_attachment->cancelOperation(&status, fb_cancel_raise);
    status.dispose();
}

bool Connection::heldByAnotherProgram(const Error& error)
{
    return error.hasCode(isc_already_opened);
}

bool Connection::shutDown(const Error& error)
{
    return error.hasCode(isc_shutdown) || error.hasCode(isc_shutinprog) || error.hasCode(isc_att_shutdown);
}

Firebird::IAttachment* Connection::attachment() const
{
    if (!m_attachment)
        throw core::Error(u"Cannot perform this operation on a closed database connection"_s);
    return m_attachment;
}

}  // namespace fb
