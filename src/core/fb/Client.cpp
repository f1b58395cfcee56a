#include "Client.h"

#include "EngineRoot.h"

#include <firebird/Interface.h>

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace fb {
namespace {

using GetMaster = Firebird::IMaster* (*)();

// Server texts come in the server's message encoding: UTF-8 on current servers, a
// Latin code page on old Windows installations.
QString decodeServerText(const char* text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArray bytes(text);
    const QString decoded = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}

}  // namespace

QString Client::platformLibraryName(const QString& configured)
{
    if (configured.trimmed().isEmpty() || configured.endsWith(u".dll"_s, Qt::CaseInsensitive))
        return u"libfbclient.so.2"_s;
    return configured.trimmed();
}

Client::Client(const QString& fileName) : m_library(fileName)
{
    EngineRoot::useForEmbeddedEngine();  // before the library loads and reads its root
    const auto getMaster = reinterpret_cast<GetMaster>(m_library.resolve("fb_get_master_interface"));
    m_interpret = reinterpret_cast<Interpret>(m_library.resolve("fb_interpret"));
    if (!getMaster || !m_interpret)
        throw core::Error(u"Biblioteca de conexão inválida: "_s + fileName + u" ("_s + m_library.errorString() + u')');
    m_master = getMaster();
    m_util = m_master->getUtilInterface();
    m_provider = m_master->getDispatcher();
}

Client::~Client()
{
    if (m_provider)
        m_provider->release();
    // The library stays loaded: the engine keeps threads of its own that outlive us.
}

std::shared_ptr<Client> Client::load(const QString& configured)
{
    return std::shared_ptr<Client>(new Client(platformLibraryName(configured)));
}

QString Client::version() const
{
    const unsigned packed = m_util->getClientVersion();
    return QString::number(packed >> 8) + u'.' + QString::number(packed & 0xFF);
}

bool Client::isAvailable(const QString& configured)
{
    EngineRoot::useForEmbeddedEngine();
    QLibrary library(platformLibraryName(configured));
    return library.load() && library.resolve("fb_get_master_interface");
}

void Client::raise(const Firebird::FbException& failure, ErrorSource source) const
{
    raise(failure.getStatus(), source);
}

void Client::raise(Firebird::IStatus* status, ErrorSource source) const
{
    const intptr_t* vector = status->getErrors();
    QList<std::int64_t> codes;
    for (const intptr_t* item = vector; item[0] != isc_arg_end;) {
        if (item[0] == isc_arg_gds)
            codes.append(item[1]);
        // Every argument takes two cells except a counted string, which takes three.
        item += item[0] == isc_arg_cstring ? 3 : 2;
    }
    QStringList lines;
    char buffer[1024];
    const intptr_t* cursor = vector;
    while (m_interpret(buffer, sizeof buffer, &cursor) > 0)
        lines.append(decodeServerText(buffer));
    throw Error(lines.join(u'\n'), codes, source);
}

}  // namespace fb
