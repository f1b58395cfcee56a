#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace fb {

// How texts travel between the program and the server on one connection: UTF-8, the
// server converting from and to each column's character set; or, for an old database
// created without a character set (NONE), whose texts are the bytes of a single-byte
// set such as Windows-1252, that set, so that the bytes read and written are the ones
// the accounting system keeps.
class TextEncoding {
public:
    static TextEncoding utf8();
    // A Firebird character set name: "WIN1252", "WIN1250", "ISO8859_1", "DOS850"...
    // Throws core::Error when the name is not one the program can read.
    static TextEncoding legacy(const QString& firebirdName);

    // The name the connection asks the server for ("lc_ctype").
    const QByteArray& firebirdName() const { return m_firebirdName; }
    bool isUtf8() const { return m_firebirdName == "UTF8"; }

    QByteArray encode(const QString& text) const;
    QString decode(QByteArrayView bytes) const;

private:
    TextEncoding(QByteArray firebirdName, const char* qtName);

    QByteArray m_firebirdName;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
};

}  // namespace fb
