/*
 * Maps a Firebird character set name to a Qt codec and wraps a stateless encoder and decoder for
 * it. Each call to encode or decode therefore stands alone, and one object can serve a whole
 * connection.
 */
#include "TextEncoding.h"

#include "core/Error.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace fb {
namespace {

// The encoding name Qt knows for a Firebird single-byte character set; empty when none.
QByteArray qtNameOf(const QString& firebirdName)
{
    // Only these name shapes are recognised. "WIN1252" gives "windows-1252", "ISO8859_1" gives
    // "ISO-8859-1" and "DOS850" gives "IBM850"; any other name, UTF8 or NONE included, gives an
    // empty name.
    static const QRegularExpression windows(u"^WIN(125[0-8])$"_s);
    static const QRegularExpression iso(u"^ISO8859_([0-9]{1,2})$"_s);
    static const QRegularExpression dos(u"^DOS(437|737|775|850|852|857|860|861|862|863|864|865|866|869)$"_s);
    if (const auto match = windows.match(firebirdName); match.hasMatch())
        return "windows-" + match.captured(1).toLatin1();
    if (const auto match = iso.match(firebirdName); match.hasMatch())
        return "ISO-8859-" + match.captured(1).toLatin1();
    if (const auto match = dos.match(firebirdName); match.hasMatch())
        return "IBM" + match.captured(1).toLatin1();
    return {};
}

}  // namespace

TextEncoding::TextEncoding(QByteArray firebirdName, const char* qtName)
    : m_firebirdName(std::move(firebirdName)), m_encoder(qtName, QStringEncoder::Flag::Stateless),
      m_decoder(qtName, QStringDecoder::Flag::Stateless)
{}

TextEncoding TextEncoding::utf8()
{
    return TextEncoding("UTF8", "UTF-8");
}

TextEncoding TextEncoding::legacy(const QString& firebirdName)
{
    // The name is trimmed and upper-cased first, so " win1252" is accepted. The error message
    // still quotes the text as the caller passed it.
    const QString name = firebirdName.trimmed().toUpper();
    const QByteArray qtName = qtNameOf(name);
    TextEncoding encoding(name.toLatin1(), qtName.constData());
    // A name that matches the patterns can still be one that Qt has no codec for, hence the
    // validity checks on both directions.
    if (qtName.isEmpty() || !encoding.m_decoder.isValid() || !encoding.m_encoder.isValid())
        throw core::Error(u"Conjunto de caracteres desconhecido: \""_s + firebirdName
                          + u"\". Informe outro (por exemplo WIN1252) na chave CHARSET_BASE_ANTIGA do arquivo "
                            u"CONFIG.INI."_s);
    return encoding;
}

QByteArray TextEncoding::encode(const QString& text) const
{
    return m_encoder.encode(text);
}

QString TextEncoding::decode(QByteArrayView bytes) const
{
    return m_decoder.decode(bytes);
}

}  // namespace fb
